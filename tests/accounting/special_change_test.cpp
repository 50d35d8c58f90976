/*
 * Drives the page that changes archived orders as a clerk would and compares what it shows with
 * what it stores. SetUp archives three orders, and lookUp opens the two of plate AB-1, newest
 * first. An order can then be changed in two separate modes, the edit under Alt+A and the
 * settlement under Alt+Z, which open different boxes and end in a save or a cancel. The expected
 * amounts come from one sum: total less discount, allowance and received amount.
 */
#include "accounting/accounting_test.h"
#include "accounting/texts.h"
#include "billwidgets/texts.h"
#include "tables/order.h"
#include "tables/settings.h"

#include <QLineEdit>

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = accounting::texts;

namespace {

class SpecialChange : public AccountingTest
{
protected:
    void SetUp() override
    {
        // The amounts agree with each other: 2 x 500 is 1000, 90 percent leaves a discount of 100,
        // and 1000 - 100 - 900 leaves nothing owed, which suits the mark "+". The figures expected
        // below start from these.
        addRecord(tables.archivedOrders, {{order::plate, "AB-1"},
                                          {order::checkedIn, "2026.12.01"},
                                          {order::line(1).name, "機油"},
                                          {order::line(1).quantity, "2"},
                                          {order::line(1).price, "500"},
                                          {order::line(1).subtotal, "1000"},
                                          {order::total, "1000"},
                                          {order::discountPercent, "90"},
                                          {archived_order::discountAmount, "100"},
                                          {order::received, "900"},
                                          {order::settlementMark, "+"}});
        // AB-12 begins with AB-1 and lies between its two orders in the table, so a match on the
        // beginning of a plate would count three orders instead of two.
        addRecord(tables.archivedOrders, {{order::plate, "AB-12"}, {order::checkedIn, "2026.12.20"}});
        addRecord(tables.archivedOrders,
                  {{order::plate, "AB-1"}, {order::checkedIn, "2026.03.01"}, {order::line(20).name, "雨刷"}});
        startUnlocked();
        clerk.click("cmd_c12");
    }

    void lookUp() { clerk.type("ab-1\n\n"); }
    bool isWritable(const QString &name)
    {
        // The name has to be that of a QLineEdit, as the cast gives null for any other widget.
        return !qobject_cast<QLineEdit *>(clerk.find(name))->isReadOnly();
    }
    QString storedAmounts()
    {
        // The first row is the order of 2026.12.01, the one that lookUp shows.
        return rowsOf(onDisk().archivedOrders,
                      {order::settlementMark, order::line(1).subtotal, order::total,
                       archived_order::discountAmount, order::owed, order::taxMarker})
            .first();
    }
};

TEST_F(SpecialChange, ItWalksThroughTheOrdersOfTheWholePlate)
{
    clerk.expectNothingClipped();
    clerk.click("cmdOk");
    // All the archived plates begin with AB, yet nothing is found, as only a whole plate counts.
    // Case does not matter: lookUp types "ab-1".
    clerk.fillIn("txtNum", "AB\n\n");
    clerk.acknowledge(texts::plateNotArchived);
    lookUp();
    ASSERT_EQ(clerk.window(), "j_b");
    clerk.expectNothingClipped();
    // The visible region is empty for a box that is covered or scrolled away, even if it is not
    // hidden.
    EXPECT_FALSE(clerk.find("TxtAA24")->visibleRegion().isEmpty());
    // Two orders match and record 1 is shown. One step back leads to record 3, past AB-12 in
    // record 2.
    EXPECT_EQ(shown({"txt3", "txt4", "txtDatee"}), "2|1|2026.12.01");
    EXPECT_FALSE(clerk.isEnabled("cmdNext") || clerk.isEnabled("cmdBottom"));

    clerk.click("cmdWhole");
    EXPECT_TRUE(clerk.isShown("txtAb_33"));
    clerk.alt('D');
    EXPECT_FALSE(clerk.isShown("txtAb_33"));
    clerk.alt('D');
    clerk.acknowledge(texts::atOldestOrder);
    EXPECT_EQ(clerk.text("txt4"), "3");
    clerk.alt('V');
    clerk.alt('C');
    clerk.acknowledge(billwidgets::texts::atNewestOrder);

    clerk.alt('X');
    EXPECT_EQ(clerk.window(), "j_a");
    EXPECT_EQ(clerk.focus(), "txtNum");
    EXPECT_EQ(tables.archivedOrders.size(), 3);
}

TEST_F(SpecialChange, SavingRecomputesTheOrderAndWritesNoOtherTable)
{
    lookUp();
    auto before = fileContents();
    clerk.alt('A');
    EXPECT_EQ(clerk.focus(), "txtAa1");
    EXPECT_FALSE(isWritable("txtInman") || isWritable("txtNum"));
    // While an edit is open, the buttons that would leave the order or settle it are off. The mark
    // and the plate stay closed as well, since the mark belongs to the settlement.
    for (const char *button : {"cmdTop", "cmdPrev", "cmdUpd", "cmdSettle", "cmd_p", "cmdCan"})
        EXPECT_FALSE(clerk.isEnabled(button)) << button;
    clerk.switchToChinese();
    clerk.fillIn("txtAb2", "單價打錯");
    clerk.fillIn("txtNta_1", "800");
    // The focus is still in the price box, so the total has not followed yet. The 1600 stored
    // below shows that the save recomputes by itself.
    EXPECT_EQ(clerk.text("txtNt"), "1,000");

    // A failed write must leave the files as they were and the edit open: the second Alt+S stores
    // the same input without any retyping.
    disk.failWrites();
    clerk.alt('S');
    clerk.acknowledge(forms::texts::notStored);
    disk.failWrites(false);
    EXPECT_EQ(fileContents(), before);

    clerk.alt('S');
    clerk.acknowledge(texts::changeSaved);
    // 2 x 800 is 1600, the discount is 160, and 1600 - 160 - 900 leaves 540 owed. The mark "+"
    // stays, as this mode does not hold it against the owed amount.
    EXPECT_EQ(storedAmounts(), "+|1600|1600|160|540|");
    EXPECT_EQ(onDisk().archivedOrders.record(1)[archived_order::changeReason], "單價打錯");
    EXPECT_TRUE(clerk.isEnabled("cmdNext") && !isWritable("txtAa1"));
    auto after = fileContents();
    // take() also removes the one file that may differ, so the comparison after it covers all the
    // others.
    EXPECT_NE(before.take("carwk2.dbf"), after.take("carwk2.dbf"));
    EXPECT_EQ(before, after);
}

TEST_F(SpecialChange, AnOrderKeepsItsCheckInDateButMayStayWithoutAPayDate)
{
    lookUp();
    const auto before = fileContents();
    clerk.alt('A');
    clerk.fillIn("txtDatee", "\b");
    clerk.alt('S');
    clerk.acknowledge(texts::noDate);
    EXPECT_EQ(clerk.focus(), "txtDatee");
    EXPECT_EQ(fileContents(), before);

    // The refused save has put the focus into the emptied date box, so the new date can be typed
    // at once.
    clerk.type("20261202");
    clerk.alt('S');
    clerk.acknowledge(texts::changeSaved);
    EXPECT_EQ(rowsOf(onDisk().archivedOrders, {order::checkedIn, order::payDate}).first(), "2026.12.02|");
}

TEST_F(SpecialChange, CancellingTakesBackWhatWasRecomputed)
{
    lookUp();
    clerk.alt('A');
    clerk.fillIn("txtYu_1", "85");
    clerk.click("txtIntt");
    clerk.click("txtAb1"); // leaves alone the mark, which this edit could not put back
    // 85 percent of 1000 is 850. The discount of 10 percent takes 85 and the received amount 900,
    // which leaves -135.
    EXPECT_EQ(shown({"txtNtb_1", "txtNt", "txtInsm", "txtInman"}), "850|850|-135|+");

    clerk.alt('X');
    clerk.answer(texts::abandonChange, Answer::No);
    EXPECT_EQ(clerk.focus(), "txtAb1");
    EXPECT_TRUE(isWritable("txtAa1"));
    clerk.alt('X');
    clerk.answer(texts::abandonChange, Answer::Yes);
    // The page is back at the stored figures, with 0 owed. On disk the owed field is still empty,
    // as nothing was written.
    EXPECT_EQ(shown({"txtYu_1", "txtNtb_1", "txtNt", "txtInsm"}), "|1,000|1,000|0");
    clerk.alt('X');
    EXPECT_EQ(storedAmounts(), "+|1000|1000|100||");
}

TEST_F(SpecialChange, TheSettlementHoldsTheMarkAgainstWhatIsOwed)
{
    lookUp();
    clerk.alt('Z');
    EXPECT_FALSE(isWritable("txtAa1") || isWritable("txtAb2"));
    clerk.expectNothingClipped();
    clerk.type("x");
    clerk.acknowledge(texts::unknownMark);
    EXPECT_EQ(clerk.focus(), "cmdCancel");

    // The single character completes the mark, and the focus goes on without Enter.
    clerk.fillIn("txtInman", "-");
    EXPECT_EQ(clerk.focus(), "txtDate_3");
    clerk.switchToChinese();
    // The Enters run through the remaining boxes up to the received amount. Leaving that one
    // compares the mark with the sum: "-" is refused because 1000 - 100 - 900 owes nothing, and
    // the mark is emptied.
    clerk.type("\n支票\n\n\n\n\n\n\n");
    clerk.acknowledge(texts::onAccountButPaid);
    EXPECT_EQ(clerk.focus(), "txtInman");
    EXPECT_EQ(clerk.text("txtInman"), "");

    clerk.type("+");
    // 45 is added to what is owed, so "+" no longer fits.
    clerk.fillIn("txtNtx_5", "45\n\n");
    clerk.alt('S');
    clerk.acknowledge(texts::paidButOwing);

    clerk.type("-");
    // The first Enter leaves the received amount for the save button and the second presses it.
    // 1000 - 100 + 45 - 800 leaves 145 owed, which agrees with "-".
    clerk.fillIn("txtIntt", "800\n\n");
    clerk.acknowledge(texts::changeSaved);
    EXPECT_EQ(storedAmounts(), "-|1000|1000|100|145|營稅");
    EXPECT_EQ(clerk.text("txtAb_3"), "支票");
}

// Without one of the two marks the order would drop out of the business statistics under both.
TEST_F(SpecialChange, AnOrderIsStoredOnlyWithAMarkHoweverOftenTheSaveIsPressed)
{
    lookUp();
    const auto before = fileContents();
    clerk.alt('Z');
    // 900 - 3000 gives -2100. An amount below zero counts as unsettled too, so "+" is refused and
    // "-" is accepted later.
    clerk.fillIn("txtIntt", "3000\t");
    clerk.acknowledge(texts::paidButOwing);
    EXPECT_EQ(clerk.focus(), "txtInman");
    // The refusal has emptied the mark. A repeated save must not slip through with the empty one,
    // whatever box was answered before.
    for (int time = 0; time < 3; ++time) {
        clerk.alt('S');
        clerk.acknowledge(texts::unknownMark);
        EXPECT_EQ(clerk.focus(), "cmdCancel");
    }
    EXPECT_EQ(fileContents(), before);

    clerk.fillIn("txtInman", "-");
    clerk.alt('S');
    clerk.acknowledge(texts::changeSaved);
    EXPECT_EQ(rowsOf(onDisk().archivedOrders, {order::settlementMark, order::received}).first(), "-|3000");
}

// The allowance reaches the owed amount only at the save, which holds the mark against it as leaving the
// received amount does.
TEST_F(SpecialChange, TheSaveHoldsTheMarkAgainstAnAmountChangedAfterTheReceivedAmount)
{
    lookUp();
    const auto before = fileContents();
    clerk.alt('Z');
    // Leaving the unchanged 900 passes the check, as nothing is owed and the mark is "+".
    clerk.fillIn("txtIntt", "\t");
    EXPECT_EQ(clerk.focus(), "cmdSave");
    // The allowance makes it 1000 - 100 - 50 - 900, that is -50, after the check on the received
    // amount has already passed.
    clerk.fillIn("txtNtx_1", "50");
    clerk.alt('S');
    clerk.acknowledge(texts::paidButOwing);
    EXPECT_EQ(clerk.focus(), "txtInman");
    clerk.alt('S');
    clerk.acknowledge(texts::unknownMark);
    EXPECT_EQ(fileContents(), before);

    clerk.fillIn("txtInman", "-");
    clerk.alt('S');
    clerk.acknowledge(texts::changeSaved);
    EXPECT_EQ(rowsOf(onDisk().archivedOrders, {order::settlementMark, order::allowance, order::owed}).first(),
              "-|50|-50");
}

TEST_F(SpecialChange, ItPrintsTheShownOrderAndThenStartsFromTheNewest)
{
    lookUp();
    clerk.alt('F');
    clerk.alt('P');
    EXPECT_EQ(clerk.window(), "Print_C_24_x");
    clerk.press(Qt::Key_Escape);
    // After the print window closes, the page shows record 1 again, although Alt+F had gone to the
    // older order.
    EXPECT_EQ(shown({"txt3", "txt4"}), "2|1");
    EXPECT_FALSE(clerk.isEnabled("cmdNext"));

    // With this mode no print window opens and the page stays at record 3, the older order.
    tables.settings.set(setting::printMode, "9");
    clerk.alt('F');
    clerk.alt('P');
    EXPECT_EQ(clerk.window(), "j_b");
    EXPECT_EQ(clerk.text("txt4"), "3");
}

} // namespace
