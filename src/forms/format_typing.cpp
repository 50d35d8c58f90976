#include "forms/format.h"
#include "forms/texts.h"
#include "store/big5.h"

#include <QRegularExpression>

using store::Decimal;
namespace big5 = store::big5;

// What a format makes of typing. How it shows a value is in format.cpp.
namespace forms {
namespace {

// An earlier one is a year of the Republic: 1150105 is not meant as 1150.10.5.
constexpr int firstYear = 1900;

bool isDigits(const QString &text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Typing atEnd(const QString &text, bool isCut = false)
{
    return {text, int(text.size()), isCut};
}

int digitLimit(const Format &format)
{
    return format.limit > 0 ? std::min(format.limit, format.wholePlaces()) : format.wholePlaces();
}

// Line ends and tabs come with a paste. Around it they are dropped, within it they become a blank.
Typing onOneLine(const Typing &typed, bool dropsBlanksToo)
{
    static const QRegularExpression controls(R"(\p{Cc}+)");
    const auto joined = [](const QString &text) {
        return text.split(controls, Qt::SkipEmptyParts).join(u' ');
    };
    QString head = joined(typed.text.left(typed.cursor));
    if (dropsBlanksToo)
        head = head.trimmed();
    return {head + joined(typed.text.mid(typed.cursor)), int(head.size())};
}

// A full-width blank, letter, digit or sign looks like its half-width form, and must not make another key.
QString halfWidth(QString text)
{
    constexpr char16_t ideographicSpace = 0x3000;
    constexpr char16_t firstFullWidth = 0xFF01; // ！, for !
    constexpr char16_t lastFullWidth = 0xFF5E;  // ～, for ~
    constexpr char16_t fullWidthOffset = firstFullWidth - u'!';
    for (QChar &c : text) {
        if (c == ideographicSpace)
            c = u' ';
        else if (c >= firstFullWidth && c <= lastFullWidth)
            c = QChar(char16_t(c.unicode() - fullWidthOffset));
    }
    return text;
}

std::optional<Typing> acceptText(const Format &format, Typing typed, bool isDeleting)
{
    if (format.isKey)
        typed.text = halfWidth(typed.text);
    if (format.isUpperCase)
        typed.text = big5::upper(typed.text);
    if (format.isKey) {
        const auto blanks = int(std::ranges::find_if_not(typed.text, [](QChar c) { return c.isSpace(); })
                                - typed.text.begin());
        typed.text.remove(0, blanks);
        typed.cursor = std::max(0, typed.cursor - blanks);
    }
    if (isDeleting || format.limit == 0 || big5::width(typed.text) <= format.limit)
        return typed;
    // What is added at the end is taken as far as it fits; in the middle it would push other text out.
    if (typed.cursor < typed.text.size() || format.isSecret)
        return std::nullopt;
    return atEnd(big5::cut(typed.text, format.limit), true);
}

std::optional<Typing> acceptDigits(const Format &format, const Typing &typed, bool isDeleting)
{
    const auto bare = [](QString text) { return text.remove(u'-').remove(u' '); };
    const QString digits = bare(typed.text);
    if (!isDigits(digits) || digits.size() > digitLimit(format))
        return isDeleting ? std::optional(typed) : std::nullopt;
    return Typing{format.editable(digits), int(format.editable(bare(typed.text.left(typed.cursor))).size())};
}

// Digits after a point never join the whole number. So a point is taken even where no decimals may follow it,
// and decimals that the field cannot hold stay in view until the box refuses them as it is left.
std::optional<Typing> acceptNumber(const Format &format, const QString &before, const Typing &typed,
                                   bool isDeleting)
{
    const QString head = typed.text.left(typed.cursor).remove(u',');
    QString tail = typed.text.mid(typed.cursor);
    const bool hasLostPoint = !typed.text.contains(u'.') && tail.size() <= before.section(u'.', 1).size();
    if (hasLostPoint || (head.contains(u'.') && tail.contains(u'.')))
        tail.clear();

    static const QRegularExpression pattern(R"(\A(-?[0-9]*)(?:\.([0-9]*))?\z)");
    const auto match = pattern.match(head + tail);
    if (!match.hasMatch() || (!isDeleting && match.capturedLength(1) > format.wholePlaces()))
        return std::nullopt;
    const QString text = match.captured();
    if (text == u'.' && !isDeleting)
        return atEnd("0.");
    return Typing{text, int(std::min(head.size(), text.size()))};
}

// The "0." is fixed, but a clerk may type it all the same, or put the point where it is spoken: 八五折
// is 8.5.
std::optional<Typing> acceptFactor(const Typing &typed, bool isDeleting)
{
    static const QRegularExpression fullPrice(R"(\A(?:0\.1\.|1\.(0{0,2}))\z)");
    static const QRegularExpression reduced(R"(\A(?:0\.)?(?:0?\.)?([0-9]?)\.?([0-9]?)\z)");
    if (const auto match = fullPrice.match(typed.text); match.hasMatch())
        return atEnd("1." + match.captured(1));
    if (isDeleting && (!typed.text.startsWith("0.") || typed.text == "0."))
        return Typing();
    const auto match = reduced.match(typed.text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString text = "0." + match.captured(1) + match.captured(2);
    return text == typed.text ? typed : atEnd(text);
}

std::optional<Typing> acceptDate(Typing typed, bool isDeleting)
{
    static const QRegularExpression pattern(R"(\A[0-9]{0,4}(\.[0-9]{0,2}){0,2}\z)");
    typed.text.replace(u'/', u'.').replace(u'-', u'.').replace(u' ', u'.');
    if (!isDeleting && typed.text.startsWith(u'.'))
        return std::nullopt;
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

std::optional<Typing> acceptByKind(const Format &format, const QString &before, const Typing &typed,
                                   bool isDeleting)
{
    switch (format.kind) {
    case Format::Kind::Digits:
        return acceptDigits(format, typed, isDeleting);
    case Format::Kind::Number:
        return acceptNumber(format, before, typed, isDeleting);
    case Format::Kind::Factor:
        return acceptFactor(typed, isDeleting);
    case Format::Kind::Date:
        return acceptDate(typed, isDeleting);
    case Format::Kind::Text:
        break;
    }
    return acceptText(format, typed, isDeleting);
}

} // namespace

std::optional<Typing> Format::accept(const QString &before, Typing typed, bool isDeleting) const
{
    if (typed.text.isEmpty())
        return typed;
    typed = onOneLine(typed, isNumeric());
    if (typed.text.isEmpty() && !isDeleting)
        return std::nullopt;
    const auto accepted = acceptByKind(*this, before, typed, isDeleting);
    if (!accepted || !accepted->text.isEmpty() || isDeleting)
        return accepted;
    // A blank before a key is simply dropped. Any other key that comes to nothing, such as a comma, is
    // refused: neither must wipe out the selected text.
    return isKey ? std::optional(Typing{before, 0}) : std::nullopt;
}

bool Format::isFull(const QString &text) const
{
    switch (kind) {
    case Kind::Digits:
        return QString(text).remove(u'-').size() >= digitLimit(*this);
    case Kind::Number:
    case Kind::Factor:
        if (decimalPlaces() > 0)
            return text.section(u'.', 1).size() >= decimalPlaces();
        return !text.contains(u'.') && text.size() >= wholePlaces();
    case Kind::Date:
        return text.section(u'.', 2).size() >= 2;
    case Kind::Text:
        break;
    }
    return !isSecret && limit > 0 && big5::width(text) >= limit;
}

std::optional<Value> Format::parse(const QString &text) const
{
    switch (kind) {
    case Kind::Digits:
        return QString(text).remove(u'-');
    case Kind::Factor:
        // The full price is stored as no factor.
        return text.startsWith("0.") ? Decimal::parse(text).value_or(0) : Decimal();
    case Kind::Number: {
        const auto number = text.isEmpty() ? Decimal() : Decimal::parse(text);
        const bool fits = number && text.section(u'.', 0, 0).size() <= wholePlaces()
                          && number->rounded(heldDecimals()) == *number;
        return fits ? std::optional<Value>(*number) : std::nullopt;
    }
    case Kind::Date: {
        const QDate date = store::parseDate(text);
        return date.year() >= firstYear || QString(text).remove(u'.').isEmpty() ? std::optional<Value>(date)
                                                                                : std::nullopt;
    }
    case Kind::Text:
        break;
    }
    return text;
}

QString Format::rule() const
{
    switch (kind) {
    case Kind::Digits:
        return texts::digitsRule(digitLimit(*this));
    case Kind::Number:
        return texts::numberRule(wholePlaces(), heldDecimals());
    case Kind::Factor:
        return texts::factorRule;
    case Kind::Date:
        return texts::dateRule;
    case Kind::Text:
        break;
    }
    return limit > 0 ? texts::lengthRule(limit) : QString();
}

} // namespace forms
