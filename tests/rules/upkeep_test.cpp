/*
 * Fills books in memory, runs the rebuild and memo-packing rules on them, and checks both the open
 * tables and the files as onDisk() reads them back. Marked records are the ones packing drops.
 */
#include "rules/upkeep.h"

#include "store/error.h"
#include "support/books.h"
#include "tables/charge.h"
#include "tables/journal.h"
#include "tables/side_files.h"

using namespace support;
using namespace tables;

namespace {

class Upkeep : public BooksTest
{
protected:
    static void addMarked(store::Table &table, const std::vector<Cell> &cells)
    {
        addRecord(table, cells);
        table.setMarked(true);
        table.store();
    }
};

TEST_F(Upkeep, RebuildAllPacksEverythingButTheOpenOrdersAndSorts)
{
    addRecord(tables.vehicles, {{vehicle::plate, "ZZ-1"}});
    addMarked(tables.vehicles, {{vehicle::plate, "AA-1"}});
    addRecord(tables.vehicles, {{vehicle::plate, "MM-1"}});
    addMarked(tables.openOrders, {{order::plate, "ZZ-1"}});
    addMarked(tables.journal, {{journal::income, "100"}});

    rules::rebuildAll(tables);

    // The rebuild leaves the table on its first record by plate, MM-1, while the file keeps the
    // order of entry: ZZ-1, then MM-1.
    EXPECT_EQ(tables.vehicles[vehicle::plate], "MM-1");
    EXPECT_EQ(tables.openOrders.order().name, "wkwk");
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate}), QStringList({"ZZ-1", "MM-1"}));
    // rowsOf() puts a star before a marked row, so the marked order is still in its file.
    EXPECT_EQ(rowsOf(onDisk().openOrders, {order::plate}), QStringList({"*ZZ-1"}));
    EXPECT_EQ(onDisk().journal.count(), 0);
}

TEST_F(Upkeep, AFailedRebuildChangesNothing)
{
    addMarked(tables.vehicles, {{vehicle::plate, "AA-1"}});
    addMarked(tables.journal, {{journal::income, "100"}});
    const auto before = fileContents();

    // One failed write must leave all files as they were, and in memory the marked vehicle must
    // still count.
    disk.failNextWriteTo("day_amt.dbf");
    EXPECT_THROW(rules::rebuildAll(tables), store::Error);

    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(tables.vehicles.count(), 1);
    EXPECT_EQ(tables.vehicles.order(), store::storedOrder);
}

TEST_F(Upkeep, TheWhiteboardOutlivesTheMemoThatHoldsIt)
{
    // The whiteboard's memo is dropped and its text passes to 晚, the next in the file, although 早
    // was created earlier. Once both of these are marked too, a memo with nothing but the
    // whiteboard remains.
    addMarked(tables.memos, {{memo::summary, "舊"}, {memo::whiteboard, "週六公休\n叫機油"}});
    addRecord(tables.memos, {{memo::summary, "晚"}, {memo::created, "2026.05.01"}});
    addRecord(tables.memos, {{memo::summary, "早"}, {memo::created, "2026.01.01"}});

    rules::packMemos(tables);
    EXPECT_EQ(rowsOf(onDisk().memos, {memo::summary, memo::whiteboard}),
              QStringList({"晚|週六公休\n叫機油", "早|"}));

    for (const int number : {1, 2}) {
        tables.memos.goTo(number);
        tables.memos.setMarked(true);
    }
    rules::packMemos(tables);
    EXPECT_EQ(rowsOf(onDisk().memos, {memo::summary, memo::whiteboard}), QStringList({"|週六公休\n叫機油"}));
}

} // namespace
