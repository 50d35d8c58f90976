#include "accounting/journal_code.h"

#include "accounting/texts.h"
#include "rules/journal.h"
#include "store/error.h"
#include "tables/journal.h"

using namespace tables;

namespace accounting {
namespace {

// The current entry, with one of its fields as typed. A figure that cannot be read leaves nothing to judge.
std::optional<forms::Message> amountRefusal(const TableSet &tables, const store::Field &typedField,
                                            const forms::Value &typed, bool isStoredRow)
{
    try {
        const store::Record entry = tables.journal.current();
        const auto amount = [&](const store::Number &side) {
            return typedField.name == side.name ? std::get<store::Decimal>(typed) : entry[side];
        };
        const QString code =
            typedField.name == journal::code.name ? std::get<QString>(typed) : entry[journal::code];
        const rules::AmountFault fault =
            rules::amountFault(code, amount(journal::income), amount(journal::expense));
        if (fault == rules::AmountFault::None)
            return std::nullopt;
        if (isStoredRow) {
            // An old row that counts nothing may be corrected step by step; one that counts may not be made
            // to count nothing.
            if (rules::amountFault(entry[journal::code], entry[journal::income], entry[journal::expense])
                != rules::AmountFault::None)
                return std::nullopt;
        } else if (fault == rules::AmountFault::NoAmount) {
            return std::nullopt; // the amount may come later; the save asks for it
        }
        return fault == rules::AmountFault::OtherSide ? texts::amountOnOtherSide(code)
                                                      : texts::noJournalAmount;
    } catch (const store::UnreadableValue &) {
        return std::nullopt;
    }
}

} // namespace

forms::Refusal journalCodeRefusal(const TableSet &tables, bool isStoredRow)
{
    return [&tables, isStoredRow](const forms::Value &value) -> std::optional<forms::Message> {
        const QString code = std::get<QString>(value).trimmed();
        if (!rules::isJournalCode(tables, code))
            return texts::unknownJournalCode(code);
        return amountRefusal(tables, journal::code, value, isStoredRow);
    };
}

forms::Refusal journalAmountRefusal(const TableSet &tables, const store::Number &amount, bool isStoredRow)
{
    return [&tables, amount, isStoredRow](const forms::Value &value) {
        return amountRefusal(tables, amount, value, isStoredRow);
    };
}

} // namespace accounting
