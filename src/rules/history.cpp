/*
 * Counts, deletes and extracts old records by a period laid over one date field. Each count builds
 * its condition just as the matching purge does, so the number shown to a user is the number of
 * rows that the purge would take from the same data.
 */
#include "rules/history.h"

#include "rules/account.h"
#include "tables/journal.h"

using namespace tables;

namespace rules {
namespace {

void purge(store::Database &database, store::Table &table, const store::Condition &rows,
           const store::Order &order)
{
    store::Transaction transaction(database);
    table.remove(rows);
    table.setOrder(order);
    transaction.commit();
}

} // namespace

int countJournalEntries(const TableSet &tables, const Period &period)
{
    return tables.journal.count(period.on(journal::date));
}

int countArchivedOrders(const TableSet &tables, const Period &period)
{
    return tables.archivedOrders.count(period.on(order::checkedIn));
}

void purgeJournal(TableSet &tables, const Period &period)
{
    purge(tables.database, tables.journal, period.on(journal::date), journal::byDate);
}

void purgeArchivedOrders(TableSet &tables, const Period &period)
{
    purge(tables.database, tables.archivedOrders, period.on(order::checkedIn), archived_order::byPlate);
}

std::optional<std::vector<int>> extractHistory(TableSet &tables, const QString &plate, const Period &period)
{
    store::Table &orders = tables.archivedOrders;
    orders.setOrder(archived_order::byPlateAndCheckIn);
    // The numbers come in the table's order, so the order set above is what puts the oldest first.
    // Dropping those outside the period keeps that sequence.
    std::vector<int> numbers = findPlate(orders, plate);
    if (numbers.empty())
        return std::nullopt;

    const store::Condition isInPeriod = period.on(order::checkedIn);
    std::erase_if(numbers, [&](int number) { return !isInPeriod(orders.record(number)); });
    // Also reached when the plate has orders but none in the period: the work table is then
    // written without rows, and the result is an empty list rather than nothing.
    tables.database.writeCopy(archived_order::extractName, orders, numbers);
    return numbers;
}

} // namespace rules
