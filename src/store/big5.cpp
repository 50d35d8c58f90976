#include "store/big5.h"

#include "store/error.h"

#include <QStringConverter>

#include <algorithm>

namespace store::big5 {
namespace {

// Not "CP950": that name gives another table, which lacks 碁, 銹, 裏, 恒 and ～.
constexpr char encoding[] = "windows-950";

template <typename Converter>
Converter converter()
{
    Converter result(encoding);
    if (!result.isValid())
        throw Error("這部電腦缺少 Big5 (windows-950) 字碼表。");
    return result;
}

size_t lengthOfCharacter(char firstByte)
{
    return uchar(firstByte) >= 0x81 && uchar(firstByte) <= 0xFE ? 2 : 1;
}

int widthOf(QChar c)
{
    return c.unicode() < 0x80 ? 1 : 2;
}

char raised(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool startsWith(std::string_view text, std::string_view key)
{
    for (size_t at = 0; at < key.size();) {
        const size_t length = lengthOfCharacter(key[at]);
        if (length == 1 ? raised(text[at]) != raised(key[at]) : text.substr(at, 2) != key.substr(at, 2))
            return false;
        at += length;
    }
    return true;
}

} // namespace

std::optional<QByteArray> encode(QStringView text)
{
    if (std::ranges::all_of(text, [](QChar c) { return widthOf(c) == 1; }))
        return text.toLatin1();
    // The converter substitutes or drops what it lacks; only the way back tells for sure.
    const QByteArray bytes = converter<QStringEncoder>().encode(text);
    return decode(view(bytes)) == text ? std::optional(bytes) : std::nullopt;
}

QString decode(std::string_view bytes)
{
    const QByteArrayView data(bytes.data(), qsizetype(bytes.size()));
    if (std::ranges::all_of(bytes, [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(data);
    return converter<QStringDecoder>().decode(data);
}

QString firstUnstorable(QStringView text)
{
    if (encode(text))
        return {};
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QStringView character = text.mid(at, text[at].isHighSurrogate() ? 2 : 1);
        if (!encode(character))
            return character.toString();
    }
    return {};
}

int width(QStringView text)
{
    int positions = 0;
    for (const QChar c : text)
        positions += widthOf(c);
    return positions;
}

QString cut(const QString &text, int positions)
{
    qsizetype length = 0;
    for (; length < text.size() && widthOf(text[length]) <= positions; ++length)
        positions -= widthOf(text[length]);
    return text.left(length);
}

std::string_view cut(std::string_view bytes, int positions)
{
    const size_t limit = std::min(bytes.size(), size_t(positions));
    size_t length = 0;
    while (length < limit && length + lengthOfCharacter(bytes[length]) <= limit)
        length += lengthOfCharacter(bytes[length]);
    return bytes.substr(0, length);
}

QString upper(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    }
    return text;
}

bool contains(std::string_view text, std::string_view key)
{
    if (key.empty())
        return true;
    // Most texts lack even the key's first byte, and a byte search says so quickly.
    const char first = raised(key.front());
    const bool isLetter = first >= 'A' && first <= 'Z';
    if (text.find(first) == text.npos && (!isLetter || text.find(char(first - 'A' + 'a')) == text.npos))
        return false;

    for (size_t at = 0; at + key.size() <= text.size(); at += lengthOfCharacter(text[at])) {
        if (raised(text[at]) == first && startsWith(text.substr(at), key))
            return true;
    }
    return false;
}

} // namespace store::big5
