#include "forms/format.h"

#include "store/big5.h"

#include <QRegularExpression>

using store::Decimal;
namespace big5 = store::big5;

namespace forms {
namespace {

constexpr int datePositions = 10;
constexpr int defaultPositions = 20;

int nines(const QString &mask)
{
    return int(mask.count(u'9'));
}

int wholePlaces(const QString &mask)
{
    return nines(mask.section(u'.', 0, 0));
}

int decimalPlaces(const QString &mask)
{
    return nines(mask.section(u'.', 1));
}

bool isDigits(const QString &text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Typing atEnd(const QString &text)
{
    return {text, int(text.size())};
}

QString withDash(QString digits, const QString &mask)
{
    const qsizetype dash = mask.indexOf(u'-');
    return dash >= 0 && digits.size() > dash && isDigits(digits) ? digits.insert(dash, u'-') : digits;
}

int digitLimit(const Format &format)
{
    return format.limit > 0 ? std::min(format.limit, nines(format.mask)) : nines(format.mask);
}

std::optional<Typing> acceptText(const Format &format, Typing typed, bool isDeleting)
{
    if (format.isUpperCase)
        typed.text = big5::upper(typed.text);
    if (isDeleting || format.limit == 0 || big5::width(typed.text) <= format.limit)
        return typed;
    // What is added at the end is taken as far as it fits; in the middle it would push other text out.
    if (typed.cursor < typed.text.size())
        return std::nullopt;
    return atEnd(big5::cut(typed.text, format.limit));
}

std::optional<Typing> acceptDigits(const Format &format, const Typing &typed, bool isDeleting)
{
    const auto bare = [](QString text) { return text.remove(u'-').remove(u' '); };
    const QString digits = bare(typed.text);
    if (!isDigits(digits) || digits.size() > digitLimit(format))
        return isDeleting ? std::optional(typed) : std::nullopt;
    return Typing{withDash(digits, format.mask),
                  int(withDash(bare(typed.text.left(typed.cursor)), format.mask).size())};
}

std::optional<Typing> acceptNumber(const Format &format, Typing typed, bool isDeleting)
{
    static const QRegularExpression pattern(R"(^(-?[0-9]*)(\.([0-9]*))?$)");
    typed.cursor -= int(typed.text.left(typed.cursor).count(u','));
    const auto match = pattern.match(typed.text.remove(u','));
    if (!match.hasMatch())
        return std::nullopt;
    const int decimals = decimalPlaces(format.mask);
    const bool fits = format.mask.isEmpty() ? typed.text.size() <= format.positions()
                                            : match.capturedLength(1) <= wholePlaces(format.mask)
                                                  && match.capturedLength(3) <= decimals
                                                  && (decimals > 0 || !match.hasCaptured(2));
    return fits || isDeleting ? std::optional(typed) : std::nullopt;
}

// The "0." is fixed, but a clerk may type it all the same: a point starts the decimals afresh.
std::optional<Typing> acceptFactor(const Format &format, const Typing &typed, bool isDeleting)
{
    const QString decimals = typed.text.section(u'.', -1);
    if (isDeleting && (!typed.text.startsWith("0.") || decimals.isEmpty()))
        return Typing();
    if (!isDigits(decimals) || decimals.size() > decimalPlaces(format.mask))
        return std::nullopt;
    const QString text = "0." + decimals;
    return text == typed.text ? typed : atEnd(text);
}

std::optional<Typing> acceptDate(Typing typed, bool isDeleting)
{
    static const QRegularExpression pattern(R"(^[0-9]{0,4}(\.[0-9]{0,2}){0,2}$)");
    typed.text.replace(u'/', u'.').replace(u'-', u'.');
    if (isDeleting || pattern.match(typed.text).hasMatch())
        return typed;

    // A digit that overflows the year or the month begins the next part.
    QString text;
    for (const QChar c : std::as_const(typed.text))
        text += pattern.match(text + c).hasMatch() ? QString(c) : u'.' + QString(c);
    if (typed.cursor < typed.text.size() || !pattern.match(text).hasMatch())
        return std::nullopt;
    return atEnd(text);
}

} // namespace

Format Format::fittedTo(const store::Table &table, const store::Field &field) const
{
    using Stored = store::Field::Kind;
    const store::Column &column = table.column(field);
    if (kind == Kind::Text && (field.kind == Stored::Date || column.kind() == Stored::Date))
        return date();
    if (kind == Kind::Text && field.kind == Stored::Number)
        return {.kind = Kind::Number, .limit = field.width};
    if (kind == Kind::Text && column.kind() == Stored::Number)
        return digits(QString(field.width, u'9'));

    Format fitted = *this;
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
    if (!mask.isEmpty())
        return int(mask.trimmed().size() - mask.count(u',') / 2);
    if (limit == 0)
        return defaultPositions;
    // Capitals are wider than digits, which matters in the short boxes of plates and codes.
    return limit <= 8 ? limit + (limit + 3) / 4 : limit;
}

Value Format::emptyValue() const
{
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
    if (number && mask.contains(u','))
        return number->toGroupedString(decimalPlaces(mask));
    return editable(value);
}

QString Format::editable(const Value &value) const
{
    if (const auto *number = std::get_if<Decimal>(&value))
        return mask.isEmpty() ? number->toString() : number->toString(decimalPlaces(mask));
    if (const auto *date = std::get_if<QDate>(&value))
        return store::dateText(*date);
    const auto &text = std::get<QString>(value);
    return kind == Kind::Digits ? withDash(text.trimmed(), mask) : text;
}

std::optional<Typing> Format::accept(Typing typed, bool isDeleting) const
{
    if (typed.text.isEmpty())
        return typed;
    switch (kind) {
    case Kind::Digits:
        return acceptDigits(*this, typed, isDeleting);
    case Kind::Number:
        return acceptNumber(*this, typed, isDeleting);
    case Kind::Factor:
        return acceptFactor(*this, typed, isDeleting);
    case Kind::Date:
        return acceptDate(typed, isDeleting);
    case Kind::Text:
        break;
    }
    return acceptText(*this, typed, isDeleting);
}

bool Format::isFull(const QString &text) const
{
    switch (kind) {
    case Kind::Digits:
        return QString(text).remove(u'-').size() >= digitLimit(*this);
    case Kind::Number:
    case Kind::Factor:
        if (decimalPlaces(mask) > 0)
            return text.section(u'.', 1).size() >= decimalPlaces(mask);
        return text.size() >= (mask.isEmpty() ? positions() : wholePlaces(mask));
    case Kind::Date:
        return text.section(u'.', 2).size() >= 2;
    case Kind::Text:
        break;
    }
    return limit > 0 && big5::width(text) >= limit;
}

std::optional<Value> Format::parse(const QString &text) const
{
    if (isNumeric())
        return Decimal::parse(text).value_or(0);
    if (kind == Kind::Digits)
        return QString(text).remove(u'-');
    if (kind == Kind::Text)
        return text;
    const QDate date = store::parseDate(text);
    return date.isValid() || QString(text).remove(u'.').isEmpty() ? std::optional<Value>(date) : std::nullopt;
}

} // namespace forms
