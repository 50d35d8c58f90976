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

bool fits(const store::Column &column, store::Decimal value)
{
    QByteArray row(column.offset + column.width, ' ');
    return column.writeNumber(row.data(), value);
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

    const store::Column &column = tables.charges.column(fieldOf(kind));
    const auto typed = store::Decimal::parse(digits.remove(u','));
    if (!typed || !fits(column, *typed))
        return {.state = TooLarge};
    const store::Decimal value = typed->rounded(column.decimals);
    if (kind != AmountKind::Allowance && !fits(tables.journal.column(journal::income), value))
        return {.state = TooLarge};
    return {.state = Good, .value = value};
}

} // namespace rules
