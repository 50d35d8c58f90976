#include "accounting/journal_code.h"

#include "accounting/texts.h"
#include "rules/journal.h"

namespace accounting {

forms::Refusal journalCodeRefusal(const tables::TableSet &tables)
{
    return [&tables](const forms::Value &value) -> std::optional<forms::Message> {
        const QString code = std::get<QString>(value).trimmed();
        if (rules::isJournalCode(tables, code))
            return {};
        return texts::unknownJournalCode(code);
    };
}

} // namespace accounting
