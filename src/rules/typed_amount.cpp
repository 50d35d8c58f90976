#include "rules/typed_amount.h"

#include "tables/charge.h"
#include "tables/journal.h"

#include <QRegularExpression>

using namespace tables;

namespace rules {
namespace {

const store::Number &fieldOf(AmountKind kind)
{
    switch (kind) {
    case AmountKind::Allowance:
        return charge::paymentAllowance;
    case AmountKind::Tax:
        return charge::paymentTax;
    case AmountKind::Payment:
        break;
    }
    return charge::payment;
}

// Good when the field holds the value exactly: neither too wide nor rounded.
TypedAmount::State held(const store::Column &column, store::Decimal value)
{
    QByteArray row(column.offset + column.width, ' ');
    if (!column.writeNumber(row.data(), value))
        return TypedAmount::State::TooLarge;
    return value.rounded(column.decimals) == value ? TypedAmount::State::Good : TypedAmount::State::TooFine;
}

} // namespace

TypedAmount readAmount(const TableSet &tables, AmountKind kind, const QString &text)
{
    using enum TypedAmount::State;
    // Separators count only in their proper places: "1,00" is more likely a slip than a hundred.
    static const QRegularExpression pattern(R"(^[+-]?(?=\.?\d)(\d*|[1-9]\d{0,2}(,\d{3})+)(\.\d{0,9})?$)");
    QString digits = text.trimmed();
    if (digits.isEmpty())
        return {};
    if (!pattern.match(digits).hasMatch())
        return {.state = NotANumber};

    const auto typed = store::Decimal::parse(digits.remove(u','));
    if (!typed)
        return {.state = TooLarge};
    for (const store::Column *column :
         {&tables.charges.column(fieldOf(kind)), &tables.journal.column(journal::income)}) {
        if (const TypedAmount::State state = held(*column, *typed); state != Good)
            return {.state = state};
        if (kind == AmountKind::Allowance)
            break; // an allowance is not booked
    }
    return {.state = Good, .value = *typed};
}

} // namespace rules
