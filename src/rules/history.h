#pragma once

#include "rules/period.h"
#include "tables/table_set.h"

#include <optional>

// Old records, taken by period: the journal by the date of the income or expense, the archived orders by
// their check-in date. Whatever writes is one transaction and throws store::Error on failure.
namespace rules {

int countJournalEntries(const tables::TableSet &tables, const Period &period);
int countArchivedOrders(const tables::TableSet &tables, const Period &period);

// Remove the period's rows for good, exactly those that the count counts, and leave the table in its
// regular order. A row marked elsewhere waits for its table's own pack.
void purgeJournal(tables::TableSet &tables, const Period &period);
void purgeArchivedOrders(tables::TableSet &tables, const Period &period);

// Writes the work table of the history prints anew with the plate's orders of the period, oldest first,
// and gives their numbers among the archived orders, which are left in plate and date order. For a plate
// without any archived order it gives nothing and leaves the work table alone.
std::optional<std::vector<int>> extractHistory(tables::TableSet &tables, const QString &plate,
                                               const Period &period);

} // namespace rules
