/*
 * Tests the two lists of charges, one account's and the whole table's, by typing into them and
 * reading the stored rows back. SetUp() leaves four charges and the panel open on A-1. A vehicle's
 * account takes in the rows with its company code and those with its own plate, so A-1's stands at
 * 2000 + 500 - 300 = 2,200, and the whole table at 2,500 - 1,000 = 1,500. Many expected figures
 * start from these sums, so a changed charge in SetUp() moves them.
 */
#include "accounting/account_panel_test.h"
#include "accounting/charge_lists.h"
#include "accounting/texts.h"
#include "forms/texts.h"
#include "rules/account.h"

#include <QLabel>
#include <QTableView>

using namespace tables;
namespace texts = accounting::texts;

namespace {

// Grid columns count from 0. The payments stand right after the amounts owed, in column 11.
constexpr int plateColumn = 2;
constexpr int dateColumn = 3;
constexpr int owedColumn = 10;

class ChargeLists : public AccountPanelTest
{
protected:
    void SetUp() override
    {
        // Deliberately not added in order of date, so that a sorted list differs from the stored
        // order.
        addCharge("B-1", "", "2026.12.04", "0", "700");
        addCharge("A-2", "T01", "2026.12.01", "2000");
        // Has no company code: it is in T01's list through its plate, as the panel is on A-1.
        addCharge("A-1", "", "2026.12.03", "500");
        addCharge("--------", "T01", "2026.12.02", "0", "300");
        openPanel();
    }

    QStringList plates() const { return clerk.rows("Grid1", {plateColumn}); }
};

TEST_F(ChargeLists, OneAccountIsListedByDateCorrectedAndPacked)
{
    clerk.alt('B');
    clerk.expectNothingClipped();
    EXPECT_EQ(plates(), QStringList({"A-2", "--------", "A-1"}));
    EXPECT_FALSE(clerk.isShown("lbl_c1"));
    clerk.click("cmd_te");
    EXPECT_EQ(plates(), QStringList({"A-1", "--------", "A-2"}));

    // A click in column 0 marks the row for deletion; here it is A-1, on top since the order was
    // reversed.
    clerk.clickCell("Grid1", 0, 0);
    clerk.clickCell("Grid1", 2, owedColumn);
    clerk.type("1800");
    // A row added here would belong to no account, and so would leave the list at once.
    for (int time = 0; time < 3; ++time)
        clerk.press(Qt::Key_Down);
    EXPECT_EQ(plates(), QStringList({"A-1", "--------", "A-2"}));
    // Still 2000 + 500 - 300. Down on the last row leads nowhere, so the 1800 is not stored yet,
    // and the marked bill of 500 counts until it is packed.
    EXPECT_EQ(clerk.text("txt4"), "2,200");
    clerk.click("cmdcan_1");
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(charges(), QStringList({"B-1||700", "A-2|1800|", "--------||300"}));
    // Three charges with B-1's among them: the list's restriction to one account ended with it.
    EXPECT_EQ(tables.charges.size(), 3);
    EXPECT_EQ(onDisk().journal.count(), 0);
}

TEST_F(ChargeLists, TheTotalsFollowEachRowThatIsStored)
{
    // Of one account, then of all; A-1's bill of 500 becomes 900, and the move to the next row stores it.
    const std::pair<std::function<void()>, QString> lists[] = {
        {[this] { clerk.alt('B'); }, "2,900|2,600"}, {[this] { clerk.click("cmd_c3"); }, "2,900|1,900"}};
    // Owed is 2000 + 900 = 2,900 in both lists. One account has payments of 300 against it,
    // leaving 2,600; the whole table has 300 + 700, leaving 1,900.
    for (const auto &[open, figures] : lists) {
        open();
        const int row = int(plates().indexOf("A-1"));
        clerk.clickCell("Grid1", row, owedColumn);
        clerk.type("900");
        EXPECT_NE(shown({"txt5", "txt4"}), figures) << "not stored yet";
        // The row is stored only when it is left, so the key has to lead to an existing row: A-1
        // is last in the account's list and first in the list of all.
        clerk.press(row == 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(shown({"txt5", "txt4"}), figures);
        clerk.clickCell("Grid1", int(plates().indexOf("A-1")), owedColumn);
        // Puts the bill back, so that the second list starts from the same charges; closing stores
        // it.
        clerk.type("500");
        clerk.alt('X');
    }
    EXPECT_EQ(charges(), QStringList({"B-1||700", "A-2|2000|", "A-1|500|", "--------||300"}));
}

TEST_F(ChargeLists, TheOpenOrdersOweWhatTheCorrectedAccountsHold)
{
    // The orders have no amounts of their own, so the total owed equals the previous debt.
    for (const char *plate : {"A-1", "B-1"}) {
        support::addRecord(tables.openOrders, {{order::plate, plate},
                                               {order::companyCode, plate == QString("A-1") ? "T01" : ""}});
    }
    const auto debts = [this] {
        return support::rowsOf(onDisk().openOrders, {open_order::previousDebt, open_order::totalOwed});
    };
    // A disk that fails is told of, and keeps nobody in the list.
    disk.failWrites();
    clerk.alt('B');
    clerk.alt('X');
    clerk.acknowledge(forms::texts::notStored);
    EXPECT_EQ(clerk.window(), "mainform");
    disk.failWrites(false);
    // Blank, as the debts could not be written when the list closed.
    EXPECT_EQ(debts(), QStringList({"|", "|"}));

    clerk.alt('B');
    clerk.clickCell("Grid1", 0, owedColumn);
    clerk.type("1500\n");
    clerk.alt('X');
    // T01 now owes 1500 + 500 - 300 = 1700, and B-1 has paid 700 against no bill. The debts are
    // brought up to date when the list closes.
    EXPECT_EQ(debts(), QStringList({"1700|1700", "-700|-700"}));

    clerk.click("cmd_c3");
    // Row 1 is B-1 here, since the list of all goes by company and plate with blank codes first.
    clerk.clickCell("Grid1", 1, 0);
    clerk.alt('M');
    EXPECT_EQ(charges(), QStringList({"A-2|1500|", "A-1|500|", "--------||300"}));
    EXPECT_EQ(debts(), QStringList({"1700|1700", "|"}));
    clerk.click("cmd_c3");
    clerk.clickCell("Grid1", 0, 0);
    clerk.alt('M');
    // Without A-1's bill of 500, 1700 becomes 1200.
    EXPECT_EQ(debts(), QStringList({"1200|1200", "|"}));
}

// A row is stored by leaving it, or packed away, together with the debts of the open orders that follow from
// it, or else neither is: the clerk is told that nothing was stored, and it was not.
TEST_F(ChargeLists, ACorrectionAndTheDebtsThatItMovesAreStoredAsOne)
{
    for (const char *plate : {"A-1", "B-1"})
        support::addRecord(tables.openOrders, {{order::plate, plate}, {order::companyCode, "T01"}});
    rules::updatePreviousDebts(tables);
    const auto debts = [this] {
        return support::rowsOf(onDisk().openOrders, {open_order::previousBills, open_order::previousDebt});
    };
    // Runs the same step twice: first with a failing write to the open orders, after which charges
    // and debts must both be as before, then with a working disk. The step must therefore be
    // repeatable from the state that the failure leaves.
    const auto storedTogether = [&](const std::function<void()> &store, const QStringList &stored,
                                    const QStringList &owed) {
        const QStringList chargesBefore = charges();
        const QStringList debtsBefore = debts();
        // Fails one write only, so the second call of store() needs no reset.
        disk.failNextWriteTo("wkwk.dbf");
        store();
        clerk.acknowledge(forms::texts::notStored);
        EXPECT_EQ(clerk.window(), "input_bb");
        EXPECT_EQ(charges(), chargesBefore);
        EXPECT_EQ(debts(), debtsBefore);
        store();
        EXPECT_EQ(charges(), stored);
        EXPECT_EQ(debts(), owed);
    };
    // A-1 has two bills: 2000 + 500 - 300 = 2200. B-1's order carries T01 as well, so its account
    // holds the coded rows and B-1's own payment, 2000 - 300 - 700 = 1000, but not A-1's bill,
    // which has no code.
    ASSERT_EQ(debts(), QStringList({"2|2200", "1|1000"}));

    clerk.alt('B');
    clerk.clickCell("Grid1", 0, owedColumn);
    clerk.type("1500");
    // The correction takes 500 off both accounts, as A-2's bill is in each.
    storedTogether([this] { clerk.press(Qt::Key_Down); },
                   {"B-1||700", "A-2|1500|", "A-1|500|", "--------||300"}, {"2|1700", "1|500"});

    clerk.clickCell("Grid1", 2, 0);
    // Only A-1's debt falls, by 500, and its count of bills with it.
    storedTogether([this] { clerk.click("cmdcan_1"); }, {"B-1||700", "A-2|1500|", "--------||300"},
                   {"1|1200", "1|500"});
    EXPECT_EQ(clerk.window(), "mainform");
}

TEST_F(ChargeLists, TheCaptionOfThePaymentsScrollsWithTheirColumns)
{
    clerk.alt('B');
    const auto *grid = qobject_cast<QTableView *>(clerk.find("Grid1"));
    QList<QLabel *> captions = grid->window()->findChildren<QLabel *>();
    // The label is found by its text, so a change of wording has to be made here too.
    captions.removeIf([](const QLabel *label) { return label->text() != "會計檔-->欠帳入金"; });
    ASSERT_EQ(captions.size(), 1);
    // Column 1 is visible without scrolling; column 16 makes the grid scroll sideways.
    for (const int column : {1, 16}) {
        clerk.clickCell("Grid1", 0, column);
        const QPoint payments(grid->columnViewportPosition(owedColumn + 1), 0);
        // Compared in screen coordinates, because the label and the grid's viewport each count
        // from their own corner.
        EXPECT_EQ(captions[0]->mapToGlobal(QPoint()).x(), grid->viewport()->mapToGlobal(payments).x());
    }
}

TEST_F(ChargeLists, AnAccountOfPaymentsOnlyIsListedButNotPrinted)
{
    clerk.alt('P');
    EXPECT_EQ(clerk.window(), "print_d");
    // The print preview restricts the shared table to the account's three rows until it is closed.
    EXPECT_EQ(tables.charges.size(), 3);
    clerk.closeWindow();
    EXPECT_EQ(tables.charges.size(), 4);

    clerk.alt('V');
    clerk.alt('P');
    clerk.acknowledge(texts::noBillToPrint);
    clerk.alt('B');
    EXPECT_EQ(plates(), QStringList{"B-1"});
    // No bills and nothing owed, both shown as blank; one payment of 700, hence a balance of -700.
    EXPECT_EQ(shown({"txt3", "txt5", "txt2", "txt6", "txt7", "txt4"}), "||1|700||-700");
    EXPECT_TRUE(clerk.isShown("lbl_05"));
    clerk.click("lbl_c1");
    EXPECT_EQ(clerk.window(), "mainform");
}

TEST_F(ChargeLists, WithoutAVehicleThereIsNoAccountToList)
{
    // pack() drops the records for which the function returns true, here the whole register.
    tables.vehicles.pack([](const store::Record &) { return true; });
    clerk.alt('B');
    clerk.acknowledge(forms::texts::noRecord);
    EXPECT_EQ(clerk.window(), "mainform");
}

TEST_F(ChargeLists, AllRowsAreSortedAndMarkedButNoneIsAdded)
{
    clerk.click("cmd_c3");
    clerk.expectNothingClipped();
    // By company code, then plate: two rows without a code, then T01, where "-" sorts before "A".
    EXPECT_EQ(plates(), QStringList({"A-1", "B-1", "--------", "A-2"}));
    EXPECT_EQ(clerk.text("txt4"), "1,500");
    EXPECT_FALSE(clerk.isEnabled("cmdaa"));
    clerk.click("cmdbb");
    // By date, from 12.01 to 12.04.
    EXPECT_EQ(plates(), QStringList({"A-2", "--------", "A-1", "B-1"}));
    // The box gives the record number and not the row: A-2 is on top and was the second charge
    // added.
    EXPECT_EQ(clerk.text("txt_ac2"), "2");

    clerk.clickCell("Grid1", 3, 0);
    // B-1 is in the last row, where Down must not append a new one.
    clerk.press(Qt::Key_Down);
    clerk.alt('X');
    // Alt+X keeps the marked row in the table; Alt+M below is what removes it.
    EXPECT_EQ(charges(), QStringList({"*B-1||700", "A-2|2000|", "A-1|500|", "--------||300"}));
    clerk.click("cmd_c3");
    clerk.alt('M');
    EXPECT_EQ(charges().size(), 3);
}

// A charge row is a row of money: without a date it would lie in no period. A row that has none already may
// keep it while the rest of it is corrected.
TEST_F(ChargeLists, NeitherListBlanksADateButARowWithoutOneKeepsIt)
{
    addCharge("A-1", "T01", "", "400");
    const std::tuple<std::function<void()>, QString, QString> lists[] = {
        {[this] { clerk.alt('B'); }, "2026.11.30", "450"},
        {[this] { clerk.click("cmd_c3"); }, "2026.12.01", "460"}};
    for (const auto &[open, date, owed] : lists) {
        open();
        const int row = int(plates().indexOf("A-2"));
        // Both rows are looked up before the edits, so the corrections must not change the order
        // of the list.
        const int undated = int(clerk.rows("Grid1", {dateColumn}).indexOf(""));
        clerk.clickCell("Grid1", row, dateColumn);
        clerk.type("\b\n");
        EXPECT_EQ(clerk.tip(), texts::noDate.text);
        // Neither moving off the row nor closing the list gets past the missing date, and the
        // message stays.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            clerk.press(key);
            EXPECT_EQ(clerk.tip(), texts::noDate.text);
        }
        clerk.click("cmdcan_1");
        EXPECT_EQ(clerk.tip(), texts::noDate.text);
        EXPECT_NE(clerk.window(), "mainform");
        // Either date is earlier than 12.02, the next in the account's list, so A-2 keeps its row
        // and the index of the undated row stays right.
        clerk.type(QString(date).remove(u'.') + "\n");

        clerk.clickCell("Grid1", undated, owedColumn);
        clerk.type(owed + "\n");
        clerk.clickCell("Grid1", undated, dateColumn);
        // Blanking a date that was blank before is no change, and no message appears.
        clerk.type("\b\n");
        EXPECT_EQ(clerk.tip(), "");
        clerk.alt('X');
        EXPECT_EQ(clerk.window(), "mainform");
        EXPECT_EQ(support::rowsOf(onDisk().charges, {charge::plate, charge::date, charge::owed}),
                  QStringList({"B-1|2026.12.04|", "A-2|" + date + "|2000", "A-1|2026.12.03|500",
                               "--------|2026.12.02|", "A-1||" + owed}));
    }
}

// k01 would take the bill out of K01's account; cents would be stored as whole yuan.
TEST_F(ChargeLists, ACompanyCellTakesCapitalsAndAnAmountCellRefusesCents)
{
    clerk.click("cmd_c3");
    clerk.clickCell("Grid1", 0, 1);
    clerk.type("k01");
    clerk.clickCell("Grid1", 0, owedColumn);
    clerk.type("1500.50");
    clerk.clickCell("Grid1", 1, owedColumn);
    EXPECT_FALSE(clerk.tip().isEmpty());
    // A-1 is in the top row but was the third charge added: the click on row 1 did not leave it.
    EXPECT_EQ(clerk.text("txt_ac2"), "3") << "still on the row";
    // Takes ".50" off the end of the text and leaves 1500, which is accepted.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace})
        clerk.press(key);
    clerk.clickCell("Grid1", 1, owedColumn);
    clerk.alt('X');
    EXPECT_EQ(support::rowsOf(onDisk().charges, {charge::plate, charge::companyCode, charge::owed}),
              QStringList({"B-1||", "A-2|T01|2000", "A-1|K01|1500", "--------|T01|"}));
}

TEST_F(ChargeLists, ARowThatCannotBeReadIsShownSoAndNamedInsteadOfTheTotals)
{
    // Damages the second charge, A-2's bill, on the disk; the lists are then opened on tables read
    // afresh from there.
    spoil("carwkwk.dbf", tables.charges, 2, charge::owed, "5X0@0"); // A-2 of T01
    TableSet &books = onDisk();
    const QString title = forms::texts::unreadableValue.title;
    const auto opened = [&](const std::function<void(QWidget *)> &exec) {
        open(exec);
        clerk.acknowledge(title, "carwkwk.dbf：第 2 筆資料的欄位 insm 存的是「5X0@0」");
        // All six boxes stay blank: a sum that left out the unreadable amount would look like a
        // true one.
        EXPECT_EQ(shown({"txt3", "txt5", "txt2", "txt6", "txt7", "txt4"}), "|||||");
        EXPECT_THAT(clerk.rows("Grid1", {plateColumn, owedColumn}), testing::Contains("A-2|無法讀取：5X0@0"));
    };
    opened([&](QWidget *parent) { accounting::AllChargesList(parent, books).exec(); });
    clerk.alt('X');
    opened([&](QWidget *parent) {
        accounting::AccountList(parent, books, rules::Account::of(books.vehicles.record(1))).exec();
    });
    EXPECT_FALSE(clerk.isShown("lbl_c1"));
    // Row 0 is A-2, the earliest by date. Typing an amount over the unreadable one repairs the
    // record once Down stores the row.
    clerk.clickCell("Grid1", 0, owedColumn);
    clerk.type("2000");
    clerk.press(Qt::Key_Down);
    clerk.alt('X');

    open([&](QWidget *parent) { accounting::AllChargesList(parent, books).exec(); });
    // The totals are back: 2000 + 500 - 300 - 700.
    EXPECT_EQ(clerk.text("txt4"), "1,500");
    clerk.alt('X');
}

} // namespace
