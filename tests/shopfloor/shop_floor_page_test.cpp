/*
 * Walks orders through their life on the shop floor: check-in, item lines, settlement, archiving
 * and deletion, with the refusals at each step. The tests work the main window by keys and clicks,
 * then compare its boxes with the tables read back from disk. Archiving is the widest step, since
 * it moves the order and also writes the journal and the charges, and the debt it creates shows up
 * on other orders and later visits. Where a command must be refused, a snapshot of the files taken
 * beforehand has to stay equal.
 */
#include "shop_floor_test.h"
#include "tables/charge.h"
#include "tables/journal.h"
#include "tables/lookup.h"

using namespace support;
using namespace tables;
namespace texts = shopfloor::texts;

namespace {

using ShopFloorPage = ShopFloorTest;

TEST_F(ShopFloorPage, ACarGoesFromCheckInToTheArchiveByKeysAlone)
{
    addRecord(tables.vehicles, {{vehicle::plate, "AB-1234"}, {vehicle::owner, "許功蓋"}});
    // With one entry in each list, the first pick is sure to be this one, whatever the list held
    // before.
    offerOnly(tables.catalogue(10), {{catalogue::name(10), "前保險桿烤漆"}});
    offerOnly(tables.suppliers, {{supplier::name, "永豐"}});
    offerOnly(tables.mechanics, {{mechanic::name, "阿明"}, {mechanic::code, "M"}});
    offerOnly(tables.units, {{unit::name, "現金付款"}});
    start(1);
    // With no orders the window greets the clerk with this message, which must be acknowledged
    // before keys reach the page.
    clerk.acknowledge(texts::emptyOnArrival);
    // Typed in small letters; the journal note below shows the plate as AB-1234.
    checkIn("ab-1234");
    clerk.acknowledge(texts::checkedIn);

    // The key opens the list, and the Enters take its first entry and go on to the next box.
    const auto pickFirst = [this](Qt::Key key) {
        clerk.press(key);
        clerk.type("\n\n");
    };
    clerk.alt('A');
    // Steps back from the first item line to the box before it, where the mechanic is picked.
    clerk.press(Qt::Key_Up);
    pickFirst(Qt::Key_F2);
    pickFirst(Qt::Key_F10);
    pickFirst(Qt::Key_F2);
    clerk.type("2\n");
    pickFirst(Qt::Key_F2);
    // Two at 1500 and 80 percent make the subtotal 2400.
    clerk.type("1500\n80");
    for (int line = 2; line <= 12; ++line)
        clerk.type("機油\n\n1\n\n100\n\n");
    EXPECT_EQ(clerk.focus(), "txtAb1");
    EXPECT_TRUE(clerk.isShown("txtye_1") && clerk.isShown("txtye_2"));
    clerk.expectNothingClipped();
    clerk.alt('U');
    clerk.type("工資\n\n5\n\n100");
    clerk.expectNothingClipped();
    save();

    clerk.alt('Z');
    clerk.type("-\n");
    pickFirst(Qt::Key_F2);
    // "90" fills its box and the focus moves on, so 90100 is 90 percent and then 100 off. 2400 +
    // 1100 + 500 = 4000; 90 percent is 3600, less 100 is 3500, plus 180 is 3680, less the 1000
    // received leaves 2680.
    clerk.type("XY12\n90100\n180\n1000\n");
    EXPECT_EQ(shown({"txtNt", "txtnum_r", "txtInsm"}), "4,000|營稅|2,680");
    clerk.expectNothingClipped();
    clerk.type("\n");
    clerk.acknowledge(texts::saved);
    clerk.alt('K');
    clerk.acknowledge(texts::archived);
    clerk.acknowledge(texts::emptyAfterRemoval);

    const TableSet &books = onDisk();
    const order::Line first = order::line(1);
    EXPECT_EQ(books.openOrders.count(), 0);
    // The unit and the means of payment are picked from the same list. The unit field keeps only
    // 現金 of 現金付款, while the notes of the journal and the charges carry it whole.
    EXPECT_EQ(
        rowsOf(books.archivedOrders, {order::owner, order::mechanic2, first.name, first.supplier, first.unit,
                                      first.subtotal, order::line(13).subtotal, order::owed}),
        QStringList({"許功蓋|M|前保險桿烤漆|永豐|現金|2400|500|2680"}));
    // The 1000 received goes to the journal as income and the 2680 still owed goes to the charges,
    // so the two together make up the 3680 due.
    EXPECT_EQ(rowsOf(books.journal, {journal::income, journal::note}),
              QStringList({R"(1000|現場.買單.車號AB-1234 日期2026.12.26發票XY12\ \現金付款)"}));
    EXPECT_EQ(rowsOf(books.charges, {charge::owed, charge::note}),
              QStringList({R"(2680|現場.買單.日期2026.12.26\ \現金付款)"}));

    // The focus is on the check-in button once the floor is empty, so Enter alone starts the next
    // check-in. The car then comes back with its 2,680 as previous debt.
    clerk.type("\nab-1234\n\n");
    clerk.acknowledge(texts::checkedIn);
    EXPECT_EQ(shown({"txtTot", "txtTsm", "Text3", "txt4a"}), "1|2,680|1|1");
    EXPECT_TRUE(clerk.isShown("LBL_185"));
}

TEST_F(ShopFloorPage, ArchivingACompanysCarOnAccountRaisesThePreviousDebtOfItsOtherCar)
{
    // A-2 starts with a previous debt of 1000 and 500 of its own. Archiving A-1 adds 6000 to the
    // account of K01, giving 7000 and a total of 7500, and both must also be stored in A-2, which
    // is still on the floor.
    addOrder("A-2", {{order::companyCode, "K01"}, {open_order::previousDebt, "1000"}, {order::owed, "500"}});
    addRecord(tables.charges, {{charge::plate, "A-2"}, {charge::companyCode, "K01"}, {charge::owed, "1000"}});
    addOrder("A-1", {{order::companyCode, "K01"},
                     {order::settlementMark, "-"},
                     {order::payDate, "2026.12.26"},
                     {order::total, "6000"},
                     {order::owed, "6000"}});
    start(1);
    EXPECT_EQ(clerk.text("txtNum"), "A-1");
    clerk.alt('K');
    clerk.acknowledge(texts::archived);
    EXPECT_EQ(shown({"txtNum", "txtTsm", "txtNtx_2"}), "A-2|7,000|7,500");
    EXPECT_EQ(rowsOf(onDisk().openOrders, {order::plate, open_order::previousDebt, open_order::totalOwed}),
              QStringList{"A-2|7000|7500"});
}

TEST_F(ShopFloorPage, CheckInRefusesAnUnknownPlateAndShowsACarThatIsAlreadyThere)
{
    addRecord(tables.vehicles, {{vehicle::plate, "AB-1"}});
    addOrder("AB-1");
    addOrder("CD-2");
    start(1);
    const auto before = fileContents();

    // AB is only the beginning of a registered plate and must not count as a match.
    checkIn("AB");
    clerk.acknowledge(texts::notRegistered);
    EXPECT_EQ(clerk.text("txtNum"), "CD-2");
    checkIn("AB-1");
    clerk.acknowledge(texts::alreadyInShop);
    EXPECT_EQ(clerk.text("txtNum"), "AB-1");
    EXPECT_EQ(fileContents(), before);
}

TEST_F(ShopFloorPage, OnAnEmptyFloorCommandsAskForACheckInAndWriteNothing)
{
    start(1);
    clerk.acknowledge(texts::emptyOnArrival);
    const auto before = fileContents();

    for (const char *name :
         {"cmdUpd_a", "cmdA6", "cmdA3", "cmdB1", "cmdB2", "cmdB3", "cmdPrev_a", "cmdNext_a"}) {
        SCOPED_TRACE(name);
        clerk.click(name);
        clerk.acknowledge(texts::noOrder.title, "進場登記");
        // The refusal puts the focus on the check-in button, the one command that helps here.
        EXPECT_EQ(clerk.focus(), "cmdA1");
    }
    // These controls do nothing on an empty floor and bring up no message. The check after the
    // loop makes sure that no order came into being through them.
    for (const char *name : {"txtYu_1", "txtDate_3", "txtNtx_5", "txtIntt", "cmdTop"})
        clerk.click(name);
    EXPECT_FALSE(tables.openOrders.hasCurrent());
    EXPECT_EQ(fileContents(), before);
}

TEST_F(ShopFloorPage, MovesStopAtTheEndsAndTurnBackToTheFirstSheet)
{
    addOrder("A");
    addOrder("B", itemLines(12, "1"));
    start(1);

    clerk.alt('U');
    clerk.alt('C');
    clerk.acknowledge(texts::atLast);
    // Even a refused move goes back to the first sheet, after Alt+U had turned to the second.
    EXPECT_TRUE(clerk.isShown("txtAa1"));
    clerk.alt('D');
    clerk.alt('D');
    clerk.acknowledge(texts::atFirst);
    EXPECT_EQ(shown({"txtNum", "Text3", "txt4a"}), "A|2|1");
    clerk.alt('2');
    clerk.alt('1');
    EXPECT_EQ(shown({"txtNum", "Text3", "txt4a"}), "B|2|2");
}

TEST_F(ShopFloorPage, OnlyAnUnwrittenOrderIsDeleted)
{
    const order::Line line = order::line(14);
    addOrder("BLANK");
    addOrder("FIGURES",
             {{line.quantity, "1"}, {line.price, "500"}, {line.subtotal, "500"}, {order::total, "500"}});
    addOrder("WRITTEN", {{order::line(12).name, "輪胎"}});
    start(1);

    clerk.click("cmdB3");
    clerk.acknowledge(texts::writtenOn);
    clerk.alt('F');
    clerk.click("cmdB3");
    clerk.acknowledge(texts::deleted);
    // Deleting closes the gap: WRITTEN moves from number 3 to 2, and then to 1.
    EXPECT_EQ(shown({"txtNum", "Text3", "txt4a"}), "WRITTEN|2|2");
    clerk.alt('F');
    clerk.click("cmdB3");
    clerk.acknowledge(texts::deleted);
    EXPECT_EQ(shown({"txtNum", "Text3", "txt4a"}), "WRITTEN|1|1");
    EXPECT_EQ(rowsOf(onDisk().openOrders, {order::plate}), QStringList({"WRITTEN"}));
}

TEST_F(ShopFloorPage, ARefusedOrFailedArchivingLeavesTheOrderOnTheFloor)
{
    addOrder("PAID",
             {{order::settlementMark, "+"}, {order::payDate, "2026.12.26"}, {order::received, "500"}});
    // A mark without a pay date is not a finished settlement.
    addOrder("UNDATED", {{order::settlementMark, "+"}});
    start(1);
    const auto before = fileContents();

    clerk.alt('K');
    clerk.acknowledge(texts::notSettled);
    clerk.alt('F');
    // Only one of the tables that archiving writes fails, yet none of them may change, or the
    // payment would be booked for an order that is still on the floor.
    disk.failNextWriteTo("day_amt.dbf");
    clerk.alt('K');
    clerk.acknowledge(forms::texts::notStored);
    EXPECT_EQ(shown({"txtNum", "Text3"}), "PAID|2");
    EXPECT_EQ(fileContents(), before);
}

} // namespace
