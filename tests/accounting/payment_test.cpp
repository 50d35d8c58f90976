/*
 * Tests the payment of a customer's debt in the places it has to reach together: charge rows,
 * journal, open orders that carry the debt, and statistics. The tests put a debt on an account,
 * bring up the payment dialog, mostly with Alt+L from the account panel, type through its boxes
 * and read the files back. An account is the rows of one company code or, without a code, of one
 * plate. Paying the whole debt may clear the account and remove its rows; a refused or failed
 * payment must leave the files as they were.
 */
#include "accounting/account_panel_test.h"
#include "accounting/payment_dialog.h"
#include "accounting/texts.h"
#include "forms/texts.h"
#include "rules/account.h"
#include "rules/journal.h"
#include "rules/shop_floor.h"
#include "rules/statistics.h"
#include "rules/totals.h"
#include "tables/journal.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = accounting::texts;

namespace {

class PaymentEntry : public AccountPanelTest
{
protected:
    // The bill is on A-2 while the dialog opens for A-1: both belong to T01 and share one debt.
    void openOnDebtOf3000()
    {
        addCharge("A-2", "T01", "2026.12.01", "3000");
        openPanel();
        clerk.alt('L');
    }

    void checkIn(const QString &plate, const QString &price, const std::vector<Cell> &settlement = {})
    {
        store::Table &orders = tables.openOrders;
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(rules::checkIn(tables, plate, clock.today()), rules::CheckIn::Done);
        orders.set(order::line(1).name, "保養");
        orders.set(order::line(1).quantity, 1);
        orders.set(order::line(1).price, price.toInt());
        for (const Cell &cell : settlement)
            orders.setNumber(cell.field, cell.text.toInt());
        rules::saveOpenOrder(tables);
    }

    // Works on the current open order, so it has to follow checkIn() directly. What was not
    // received becomes debt: 5000 with 1000 received leaves 4000.
    void archiveOnAccount()
    {
        tables.openOrders.set(order::settlementMark, "-");
        tables.openOrders.set(order::payDate, clock.today());
        tables.openOrders.set(order::payMethod, "簽帳");
        ASSERT_EQ(rules::archiveOrder(tables, clock.today()), rules::Archiving::Done);
    }

    // What the files add up to.
    QString books()
    {
        TableSet &stored = onDisk();
        const rules::Period month{{2026, 12, 1}, {2026, 12, 26}};
        const rules::JournalStatistics cash = rules::journalStatistics(stored, month);
        const rules::BusinessStatistics business = rules::businessStatistics(stored, month);
        return QString(
                   "receivable %1, balance %2, B001 %3, B002 %4, B004 %5, turnover %6, owed %7, received %8")
            .arg(rules::accountFigures(stored, {"A-1", "T01"}).receivable().toString(),
                 rules::journalTotals(stored).balance().toString(), cash.byCode.at("B001").amount.toString(),
                 cash.byCode.at("B002").amount.toString(), cash.byCode.at("B004").amount.toString(),
                 business.total.toString(), business.owed.toString(), business.received.toString());
    }

    // The debt carried over, then the whole sum owed: 6500|7300 for an order with 800 of new work.
    QStringList openDebts()
    {
        return rowsOf(onDisk().openOrders, {open_order::previousDebt, open_order::totalOwed});
    }
};

TEST_F(PaymentEntry, TheMoneyAddsUpFromArchivingToClearing)
{
    // A-1 owes 5000 - 1000 = 4000. A-2 owes 90 percent of 3000 less 200, which is 2500. Together
    // that is 6500, while turnover counts the full 8000.
    checkIn("A-1", "5000", {{order::received, "1000"}});
    archiveOnAccount();
    checkIn("A-2", "3000", {{order::discountPercent, "90"}, {order::allowance, "200"}});
    archiveOnAccount();
    // This order stays open, so its 800 is in neither turnover nor receivable, but it carries the
    // debt of the whole company: 6500 + 800 = 7300.
    checkIn("A-2", "800");
    const QString business = ", turnover 8000, owed 6500, received 1000";
    EXPECT_EQ(books(), "receivable 6500, balance 1000, B001 1000, B002 0, B004 0" + business);
    EXPECT_EQ(openDebts(), QStringList{"6500|7300"});

    openPanel();
    clerk.alt('L');
    clerk.expectNothingClipped();
    EXPECT_EQ(clerk.text("txt_a15"), "大同貨運");
    EXPECT_EQ(clerk.text("txt3"), "2");
    // Amount, allowance, tax and invoice number. The first two lower the debt, 6500 - 2000 - 100 =
    // 4,400; the tax does not. A thousands separator and a leading blank are accepted.
    clerk.type("2,000\n100\n 105\nXY123\n");
    EXPECT_EQ(clerk.text("txt_a19"), "4,400");
    EXPECT_FALSE(clerk.isEnabled("cmd_ok"));
    clerk.type("支票\n\n");
    clerk.acknowledge(texts::paymentSaved);
    // The balance is 1000 + 2000 + 105 = 3105, tax included. Turnover, owed and received keep the
    // figures of the archived orders.
    EXPECT_EQ(books(), "receivable 4400, balance 3105, B001 1000, B002 2000, B004 105" + business);
    EXPECT_EQ(openDebts(), QStringList{"4400|5200"});
    EXPECT_EQ(rowsOf(onDisk().charges, {charge::plate, charge::companyCode, charge::paymentTax, charge::note})
                  .last(),
              R"(--------|T01|105|會計.欠帳入金.發票\\XY123\\支票)");

    clerk.alt('L');
    EXPECT_EQ(clerk.text("txt4"), "4,400");
    // This meets the debt exactly, so clearing is offered. Afterwards B002 holds 2000 + 4400 =
    // 6400, no charge row is left, and the open order owes only its own 800.
    clerk.type("4400\n\n\n\n\n");
    clerk.answer(texts::clearPaidAccount, Answer::Yes);
    clerk.acknowledge(texts::accountCleared);
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(books(), "receivable 0, balance 7505, B001 1000, B002 6400, B004 105" + business);
    EXPECT_EQ(openDebts(), QStringList{"|800"});
    EXPECT_EQ(charges(), QStringList());
    EXPECT_EQ(
        rowsOf(onDisk().journal, {journal::date, journal::text, journal::note}),
        QStringList(
            {R"(2026.12.26|工廠現入|現場.買單.車號A-1     日期2026.12.26發票\ \簽帳)",
             R"(2026.12.26|欠帳入金|會記.欠帳入金.車號A-1同公司\\T01發票\\XY123 \ \支票)",
             R"(2026.12.26|外加營稅|會記.欠帳入金.車號A-1同公司\\T01發票\\XY123\\外加營稅)",
             R"(2026.12.26|簽帳現入|會記.欠帳入金.車號A-1同公司\\T01發票\\ \ \簽帳入現金,支票日期,刷卡)"}));
}

TEST_F(PaymentEntry, WhatIsNoAmountIsNeverBookedAndCancelStillWorks)
{
    openOnDebtOf3000();
    const auto before = fileContents();
    clerk.alt('S');
    clerk.acknowledge(texts::methodFirst);
    EXPECT_EQ(clerk.focus(), "txt_a11");
    // Going through the boxes once with a valid amount gets past the question of the method, so
    // that the later refusals are about the amounts.
    clerk.type("100\n\n\n\n\n");
    // Each amount box meets letters, too many digits and a fraction. The 1 at the end makes it
    // valid again, so that the next refusal comes from the next box.
    for (const char *box : {"txt_a11", "txt_a18", "txt_a21"}) {
        clerk.fillIn(box, "12x");
        clerk.alt('S');
        clerk.acknowledge(texts::notAnAmount);
        EXPECT_EQ(clerk.focus(), box);
        clerk.fillIn(box, "99999999999999\n");
        clerk.acknowledge(texts::amountTooLarge);
        clerk.fillIn(box, "1000.50\n");
        clerk.acknowledge(texts::amountTooFine);
        EXPECT_EQ(clerk.focus(), box);
        clerk.fillIn(box, "1");
    }
    // Alt+X leaves the box too, so the message still appears, but it must not keep the dialog
    // open.
    clerk.type("?");
    clerk.alt('X');
    clerk.acknowledge(texts::notAnAmount);
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(fileContents(), before);
}

TEST_F(PaymentEntry, NothingIsBookedWithoutMoneyOrWithoutADate)
{
    openOnDebtOf3000();
    const auto before = fileContents();
    // A blank and a typed 0 are alike here, as long as allowance and tax are blank too.
    for (const char *typed : {"\n\n\n\n\n", "0\n\n\n\n\n"}) {
        clerk.fillIn("txt_a11", typed);
        clerk.acknowledge(texts::nothingPaid);
        EXPECT_EQ(clerk.focus(), "txt_a11");
        EXPECT_FALSE(clerk.isEnabled("cmd_ok"));
    }
    // Once the save is enabled, the amount is blanked after all.
    clerk.fillIn("txt_a11", "1000\n\n\n\n\n");
    EXPECT_EQ(clerk.focus(), "cmd_ok");
    clerk.fillIn("txt_a11", "\b");
    clerk.alt('S');
    clerk.acknowledge(texts::nothingPaid);
    EXPECT_EQ(clerk.focus(), "txt_a11");

    clerk.fillIn("txt_a11", "1000");
    clerk.fillIn("txt_a17", "\b\n");
    clerk.acknowledge(texts::noDate);
    EXPECT_EQ(clerk.focus(), "txt_a17");
    // The refusal on leaving the box is not enough: the save has to check the blank date again.
    clerk.alt('S');
    clerk.acknowledge(texts::noDate);
    EXPECT_EQ(fileContents(), before);

    // An allowance alone still lowers the debt.
    clerk.type("20261220");
    clerk.fillIn("txt_a11", "\b");
    clerk.fillIn("txt_a18", "200");
    clerk.alt('S');
    clerk.acknowledge(texts::paymentSaved);
    EXPECT_EQ(rowsOf(onDisk().charges, {charge::date, charge::payment, charge::paymentAllowance}),
              QStringList({"2026.12.01||", "2026.12.20||200"}));
}

// A payment row without a payment would count as one more bill, and a B002 line of 0 as one more entry; a tax
// typed without an amount is no payment at all.
TEST_F(PaymentEntry, ATaxAloneIsBookedAsItsJournalLine)
{
    openOnDebtOf3000();
    const auto before = fileContents();
    clerk.type("\n\n130\n\n\n");
    clerk.acknowledge(texts::nothingPaid);
    EXPECT_EQ(clerk.focus(), "txt_a11");
    EXPECT_EQ(fileContents(), before);

    // The typed 0 makes the difference: with it the tax of 130 goes through, as a B004 line and
    // without a charge row.
    clerk.type("0\n\n130\n\n\n");
    EXPECT_EQ(clerk.focus(), "cmd_ok");
    clerk.type("\n");
    clerk.acknowledge(texts::paymentSaved);
    EXPECT_EQ(charges(), QStringList{"A-2|3000|"});
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::code, journal::text, journal::income}),
              QStringList{"B004|外加營稅|130"});
}

TEST_F(PaymentEntry, AnAmountCalledAMistakeIsNeverSaved)
{
    openOnDebtOf3000();
    const auto before = fileContents();
    clerk.type("1000\n\n\n\n\n");
    EXPECT_EQ(clerk.focus(), "cmd_ok");
    clerk.fillIn("txt_a11", "40000\n");
    // Yes calls the amount a mistake. The save is disabled again, and Alt+S repeats the question
    // instead of taking the earlier answer as leave to book 40000 against 3000.
    clerk.answer(texts::paymentTooHigh, Answer::Yes);
    EXPECT_EQ(clerk.focus(), "txt_a11");
    EXPECT_EQ(clerk.text("txt_a12"), "有溢付款");
    EXPECT_FALSE(clerk.isEnabled("cmd_ok"));
    clerk.alt('S');
    clerk.answer(texts::paymentTooHigh, Answer::Yes);
    EXPECT_EQ(clerk.focus(), "txt_a11");

    // 100 alone is within the debt, but with an allowance of 3000 it comes to 3100, so the
    // question is now about the allowance.
    clerk.fillIn("txt_a11", "100");
    clerk.fillIn("txt_a18", "3000");
    clerk.alt('S');
    clerk.answer(texts::allowanceTooHigh, Answer::Yes);
    EXPECT_EQ(clerk.focus(), "txt_a18");
    EXPECT_TRUE(clerk.isShown("lbl_05"));
    EXPECT_FALSE(clerk.isEnabled("cmd_ok"));
    EXPECT_EQ(fileContents(), before);

    // A true overpayment is saved once the clerk says that it is one.
    clerk.fillIn("txt_a18", "0");
    clerk.fillIn("txt_a11", "3500\n");
    clerk.answer(texts::paymentTooHigh, Answer::No);
    EXPECT_TRUE(clerk.isEnabled("cmd_ok"));
    clerk.alt('S');
    // The allowance is 0, yet this question comes as well, since 3500 in all exceeds 3000. Both
    // need a No before anything is booked.
    clerk.answer(texts::allowanceTooHigh, Answer::No);
    clerk.acknowledge(texts::paymentSaved);
    EXPECT_EQ(charges(), QStringList({"A-2|3000|", "--------||3500"}));
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::code, journal::income, journal::note}).last(),
              R"(B002|3500|會記.欠帳入金.車號A-1同公司\\T01發票\\ \ \有溢付款)");
}

TEST_F(PaymentEntry, AFailedClearingOrSaveWritesNothingAndCanBeRepeated)
{
    openOnDebtOf3000();
    const auto before = fileContents();
    clerk.type("3000\n\n\n\n\n");
    // The journal is only one of the files that a clearing touches. When its write fails, the
    // charge rows must still be there.
    disk.failNextWriteTo("day_amt.dbf");
    clerk.answer(texts::clearPaidAccount, Answer::Yes);
    clerk.acknowledge(forms::texts::notStored);
    clerk.type("\n");
    // No books an ordinary payment and keeps the bills. The answer holds for the following
    // attempts, even after a failed write.
    clerk.answer(texts::clearPaidAccount, Answer::No);
    EXPECT_TRUE(clerk.isShown("lbl_04"));
    disk.failNextWriteTo("day_amt.dbf");
    clerk.type("\n");
    clerk.acknowledge(forms::texts::notStored);
    EXPECT_EQ(fileContents(), before);

    clerk.type("\n");
    clerk.acknowledge(texts::paymentSaved);
    EXPECT_EQ(charges(), QStringList({"A-2|3000|", "--------||3000"}));
    // One line after three failed or declined tries and one success: the failures left none
    // behind.
    EXPECT_EQ(onDisk().journal.count(), 1);
}

// B-1's open order holds an owed amount that cannot be read: the payment of T01 goes through all the same,
// and the order that cannot be brought up to date is named.
TEST_F(PaymentEntry, AnotherCustomersFigureThatCannotBeReadIsNamedAndStopsNoPayment)
{
    addCharge("A-2", "T01", "2026.12.01", "3000");
    addCharge("B-1", "", "2026.12.02", "700");
    // Comparing the C string with a QString compares the text, not the pointers.
    for (const char *plate : {"A-1", "B-1"})
        addRecord(tables.openOrders,
                  {{order::plate, plate}, {order::companyCode, plate == QString("A-1") ? "T01" : ""}});
    // Gives the orders their starting debts, 3000 for A-1 and 700 for B-1, before the field is
    // spoiled. The payment then brings the first to 2000.
    rules::updatePreviousDebts(tables);
    spoil("wkwk.dbf", tables.openOrders, 2, order::owed, "*****");
    TableSet &books = onDisk();
    open([&](QWidget *parent) {
        accounting::PaymentDialog(parent, books, books.vehicles.record(1), clock.today()).exec();
    });
    clerk.fillIn("txt_a11", "1000\n\n\n\n\n");
    clerk.alt('S');
    const forms::Message &left = forms::texts::debtsLeft;
    clerk.acknowledge(
        {left.icon, left.title, forms::lines({left.text, {}, "wkwk.dbf：第 2 筆資料的欄位 insm"})});
    clerk.acknowledge(texts::paymentSaved);
    EXPECT_EQ(rowsOf(onDisk().openOrders, {open_order::previousDebt}).first(), "2000");
    EXPECT_EQ(
        QString::fromStdString(std::string(onDisk().openOrders.record(2).bytes(open_order::previousDebt)))
            .trimmed(),
        "700")
        << "left as it was";
}

TEST_F(PaymentEntry, ClearingAnAccountLeavesTheRowsOfOthersThatWereMarked)
{
    addCharge("A-2", "T01", "2026.12.01", "3000");
    addCharge("B-1", "", "2026.12.02", "1800");
    support::addRecord(tables.openOrders, {{order::plate, "B-1"}, {open_order::previousDebt, "1800"}});
    openPanel();
    // Alt+V goes to B-1, and the click in column 0 of the browse marks its charge. If clearing T01
    // removed whatever is marked, the 1800 of B-1 would go too.
    clerk.alt('V');
    clerk.alt('B');
    clerk.clickCell("Grid1", 0, 0);
    clerk.alt('X');

    clerk.alt('F');
    clerk.alt('L');
    clerk.type("3000\n\n\n\n\n");
    clerk.answer(texts::clearPaidAccount, Answer::Yes);
    clerk.acknowledge(texts::accountCleared);
    EXPECT_EQ(charges(), QStringList{"*B-1|1800|"});
    EXPECT_EQ(openDebts(), QStringList{"1800|1800"});
}

TEST_F(PaymentEntry, ASettledAccountMayBeRemovedAndAnEmptyOneIsRefused)
{
    // 500 billed and 500 paid leave nothing owed, once for a company and once for a plate without
    // a code.
    for (const auto &[plate, code] : {std::pair{"A-2", "T01"}, {"B-1", ""}}) {
        addCharge(plate, code, "2026.12.01", "500");
        addCharge(plate, code, "2026.12.02", "0", "500");
    }
    addCharge("C-1", "", "2026.12.03", "70");
    openPanel();
    for (const auto &[move, wording] : {std::pair{'F', texts::ofCompany}, {'V', texts::ofPlate}}) {
        clerk.alt(move);
        clerk.alt('L');
        // No leaves the account as it is, so the dialog can ask again on the next visit. After Yes
        // no rows remain, and Alt+L only reports that there is no bill.
        clerk.answer(wording.removeSettled, Answer::No);
        EXPECT_TRUE(clerk.isShown("lbl_01"));
        clerk.alt('X');
        clerk.alt('L');
        clerk.answer(wording.removeSettled, Answer::Yes);
        clerk.acknowledge(wording.removed);
        clerk.alt('L');
        clerk.acknowledge(wording.noBill);
        EXPECT_EQ(clerk.window(), "mainform");
    }
    EXPECT_EQ(charges(), QStringList{"C-1|70|"});
}

} // namespace
