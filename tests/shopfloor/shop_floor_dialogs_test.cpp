/*
 * Opens the dialogs of the shop floor window from a prepared set of orders, cars and charges, and
 * checks what they list and what they leave behind in the main window. Each test fills the tables
 * first, then starts the window, which opens on the order added last. The data holds decoys, such
 * as a second car or a foreign charge, so that a dialog reading the wrong record is noticed.
 */
#include "shop_floor_test.h"
#include "tables/charge.h"

using namespace support;
using namespace tables;
namespace texts = shopfloor::texts;

namespace {

using ShopFloorDialogs = ShopFloorTest;

TEST_F(ShopFloorDialogs, TheListsOfCarsOnSiteChooseAnOrderAndLeaveTheirSorting)
{
    addOrder("LATE", {{order::checkedIn, "2026.12.25"}});
    addOrder("EARLY", {{order::checkedIn, "2026.12.01"}, {order::companyCode, "Z"}});
    addOrder("MIDDLE", {{order::companyCode, "K"}});
    start(1);

    clerk.alt('J');
    // By check-in date, MIDDLE comes second with the 2026.12.20 that addOrder gives by default.
    EXPECT_EQ(clerk.rows("Grid1", {2}), QStringList({"EARLY", "MIDDLE", "LATE"}));
    clerk.press(Qt::Key_Escape);
    // Escape keeps the order that was shown. txt4a gives its number in the order of adding, which
    // the sorting of the list does not change.
    EXPECT_EQ(shown({"txtNum", "txt4a"}), "MIDDLE|3");
    clerk.alt('J');
    clerk.type("\n");
    EXPECT_EQ(shown({"txtNum", "txt4a"}), "EARLY|2");

    clerk.alt('N');
    clerk.expectNothingClipped();
    clerk.click("cmdaa");
    clerk.clickCell("Grid1", 1, 2);
    clerk.alt('X');
    EXPECT_EQ(shown({"txtNum", "txt4a"}), "MIDDLE|3");
    // The next order after MIDDLE shows which sorting is in force. In order of adding MIDDLE is
    // the last, and by check-in date LATE would follow. Only the company codes (none, K, Z) put
    // EARLY after it.
    clerk.alt('C');
    EXPECT_EQ(clerk.text("txtNum"), "EARLY");
}

TEST_F(ShopFloorDialogs, TheStatementListsTheCompanysAccountByDate)
{
    addRecord(tables.charges, {{charge::plate, "--------"},
                               {charge::companyCode, "K"},
                               {charge::date, "2026.11.30"},
                               {charge::payment, "900"},
                               {charge::paymentAllowance, "150"}});
    addRecord(tables.charges, {{charge::plate, "SISTER"},
                               {charge::companyCode, "K"},
                               {charge::date, "2026.11.01"},
                               {charge::owed, "1000"}});
    addRecord(tables.charges, {{charge::plate, "STRANGER"}, {charge::owed, "7"}});
    addOrder("NEW");
    addOrder("A", {{order::companyCode, "K"}});
    start(1);

    clerk.alt('B');
    // SISTER was added later but is dated earlier, so it comes first. STRANGER has no company code
    // and stays out.
    EXPECT_EQ(clerk.rows("Grid1", {2, 10, 11}), QStringList({"SISTER|1,000|", "--------||900"}));
    // The balance is 1,000 owed less 900 paid less 150 allowed, which is -50.
    EXPECT_EQ(shown({"txt3", "txt5", "txt2", "txt6", "txt7", "txt4"}), "1|1,000|1|900|150|-50");
    EXPECT_TRUE(clerk.isShown("lbl_05"));
    EXPECT_FALSE(clerk.isShown("sha_c1"));
    clerk.expectNothingClipped();
    clerk.alt('X');

    // Moves to NEW, an order without a company code.
    clerk.alt('F');
    clerk.alt('B');
    EXPECT_FALSE(clerk.isShown("lbl_05"));
    clerk.click("lbl_c1");
    EXPECT_EQ(clerk.window(), "mainform");
    // Counts all three charges again, so the restriction to one company must have ended with the
    // dialog.
    EXPECT_EQ(tables.charges.size(), 3);
}

TEST_F(ShopFloorDialogs, TheDiagnosisIsStoredOnClosingAndKeptWhenThatFails)
{
    addRecord(tables.vehicles, {{vehicle::plate, "B"}, {vehicle::phone1, "0227001234"}});
    // A second car, added last, shows below that the text went to the car of the order and not to
    // whichever record came last.
    addRecord(tables.vehicles, {{vehicle::plate, "A"}});
    addOrder("B");
    start(1);

    clerk.click("cmdB1");
    clerk.switchToChinese();
    clerk.type("冷車異音");
    clerk.expectNothingClipped();
    disk.failWrites();
    clerk.alt('X');
    clerk.acknowledge(forms::texts::notStored);
    // Answering No keeps the dialog open with its text, so that closing it again can store the
    // text once the disk works.
    clerk.answer(forms::texts::abandonUnstored, forms::Answer::No);
    disk.failWrites(false);
    clerk.click("Label1");
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate, vehicle::diagnosis}),
              QStringList({"B|冷車異音", "A|"}));

    clerk.click("cmdB2");
    // The typed x must have no effect: this dialog shows the diagnosis but does not take one.
    clerk.fillIn("Edit1", "x");
    EXPECT_EQ(shown({"txtTel_1", "Edit1"}), "02-27001234|冷車異音");
    clerk.expectNothingClipped();
}

TEST_F(ShopFloorDialogs, NoDiagnosisIsTakenForACarThatTheRegisterNoLongerHas)
{
    addOrder("GONE");
    start(1);
    const auto before = fileContents();

    clerk.click("cmdB1");
    clerk.acknowledge(texts::notRegistered);
    clerk.type("\n");
    clerk.acknowledge(texts::notRegistered);
    EXPECT_EQ(clerk.window(), "mainform");
    // Unlike the diagnosis, this dialog does open for a car that is not registered, with an empty
    // plate.
    clerk.click("cmdB2");
    EXPECT_EQ(clerk.text("txtNum"), "");
    clerk.alt('X');
    EXPECT_EQ(fileContents(), before);
}

TEST_F(ShopFloorDialogs, PrintAndHistoryShowTheOrdersOwnCar)
{
    addRecord(tables.archivedOrders, {{order::plate, "A"}, {order::remarks, "上次"}});
    addRecord(tables.archivedOrders, {{order::plate, "B"}});
    // A sheet shows twelve lines, so thirteen need a second one. The archive holds a later entry
    // of car B, which the history of A must pass over.
    addOrder("A", itemLines(13, "1"));
    start(1);

    clerk.alt('G');
    EXPECT_EQ(clerk.text("txtAb1"), "上次");
    clerk.alt('X');
    EXPECT_TRUE(clerk.isShown("lblpa4"));
    clerk.alt('P');
    EXPECT_EQ(clerk.window(), "Print_A_24_x");
}

} // namespace
