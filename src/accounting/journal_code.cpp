#include "accounting/journal_code.h"

#include "accounting/texts.h"
#include "rules/journal.h"
#include "store/error.h"
#include "tables/journal.h"

using namespace tables;

namespace accounting {
namespace {

// The current entry with one of its fields as typed, when that puts money on the side that its code does not
// take. A figure that cannot be read leaves nothing to judge.
std::optional<forms::Message> sideRefusal(const TableSet &tables, const store::Field &typedField,
                                          const forms::Value &typed, bool isStoredRow)
{
    try {
        const store::Record entry = tables.journal.current();
        const auto amount = [&](const store::Number &side) {
            return typedField.name == side.name ? std::get<store::Decimal>(typed) : entry[side];
        };
        const QString code =
            typedField.name == journal::code.name ? std::get<QString>(typed) : entry[journal::code];
        using enum rules::AmountFault;
        if (rules::amountFault(code, amount(journal::income), amount(journal::expense)) != OtherSide)
            return std::nullopt;
        // An old row that has money there already may be corrected step by step.
        if (isStoredRow
            && rules::amountFault(entry[journal::code], entry[journal::income], entry[journal::expense])
                   == OtherSide)
            return std::nullopt;
        return texts::amountOnOtherSide(code);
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
        return sideRefusal(tables, journal::code, value, isStoredRow);
    };
}

forms::Refusal journalAmountRefusal(const TableSet &tables, const store::Number &amount, bool isStoredRow)
{
    return [&tables, amount, isStoredRow](const forms::Value &value) {
        return sideRefusal(tables, amount, value, isStoredRow);
    };
}

} // namespace accounting
