/*
 * Packs tables and puts them back in their regular order, carrying the whiteboard text over when
 * its memo is dropped. rebuildAll() takes one table after another through packAndSort() and leaves
 * the memos to packMemos(). The whiteboard is found by file position, not by order, so these
 * functions share and move the memo table's current record.
 */
#include "rules/upkeep.h"

#include "rules/account.h"
#include "tables/charge.h"
#include "tables/journal.h"
#include "tables/lookup.h"
#include "tables/settings.h"
#include "tables/side_files.h"

using namespace tables;

namespace rules {
namespace {

void packAndSort(store::Table &table, const store::Order &order)
{
    table.pack();
    table.setOrder(order);
}

} // namespace

void rebuildAll(TableSet &tables, QStringList *debtsLeft)
{
    store::Transaction transaction(tables.database);
    packAndSort(tables.makeList, make_list::byName);
    packAndSort(tables.journalCodes, journal_code::byCode);
    packAndSort(tables.settings, setting::byPassword);
    packAndSort(tables.mechanics, mechanic::byCode);
    packAndSort(tables.archivedOrders, archived_order::byPlate);
    packAndSort(tables.charges, charge::byCompanyAndPlate);
    // Comes after the charges are packed, because the debts are worked out from what that table
    // then holds.
    updatePreviousDebts(tables, debtsLeft);
    packAndSort(tables.vehicles, vehicle::byPlate);
    tables.openOrders.setOrder(open_order::byCheckIn);
    for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key)
        packAndSort(tables.catalogue(key), catalogue::byName(key));
    packAndSort(tables.journal, journal::byDate);
    packAndSort(tables.cards, card::byName);
    packAndSort(tables.cars, car::byName);
    packMemos(tables);
    packAndSort(tables.suppliers, supplier::byName);
    packAndSort(tables.units, unit::byName);
    transaction.commit();
}

void packMemos(TableSet &tables)
{
    store::Table &memos = tables.memos;
    store::Transaction transaction(tables.database);
    goToWhiteboard(tables);
    // Read before packing, which drops a marked memo together with its text. An unmarked one
    // survives and needs no rescue.
    const QString rescued = memos.current().isMarked() ? memos[memo::whiteboard] : QString();
    packAndSort(memos, memo::byCreation);
    if (!rescued.isEmpty()) {
        // If packing left no memo at all, this appends one to take the text.
        writeWhiteboard(tables, rescued);
        memos.store();
        // Writing went to record 1 of the file, which need not be the first by creation.
        memos.first();
    }
    transaction.commit();
}

void goToWhiteboard(TableSet &tables)
{
    if (tables.memos.count() > 0)
        tables.memos.goTo(1);
}

void writeWhiteboard(TableSet &tables, const QString &text)
{
    store::Table &memos = tables.memos;
    goToWhiteboard(tables);
    if (!memos.hasCurrent())
        memos.append();
    memos.set(memo::whiteboard, text);
}

} // namespace rules
