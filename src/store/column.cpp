/*
 * Turns the bytes of one cell in a table row into typed values and back, by the column's type
 * letter and width. In cells written as text, the readers tell a blank cell, which gives zero or
 * an empty value, from senseless bytes, which give nothing. The writers fill the cell's whole
 * width, so nothing of the old value stays behind. Nothing here checks the row's length: it must
 * reach at least to offset + width.
 */
#include "store/column.h"

#include "store/big5.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace store {
namespace {

constexpr int currencyPlaces = 4;

// The whole text must be one number within T's range: "12a", "12 " and the empty text give
// nothing, as does 4294967296 for a quint32.
template <typename T>
std::optional<T> digits(std::string_view text)
{
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Decimal> fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text that reads back as the same double makes 0.1 exactly 0.1, without the
    // binary remainder; 'f' keeps exponents out.
    return Decimal::parse(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

bool writeRightAligned(char *cell, int width, const QString &text)
{
    // Refused before the first byte is copied, so writeNumber() can try again with a shorter text.
    if (text.size() > width)
        return false;
    std::ranges::copy(text.toLatin1().rightJustified(width), cell);
    return true;
}

} // namespace

std::optional<Field::Kind> Column::kind() const
{
    if (type == 'C')
        return Field::Kind::Text;
    // readNumber() and writeNumber() move 4 or 8 bytes for I, Y and B without looking at width, so
    // another width would reach into the next field.
    if (type == 'N' || type == 'F' || (type == 'I' && width == 4)
        || ((type == 'Y' || type == 'B') && width == 8))
        return Field::Kind::Number;
    if (type == 'D' && width == 8)
        return Field::Kind::Date;
    if (type == 'M' && (width == 4 || width == 10))
        return Field::Kind::LongText;
    return std::nullopt;
}

std::string_view Column::trimmedBytes(const char *row) const
{
    std::string_view text = bytes(row);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

std::optional<Decimal> Column::readNumber(const char *row) const
{
    switch (type) {
    case 'I':
        return qFromLittleEndian<qint32>(row + offset);
    case 'Y':
        return Decimal::scaled(qFromLittleEndian<qint64>(row + offset), currencyPlaces);
    case 'B':
        return fromDouble(qFromLittleEndian<double>(row + offset));
    default:
        const std::string_view text = trimmedBytes(row);
        if (text.empty())
            return Decimal();
        if (const auto value = Decimal::parse(text))
            return value;
        bool isNumber = false;
        const double value = QByteArray(text.data(), qsizetype(text.size())).toDouble(&isNumber); // 1.5E+3
        return isNumber ? fromDouble(value) : std::nullopt;
    }
}

std::optional<QDate> Column::readDate(const char *row) const
{
    const std::string_view text = trimmedBytes(row);
    if (text.empty())
        return QDate();
    if (type != 'D') {
        const QDate date = parseDate(big5::decode(text));
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    // Some programs fill an empty date with zeros.
    const auto number = text.size() == 8 ? digits<int>(text) : std::nullopt;
    if (number == 0)
        return QDate();
    // 20261226 splits into 2026, 202612 % 100 = 12 and 26. A day that does not exist, as in
    // 20260230, gives nothing, not the empty date.
    const QDate date = number ? QDate(*number / 10000, *number / 100 % 100, *number % 100) : QDate();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<quint32> Column::readBlock(const char *row) const
{
    std::string_view text = trimmedBytes(row);
    // Four blanks mean no block; as a binary number they would be 0x20202020.
    if (width == 4)
        return bytes(row) == "    " ? 0 : qFromLittleEndian<quint32>(row + offset);
    // from_chars() does not skip the blanks that writeBlock() puts before the number.
    while (text.starts_with(' '))
        text.remove_prefix(1);
    return text.empty() ? 0 : digits<quint32>(text);
}

void Column::clear(char *row) const
{
    const bool holdsBlock = type == 'M' || type == 'G' || type == 'P' || type == 'W';
    const bool isBinary =
        holdsBlock ? width == 4 : std::string_view("IYBT0").find(type) != std::string_view::npos;
    std::fill_n(row + offset, width, isBinary ? '\0' : ' ');
}

void Column::writeBytes(char *row, std::string_view text) const
{
    char *end = std::ranges::copy(big5::cut(text, width), row + offset).out;
    std::fill(end, row + offset + width, ' ');
}

bool Column::writeNumber(char *row, Decimal value) const
{
    using Int = std::numeric_limits<qint32>;
    constexpr qint64 currencyUnit = 10'000;
    constexpr qint64 currencyLimit = 99'999'999'999'999;
    switch (type) {
    case 'I':
        value = value.rounded();
        // Checked after rounding, as that is the number stored: 2147483647.4 still fits.
        if (value < Int::min() || value > Int::max())
            return false;
        qToLittleEndian(qint32(value.floor()), row + offset);
        return true;
    case 'Y':
        // At the limit the stored number is just under 10^18, well within a qint64.
        if (value < -currencyLimit || value > currencyLimit)
            return false;
        qToLittleEndian((value.rounded(currencyPlaces) * currencyUnit).floor(), row + offset);
        return true;
    case 'B':
        qToLittleEndian(value.toString(decimals).toDouble(), row + offset);
        return true;
    case 'C':
        return writeRightAligned(row + offset, width, value.toString());
    default:
        // A field of three places with two decimals has no room for the leading 0 of 0.85.
        const QString text = value.toString(decimals);
        return writeRightAligned(row + offset, width, text)
               || (text.startsWith("0.") && writeRightAligned(row + offset, width, text.mid(1)));
    }
}

void Column::writeDate(char *row, QDate date) const
{
    // The empty date makes an empty text and so a blank cell, which readDate() gives back as the
    // empty date.
    writeBytes(row, (width >= 10 ? dateText(date) : date.toString(u"yyyyMMdd")).toStdString());
}

// Block 0 becomes zero bytes at width 4 and blanks at width 10. The largest number, 4294967295,
// has ten digits, so at width 10 it always fits.
void Column::writeBlock(char *row, quint32 block) const
{
    if (width == 4)
        qToLittleEndian(block, row + offset);
    else
        writeRightAligned(row + offset, width, block == 0 ? QString() : QString::number(block));
}

QString dateText(QDate date)
{
    return date.toString(u"yyyy.MM.dd");
}

QDate parseDate(const QString &text)
{
    // (?| gives both forms the same group numbers. Without a match the groups are empty, toInt()
    // makes them 0, and QDate(0, 0, 0) is invalid.
    static const QRegularExpression pattern(R"(^(?|(\d{4})(\d\d)(\d\d)|(\d{4})[./-](\d\d?)[./-](\d\d?))$)");
    const auto match = pattern.match(text.trimmed());
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

} // namespace store
