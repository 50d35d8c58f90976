/*
 * Computes with exact decimals stored as a whole part plus billionths that are never negative. The
 * arithmetic hands its raw parts to normalized(), which carries surplus or negative billionths
 * into the whole part and throws once that part leaves its range. Printing rounds first, then
 * turns a negative number positive to get at its digits.
 */
#include "store/decimal.h"

#include "store/error.h"

#include <QtNumeric>

#include <array>

namespace store {
namespace {

constexpr std::array<qint64, Decimal::maxPlaces + 1> powersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
constexpr qint64 billion = powersOfTen.back();
constexpr qint64 wholeLimit = billion * billion;

// Integer division cuts toward zero, so a negative remainder means the quotient is one too high.
// This holds only while b is positive.
qint64 floorDivide(qint64 a, qint64 b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

[[noreturn]] void tooLarge()
{
    throw Error("數字太大，無法計算。");
}

} // namespace

// The carry may be negative: (0, -250,000,000) has a carry of -1 and keeps 750,000,000, which is
// how -0.25 is stored.
Decimal Decimal::normalized(qint64 whole, qint64 nanos)
{
    const qint64 carry = floorDivide(nanos, billion);
    Decimal result;
    if (qAddOverflow(whole, carry, &result.m_whole) || result.m_whole >= wholeLimit
        || result.m_whole < -wholeLimit)
        tooLarge();
    result.m_nanos = qint32(nanos - carry * billion);
    return result;
}

Decimal Decimal::scaled(qint64 units, int places)
{
    const qint64 unit = powersOfTen.at(places);
    return normalized(units / unit, units % unit * (billion / unit));
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text == ".")
        return std::nullopt;

    qint64 whole = 0;
    qint64 nanos = 0;
    qint64 place = billion;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else if (afterPoint) {
            // The ninth decimal counts one billionth. From the tenth on place is 0, so further
            // digits are checked but add nothing.
            place /= 10;
            nanos += (c - '0') * place;
        } else if (whole < wholeLimit / 10) {
            // A whole below 10^17 stays below 10^18 after this step, so too long a number gives
            // nothing instead of overflowing.
            whole = whole * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    return negative ? normalized(-whole, -nanos) : normalized(whole, nanos);
}

std::optional<Decimal> Decimal::parse(const QString &text)
{
    return parse(std::string_view(text.toStdString()));
}

Decimal Decimal::rounded(int places) const
{
    const qint64 step = powersOfTen[maxPlaces - qBound(0, places, maxPlaces)];
    return normalized(m_whole, (m_nanos + step / 2) / step * step);
}

QString Decimal::toString() const
{
    int places = 0;
    while (m_nanos % powersOfTen[maxPlaces - places] != 0)
        ++places;
    return toString(places);
}

QString Decimal::toString(int places) const
{
    const Decimal value = rounded(places);
    // Tested after rounding, so that -0.004 with two places prints as 0.00 without a minus sign.
    if (value < 0)
        return u'-' + (-value).toString(places);
    QString text = QString::number(value.m_whole);
    if (places > 0) {
        const QString fraction = QString::number(value.m_nanos).rightJustified(maxPlaces, u'0');
        text += u'.' + fraction.leftJustified(places, u'0', true);
    }
    return text;
}

QString Decimal::toGroupedString(int places) const
{
    QString text = toString(places);
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    const qsizetype point = places > 0 ? text.indexOf(u'.') : text.size();
    for (qsizetype at = point - 3; at > firstDigit; at -= 3)
        text.insert(at, u',');
    return text;
}

Decimal Decimal::operator-() const
{
    return normalized(-m_whole, -m_nanos);
}

Decimal operator+(Decimal a, Decimal b)
{
    return Decimal::normalized(a.m_whole + b.m_whole, qint64(a.m_nanos) + b.m_nanos);
}

Decimal operator*(Decimal a, Decimal b)
{
    const auto wholeTimesNanos = [](qint64 whole, qint64 nanos) {
        // The plain product could overflow 64 bits. Split at a billion, one part counts ones and
        // the other billionths, each below 10^18 in size.
        return Decimal::normalized(whole / billion * nanos, whole % billion * nanos);
    };
    qint64 whole = 0;
    if (qMulOverflow(a.m_whole, b.m_whole, &whole))
        tooLarge();
    // For -0.5 * 0.5 the terms are 0.25, -0.5 and 0. Only the first can lose digits, and its
    // factors are not negative, so the cut goes downward.
    return Decimal::normalized(whole, qint64(a.m_nanos) * b.m_nanos / billion)
           + wholeTimesNanos(a.m_whole, b.m_nanos) + wholeTimesNanos(b.m_whole, a.m_nanos);
}

// Long division, digit by digit.
Decimal operator/(Decimal a, Decimal b)
{
    if (b.isZero())
        throw Error("除數為零，無法計算。");
    const bool negative = (a < 0) != (b < 0);
    Decimal rest = a < 0 ? -a : a;
    Decimal divisor = b < 0 ? -b : b;

    Decimal place = 1;
    for (; divisor * 10 <= rest; divisor = divisor * 10)
        place = place * 10;

    Decimal quotient;
    // The rest grows tenfold at each step, so the divisor loses no digits. 7 / 2 takes 2 off three
    // times, then 2 off 10 five times, giving 3.5. It ends when a tenth of the last place is cut
    // to 0.
    for (; !place.isZero(); place = place * Decimal::scaled(1, 1), rest = rest * 10) {
        for (; rest >= divisor; rest -= divisor)
            quotient += place;
    }
    if (!negative)
        return quotient;
    // A rest means the quotient was cut, so the negative result goes one billionth lower: -1 / 3
    // is -0.333333334.
    return rest.isZero() ? -quotient : -quotient - Decimal::scaled(1, Decimal::maxPlaces);
}

} // namespace store
