/*
 * Carries a value between a table field and the text on screen. A format is first fitted to its
 * field, which settles its kind, mask and limit; reading then yields the variant alternative that
 * belongs to that kind, and showing and writing go by the alternative held.
 */
#include "forms/format.h"

using store::Decimal;

// How a format shows a value. What it makes of typing is in format_typing.cpp.
namespace forms {
namespace {

constexpr int datePositions = 10;
constexpr int defaultPositions = 20;

// Under "99-999999999", 0212345678 becomes 02-12345678, while 02 alone gets no dash yet. Text with
// any other character is left alone.
QString withDash(QString text, const QString &mask)
{
    const qsizetype dash = mask.indexOf(u'-');
    const bool isDigits = std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
    return dash >= 0 && text.size() > dash && isDigits ? text.insert(dash, u'-') : text;
}

// The point takes one of the field's positions: width 7 with 2 decimals gives "9999.99".
QString maskOf(int width, int decimals)
{
    QString mask(width, u'9');
    return decimals > 0 && decimals < width ? mask.replace(width - decimals - 1, 1, u'.') : mask;
}

} // namespace

Format Format::fittedTo(const store::Table &table, const store::Field &field) const
{
    using Stored = store::Field::Kind;
    const store::Column &column = table.column(field);
    if (kind == Kind::Text && (field.kind == Stored::Date || column.kind() == Stored::Date))
        return date();
    if (kind == Kind::Text && field.kind == Stored::Number) {
        Format number{
            .kind = Kind::Number, .mask = maskOf(field.width, field.decimals), .fillsDecimals = false};
        // The second pass no longer sees Kind::Text, so it ends there, after taking over the
        // column's decimals.
        return number.fittedTo(table, field);
    }
    if (kind == Kind::Text && column.kind() == Stored::Number)
        return digits(maskOf(field.width, 0));

    Format fitted = *this;
    if (isNumeric() && column.kind() == Stored::Number)
        fitted.storedDecimals = column.decimals;
    if (kind == Kind::Text || kind == Kind::Digits) {
        const int room = column.kind() == Stored::Text ? std::min(column.width, field.width) : field.width;
        fitted.limit = limit > 0 ? std::min(limit, room) : room;
    }
    return fitted;
}

int Format::positions() const
{
    if (kind == Kind::Date)
        return datePositions - 1; // the points are narrow
    // Two commas count as one position, so "9,999,999" wants 8.
    if (!mask.isEmpty())
        return int(mask.trimmed().size() - mask.count(u',') / 2);
    if (limit == 0)
        return defaultPositions;
    // Capitals are wider than digits, which matters in the short boxes of plates and codes.
    return limit <= 8 ? limit + (limit + 3) / 4 : limit;
}

Value Format::emptyValue() const
{
    // Every kind parses an empty text, so there is always a value to dereference.
    return *parse({});
}

Value Format::read(const store::Record &record, const store::Field &field) const
{
    if (isNumeric())
        return record.number(field);
    if (kind == Kind::Date)
        return record.date(field);
    return record.text(field);
}

void Format::write(store::Table &table, const store::Field &field, const Value &value)
{
    if (const auto *number = std::get_if<Decimal>(&value))
        table.setNumber(field, *number);
    else if (const auto *date = std::get_if<QDate>(&value))
        table.setDate(field, *date);
    else
        table.setText(field, std::get<QString>(value));
}

QString Format::shown(const Value &value) const
{
    const auto *number = std::get_if<Decimal>(&value);
    if (number && hidesZero && number->isZero())
        return {};
    // Grouping always fills the decimals of the mask, whatever fillsDecimals says.
    if (number && mask.contains(u','))
        return number->toGroupedString(decimalPlaces());
    return editable(value);
}

QString Format::editable(const Value &value) const
{
    if (const auto *number = std::get_if<Decimal>(&value))
        return fillsDecimals ? number->toString(decimalPlaces()) : number->toString();
    if (const auto *date = std::get_if<QDate>(&value))
        return store::dateText(*date);
    const auto &text = std::get<QString>(value);
    return kind == Kind::Digits ? withDash(text.trimmed(), mask) : text;
}

} // namespace forms
