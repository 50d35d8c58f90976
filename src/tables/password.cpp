/*
 * Turns a typed password into one string that carries its rounds, salt and derived key, and checks
 * a typed password against a stored one. The check reads rounds and salt back from that string, so
 * both directions run through hash().
 */
#include "tables/password.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>

namespace tables {
namespace {

constexpr int newRounds = 100'000;
constexpr int hashSize = 32;

// pbkdf2$rounds$salt$hash, the last two in Base64
QRegularExpressionMatch parts(const QString &stored)
{
    // One to seven digits without a leading zero: at most 9,999,999 rounds, which toInt() can
    // hold.
    static const QRegularExpression pattern(R"(^pbkdf2\$([1-9]\d{0,6})\$([^$]+)\$([^$]+)$)");
    return pattern.match(stored);
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString hash(const QString &typed, const QByteArray &salt, int rounds)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, withoutTrailingBlanks(typed).toUtf8(), salt, rounds, hashSize);
    return QString("pbkdf2$%1$%2$%3")
        .arg(rounds)
        .arg(QLatin1String(salt.toBase64()), QLatin1String(key.toBase64()));
}

} // namespace

QString hashPassword(const QString &typed)
{
    std::array<quint32, 4> salt{};
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return hash(typed, QByteArray(reinterpret_cast<const char *>(salt.data()), sizeof salt), newRounds);
}

bool isPasswordHash(const QString &stored)
{
    return parts(stored).hasMatch();
}

bool passwordMatches(const QString &typed, const QString &stored)
{
    const auto match = parts(stored);
    if (!match.hasMatch())
        return withoutTrailingBlanks(typed) == withoutTrailingBlanks(stored);
    // The whole string is compared, so the stored rounds must be used and not newRounds: hashes
    // made under another round count keep matching after newRounds changes.
    return hash(typed, QByteArray::fromBase64(match.captured(2).toLatin1()), match.captured(1).toInt())
           == stored;
}

} // namespace tables
