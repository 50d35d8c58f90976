/*
 * Checks how booking, clearing and correcting accounts change the charges, the journal and the
 * debt figures kept in the open orders. The fixture gives each test the same four bills and three
 * open orders; a test then calls a rule such as savePayment or clearAccount on the tables and
 * compares what it finds, largely through onDisk(), with figures worked out from those bills. An
 * account gathers rows by plate or by company code, so one payment can change several orders, and
 * two orders of one company can owe different sums. Record numbers in the tests follow the order
 * in which rows are added.
 */
#include "rules/payment.h"

#include "rules/shop_floor.h"
#include "rules/typed_amount.h"
#include "rules/upkeep.h"
#include "store/big5.h"
#include "store/error.h"
#include "support/books.h"
#include "support/memory_disk.h"
#include "tables/charge.h"
#include "tables/journal.h"

using namespace rules;
using namespace support;
using namespace tables;

namespace {

// Company T01 has the cars A-1 and A-2; A-1 also has a bill from before it joined. A-11 stands alone.
class Payments : public BooksTest
{
protected:
    // Account A-1/T01 matches the first three bills, 3000 + 2000 + 500 = 5500; A-2/T01 matches the
    // first two, 5000; A-11 matches the last, 700. Expected sums throughout the tests start from
    // these, so changing a bill here changes them too.
    Payments()
    {
        addBill("A-1", "T01", "3000");
        addBill("A-2", "T01", "2000");
        addBill("A-1", "", "500");
        addBill("A-11", "", "700");
        addOrder("A-1", "T01", "100");
        addOrder("A-11", "", "200");
        addOrder("A-2", "T01", "300");
        // Adding the orders moves the current record, so the tests start from a known one.
        tables.openOrders.first();
    }

    void addBill(const QString &plate, const QString &code, const QString &owed)
    {
        addRecord(tables.charges,
                  {{charge::plate, plate}, {charge::companyCode, code}, {charge::owed, owed}});
    }

    void addOrder(const QString &plate, const QString &code, const QString &owed)
    {
        // A previous debt of 9 agrees with no account, and the total owed starts blank. An order
        // that was recomputed therefore differs from one that was left alone.
        addRecord(tables.openOrders, {{order::plate, plate},
                                      {order::companyCode, code},
                                      {order::owed, owed},
                                      {open_order::previousDebt, "9"}});
    }

    // Puts both counts and the balance in one string, so that a mismatch shows all three figures
    // at once.
    static QString shown(const AccountFigures &figures)
    {
        return QString::asprintf("%d bills, %d payments: ", figures.billCount, figures.paymentCount)
               + figures.receivable().toString();
    }

    // One entry per open order, in the form debt|total. A debt of zero reads as blank, so an order
    // of 100 without earlier debt gives "|100".
    QStringList debts()
    {
        return rowsOf(onDisk().openOrders, {open_order::previousDebt, open_order::totalOwed});
    }
    // Each of these orders as a check-in would write it now.
    void expectAsCheckedIn(const std::vector<int> &orders, const char *after)
    {
        // Both sides come from the stored books: the account is computed afresh from the charges
        // and compared with the figures in the order. The numbers are record numbers counted from
        // 1, so callers must allow for orders that archiving has removed.
        TableSet &books = onDisk();
        for (const int number : orders) {
            const store::Record order = books.openOrders.record(number);
            const AccountFigures account = accountFigures(books, Account::of(order));
            EXPECT_EQ(order[open_order::previousBills], account.billCount) << after << ", order " << number;
            EXPECT_EQ(order[open_order::previousDebt], account.receivable()) << after << ", order " << number;
            EXPECT_EQ(order[open_order::totalOwed], order[order::owed] + account.receivable())
                << after << ", order " << number;
        }
    }

    QStringList journalRows() { return rowsOf(onDisk().journal, journal::layout().fields); }
    QString lastCharge()
    {
        using namespace charge;
        // Needs at least one charge row, because last() may not be called on an empty list.
        return rowsOf(onDisk().charges, {plate, companyCode, owner, date, entered, owed, payment,
                                         paymentAllowance, paymentTax, invoice, note})
            .last();
    }

    const Account company{"A-1", "T01"};
    const Account single{"A-11", ""};
    // Takes 1000 + 100 = 1100 off a debt; the tax of 50 goes to the journal and leaves the debt
    // alone. The blanks around the method and the invoice must not reach the booked texts.
    const Payment part{.date = {2026, 12, 20},
                       .amount = 1000,
                       .allowance = 100,
                       .tax = 50,
                       .method = "支票 ",
                       .invoice = " XY123 "};
};

TEST_F(Payments, AnAccountHoldsTheRowsOfItsPlateAndOfItsCompany)
{
    // A row with a payment counts as a payment. The next one has an allowance alone and counts as
    // a bill, though its 300 still lowers the balance: A-11 comes to 2 bills and 700 - 300 = 400.
    addRecord(tables.charges, {{charge::companyCode, "T01"}, {charge::payment, "1000"}});
    addRecord(tables.charges, {{charge::plate, "A-11"}, {charge::paymentAllowance, "300"}});
    // A marked row still counts until it is packed, so the allowance stays in the figures below.
    tables.charges.setMarked(true);
    // A row with neither plate nor code belongs to no account, not even the empty one, but it is
    // in the overall count: 4 bills, the allowance row and this one make 6.
    addRecord(tables.charges, {});

    EXPECT_EQ(shown(accountFigures(tables, company)), "3 bills, 1 payments: 4500");
    // A code of blanks is no code, so the plate alone decides: 3000 + 500 = 3500, without A-2's
    // bill.
    EXPECT_EQ(shown(accountFigures(tables, {"A-1", "   "})), "2 bills, 0 payments: 3500");
    EXPECT_EQ(shown(accountFigures(tables, single)), "2 bills, 0 payments: 400");
    EXPECT_EQ(shown(accountFigures(tables, {})), "0 bills, 0 payments: 0");
    EXPECT_EQ(shown(allAccountFigures(tables)), "6 bills, 1 payments: 4900");
}

TEST_F(Payments, ACompanyPaysForAllItsCars)
{
    ASSERT_TRUE(savePayment(tables, company, part, clock.today()));

    // A company's payment row carries dashes in place of a plate. With a real plate it would also
    // count towards that car's own account.
    EXPECT_EQ(
        lastCharge(),
        R"(--------|T01|-------|2026.12.20|2026.12.26||1000|100|50|XY123|會計.欠帳入金.發票\\XY123\\支票)");
    // The amount and the tax are separate journal lines, B002 and B004, that share this middle
    // part. Both bear the date of the payment first and the day of entry later.
    const QString head = R"(||2026.12.26|會記.欠帳入金.車號A-1同公司\\T01發票\\XY123)";
    EXPECT_EQ(journalRows(), QStringList({"2026.12.20|B002|欠帳入金|1000" + head + R"( \ \支票)",
                                          "2026.12.20|B004|外加營稅|50" + head + R"(\\外加營稅)"}));
    // Each open order owes what its own account holds: A-2 does not owe A-1's bill from before it joined.
    EXPECT_EQ(debts(), QStringList({"4400|4500", "700|900", "3900|4200"}));
    // The payment also moves the current records: the open orders end on A-2 and the journal on
    // the line booked last.
    EXPECT_EQ(tables.openOrders[order::plate], "A-2");
    EXPECT_EQ(tables.journal[journal::code], "B004");
    EXPECT_EQ(shown(accountFigures(tables, company)), "3 bills, 1 payments: 4400");
}

TEST_F(Payments, TheDebtReachesTheAccountsOrdersWhateverAScreenHasSelected)
{
    {
        // The selection hides the company's two orders from the screen. Their debts must be
        // rewritten all the same, and the screen must still stand on the car it selected.
        const store::Selection otherCar(tables.openOrders, hasPlate("A-11"));
        ASSERT_TRUE(savePayment(tables, company, part, clock.today()));
        EXPECT_EQ(tables.openOrders[order::plate], "A-11");
    }
    EXPECT_EQ(debts(), QStringList({"4400|4500", "700|900", "3900|4200"}));
}

TEST_F(Payments, ASingleCarPaysUnderItsPlate)
{
    // The tax is not given here, so a single journal line follows. A-11 had 700 and pays 800,
    // which leaves a credit of -100 and, with the order's own 200, a total of 100.
    ASSERT_TRUE(savePayment(tables, single, {.date = clock.today(), .amount = 800}, clock.today()));

    EXPECT_EQ(lastCharge(), R"(A-11||-------|2026.12.26|2026.12.26||800||||會計.欠帳入金.發票\\\\)");
    EXPECT_EQ(
        journalRows(),
        QStringList{R"(2026.12.26|B002|欠帳入金|800||2026.12.26|會記.欠帳入金.車號A-11同公司\\發票\\ \ \)"});
    EXPECT_EQ(debts(), QStringList({"5500|5600", "-100|100", "5000|5300"}));

    // A code that begins with a blank is still a company's; and a tax of 0 is still booked.
    addBill("B-1", " X", "1000");
    // This adds two journal lines to the one above, 1 under B002 and 0 under B004, hence the 3
    // below. A tax left out and a tax of 0 are different things.
    ASSERT_TRUE(
        savePayment(tables, {"B-1", " X"}, {.date = clock.today(), .amount = 1, .tax = 0}, clock.today()));
    EXPECT_TRUE(lastCharge().startsWith("--------| X|"));
    EXPECT_EQ(shown(accountFigures(tables, {"B-1", " X"})), "1 bills, 1 payments: 999");
    EXPECT_EQ(journalRows().size(), 3);
}

TEST_F(Payments, NothingIsBookedWithoutADateOrWithoutMoney)
{
    const auto before = fileContents();
    // A tax other than 0 is enough without an amount, unless the amount is flagged as blank. An
    // allowance alone or a negative amount is accepted too.
    const std::pair<Payment, PaymentFault> cases[] = {
        {{.amount = 1000}, PaymentFault::NoDate},
        {{.date = part.date}, PaymentFault::NothingPaid},
        {{.date = part.date, .tax = 50, .isAmountBlank = true}, PaymentFault::NothingPaid},
        {{.date = part.date, .tax = 0}, PaymentFault::NothingPaid},
        {{.date = part.date, .tax = 50}, PaymentFault::None},
        {{.date = part.date, .allowance = 100}, PaymentFault::None},
        {{.date = part.date, .amount = -200}, PaymentFault::None}};
    for (const auto &[payment, fault] : cases) {
        EXPECT_EQ(faultOf(payment), fault) << payment.amount.toString().toStdString();
        if (fault == PaymentFault::None)
            continue;
        // Both ways of booking must refuse by returning false, before anything is written; the
        // byte comparison after the loop covers them together.
        EXPECT_FALSE(savePayment(tables, company, payment, clock.today()));
        EXPECT_FALSE(clearAccount(tables, company, payment, clock.today()));
    }
    EXPECT_EQ(fileContents(), before);
}

// A payment row without a payment would count as one more bill, and a B002 line of 0 as one more entry.
TEST_F(Payments, ATaxAloneIsBookedAsItsJournalLineAndNothingElse)
{
    const QStringList charges = rowsOf(onDisk().charges, {charge::plate, charge::owed});
    ASSERT_TRUE(
        savePayment(tables, company, {.date = part.date, .tax = 130, .invoice = "XY1"}, clock.today()));
    EXPECT_EQ(
        journalRows(),
        QStringList{
            R"(2026.12.20|B004|外加營稅|130||2026.12.26|會記.欠帳入金.車號A-1同公司\\T01發票\\XY1\\外加營稅)"});
    EXPECT_EQ(rowsOf(onDisk().charges, {charge::plate, charge::owed}), charges);
    // No charge row changed, so the orders are not recomputed and keep the 9 from the fixture.
    EXPECT_EQ(debts(), QStringList({"9|", "9|", "9|"})) << "as they were";
    EXPECT_EQ(tables.journal[journal::code], "B004");
}

TEST_F(Payments, ClearingBooksTheMoneyAndRemovesTheAccountAlone)
{
    addBill("MARKED", "", "1");
    tables.charges.setMarked(true);
    // 1000 + 100 does not cover the 5500 owed, so the account is not cleared. The next call pays
    // 5400 + 100, exactly the debt.
    EXPECT_FALSE(clearAccount(tables, company, part, clock.today()));
    EXPECT_TRUE(clearAccount(tables, company, {.date = clock.today(), .amount = 5400, .allowance = 100},
                             clock.today()));

    // A row marked elsewhere waits for a pack of its own.
    EXPECT_EQ(rowsOf(onDisk().charges, {charge::plate}), QStringList({"A-11", "*MARKED"}));
    // The allowance settles debt but is no income, so the journal gets 5400 and not 5500.
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::code, journal::text, journal::income}),
              QStringList{"B002|簽帳現入|5400"});
    EXPECT_EQ(debts(), QStringList({"|100", "700|900", "|300"}));
}

TEST_F(Payments, AnOverpaymentIsQuestionedAndAnAmountCalledAMistakeStandsUntilItChanges)
{
    PaymentEntry entry(company, accountFigures(tables, company));
    // Each case holds a payment, whether it overpays, and what is left of 5500. An allowance
    // counts like money: 5000 + 600 leaves -100. A negative payment adds to the debt.
    const std::tuple<Payment, bool, qint64> cases[] = {{{.amount = 5000}, false, 500},
                                                       {{.amount = 5500}, false, 0},
                                                       {{.amount = 5000, .allowance = 600}, true, -100},
                                                       {{.amount = -100}, false, 5600}};
    EXPECT_FALSE(entry.wasOverpaid());
    for (const auto &[payment, isOverpaid, remaining] : cases) {
        EXPECT_EQ(entry.amountLeft(payment), isOverpaid) << remaining;
        EXPECT_EQ(entry.remainingDebt(), remaining);
    }
    // The last case left 5600 to pay, yet the answer is still true: one overpayment along the way
    // is remembered.
    EXPECT_TRUE(entry.wasOverpaid());

    const Payment tooMuch{.amount = 40000};
    ASSERT_TRUE(entry.amountLeft(tooMuch));
    entry.answerMistake(tooMuch, true);
    // Amount and allowance decide whether it is still the same mistake; a new date or method does
    // not withdraw the answer, while a change of 1 in the allowance does.
    EXPECT_TRUE(entry.isCalledMistake({.date = part.date, .amount = 40000, .method = "現金"}));
    EXPECT_FALSE(entry.isCalledMistake({.amount = 4000}));
    EXPECT_FALSE(entry.isCalledMistake({.amount = 40000, .allowance = 1}));
    entry.answerMistake(tooMuch, false);
    EXPECT_FALSE(entry.isCalledMistake(tooMuch));

    // Overpaid before anything is typed: a company's account says so at once, a single car's does not.
    addRecord(tables.charges, {{charge::companyCode, "T01"}, {charge::payment, "9000"}});
    addRecord(tables.charges, {{charge::plate, "A-11"}, {charge::payment, "900"}});
    // The company stands at 5500 - 9000 = -3500 and the single car at 700 - 900 = -200, so the
    // different answers come from the kind of account and not from the sign.
    EXPECT_TRUE(PaymentEntry(company, accountFigures(tables, company)).wasOverpaid());
    EXPECT_FALSE(PaymentEntry(single, accountFigures(tables, single)).wasOverpaid());
}

TEST_F(Payments, EveryChangeToAnAccountBringsTheDebtOfItsOpenOrdersUpToDate)
{
    // Archiving A-2's order turns its 300 into a bill of T01, which raises A-1's debt from 5500 to
    // 5800.
    tables.openOrders.goTo(3);
    tables.openOrders.set(order::settlementMark, "-");
    tables.openOrders.set(order::payDate, clock.today());
    ASSERT_EQ(archiveOrder(tables, clock.today()), Archiving::Done);
    EXPECT_EQ(debts(), QStringList({"5800|5900", "700|900"}));

    tables.charges.goTo(4);
    tables.charges.set(charge::owed, 500);
    tables.charges.store();
    // Storing a charge directly does not touch the orders, so the debts have to be updated by a
    // separate call.
    updatePreviousDebts(tables);
    EXPECT_EQ(debts(), QStringList({"5800|5900", "500|700"}));
    EXPECT_EQ(tables.openOrders.recordNumber(), 2) << "stays on the order that it was on";

    // Row 3 is A-1's bill of 500 without a code. Rebuilding drops the marked row and recomputes
    // the debts as well, so 5800 becomes 5300.
    tables.charges.goTo(3);
    tables.charges.setMarked(true);
    rebuildAll(tables);
    EXPECT_EQ(debts(), QStringList({"5300|5400", "500|700"}));

    removeAccount(tables, single);
    EXPECT_EQ(debts(), QStringList({"5300|5400", "|200"}));
    EXPECT_EQ(shown(allAccountFigures(onDisk())), "3 bills, 0 payments: 5300");

    // Whatever the mix of plates and codes, each owes exactly what its account holds.
    addBill("A-11", "T01", "40");
    addBill("--------", "T02", "7");
    addRecord(tables.charges,
              {{charge::plate, "A-1"}, {charge::companyCode, "T01"}, {charge::payment, "300"}});
    addOrder("A-1", "", "0");
    addOrder("", "T01", "0");
    addOrder("", "", "0");
    updatePreviousDebts(tables);
    // T01 now holds 5300 + 40 - 300 = 5040. The order for A-1 without a code gets its plate's rows
    // alone, 3000 - 300 = 2700, and A-11 gets the 40 that was billed under T01. The 7 of T02
    // reaches no order.
    EXPECT_EQ(debts(), QStringList({"5040|5140", "40|240", "2700|2700", "5040|5040", "|"}));
    tables.openOrders.forEach([&](const store::Record &order) {
        EXPECT_EQ(order[open_order::previousDebt], accountFigures(tables, Account::of(order)).receivable());
    });
}

// As a check-in writes them: the bills of the account, its receivable, and the total owed that follows.
TEST_F(Payments, EachChangeToAnAccountWritesTheBillsTheDebtAndTheTotalOwedOfAnOpenOrderTogether)
{
    tables.openOrders.goTo(3);
    tables.openOrders.set(order::settlementMark, "-");
    tables.openOrders.set(order::payDate, clock.today());
    ASSERT_EQ(archiveOrder(tables, clock.today()), Archiving::Done);
    // The archived order was the third, so records 1 and 2 are still A-1 and A-11.
    expectAsCheckedIn({1, 2}, "archiving");
    ASSERT_TRUE(savePayment(tables, company, {.date = clock.today(), .amount = 100}, clock.today()));
    expectAsCheckedIn({1, 2}, "a payment");
    ASSERT_TRUE(clearAccount(tables, single, {.date = clock.today(), .amount = 700}, clock.today()));
    expectAsCheckedIn({1, 2}, "a clearing");
    // Archiving made a fourth bill and 5800; the payment of 100 lowers the debt to 5700 without
    // adding to the bills. Clearing A-11 blanks both of its figures.
    EXPECT_EQ(
        rowsOf(onDisk().openOrders, {order::plate, open_order::previousBills, open_order::previousDebt}),
        QStringList({"A-1|4|5700", "A-11||"}));
}

// Another customer's damaged order or bill stops nobody else's payment: it is left as it was, and named once.
TEST_F(Payments, AFigureThatCannotBeReadLeavesOnlyTheOrdersThatWouldComputeWithIt)
{
    addBill("B-1", "", "400");
    addOrder("B-1", "", "0");
    addOrder("C-1", "", "0");
    spoil("carwkwk.dbf", tables.charges, 5, charge::owed, "*****");
    spoil("wkwk.dbf", tables.openOrders, 2, open_order::previousDebt, "*****"); // about to be written over
    spoil("wkwk.dbf", tables.openOrders, 5, order::owed, "*****");
    // Order 4 needs the damaged bill and order 5 its own damaged amount, so these two are named.
    // The previous debt damaged in order 2 is not, because it is overwritten without entering a
    // sum.
    QStringList left = {
        "carwkwk.dbf：第 5 筆資料的欄位 insm 存的是「*****」，不是可以讀的數字。",
        "wkwk.dbf：第 5 筆資料的欄位 insm 存的是「*****」，不是可以讀的數字。",
    };
    // Compares raw bytes, since reading a damaged field as a number would fail.
    const auto leftOrders = [this] {
        QByteArray stored;
        for (const int number : {4, 5}) {
            for (const store::Field &field :
                 {open_order::previousBills, open_order::previousDebt, open_order::totalOwed, order::owed})
                stored += onDisk().openOrders.record(number).bytes(field);
        }
        return stored;
    };
    const QByteArray untouched = leftOrders();

    QStringList named;
    ASSERT_TRUE(savePayment(onDisk(), company, part, clock.today(), &named));
    EXPECT_EQ(named, left);
    expectAsCheckedIn({1, 2, 3}, "a payment");
    EXPECT_EQ(leftOrders(), untouched);

    named.clear();
    removeAccount(onDisk(), single, &named);
    // Removing the row before it moves the damaged bill from 5 to 4, and the message must give the
    // current number.
    left[0].replace("第 5 筆", "第 4 筆"); // A-11's bill is gone
    EXPECT_EQ(named, left) << "once each, on every change";
    expectAsCheckedIn({1, 2, 3}, "a clearing");
}

// A charge row corrected by hand and the debts that follow from it are one commit, wherever a kill cuts it
// off.
TEST_F(Payments, ACorrectionOfChargesKeepsTheDebtsInStepWhereverItIsCutOff)
{
    // The orders must agree with the charges before the first cut, because the placeholder 9 would
    // fail the comparison at any point where nothing had been written yet.
    updatePreviousDebts(tables);
    tables.charges.goTo(4);
    tables.charges.setMarked(true);
    tables.charges.store();
    const support::Files start = fileContents();
    const std::function<void(TableSet &)> corrections[] = {
        [](TableSet &books) {
            books.charges.goTo(1);
            books.charges.set(charge::owed, 1000);
            storeCharge(books);
        },
        [](TableSet &books) { packCharges(books); },
    };
    for (const auto &correct : corrections) {
        // Each round lets the disk get one step further before it fails, and the first round
        // without a failure ends the loop. HasFailure() stops it early, so one broken point is not
        // reported again for each later one.
        for (int passes = 0; !HasFailure(); ++passes) {
            // Each round starts from the same files, so no round builds on what an earlier one
            // left.
            support::MemoryDisk disk(start);
            {
                store::Database database(disk);
                TableSet books = TableSet::open(database);
                disk.failAfter(passes);
                support::errorOf([&] { correct(books); });
                disk.repair();
            }
            support::MemoryDisk killed = disk.afterKill();
            store::Database database(killed);
            TableSet books = TableSet::open(database);
            // Compares orders with charges instead of with fixed sums, because a cut may leave the
            // old state or the new one; a mixture of the two is what must not occur.
            books.openOrders.forEach([&](const store::Record &order) {
                const AccountFigures account = accountFigures(books, Account::of(order));
                EXPECT_EQ(order[open_order::previousBills], account.billCount) << passes;
                EXPECT_EQ(order[open_order::previousDebt], account.receivable()) << passes;
            });
            if (!disk.hasFailed())
                break;
        }
    }
}

TEST_F(Payments, KeepApartCompanyCodesThatDifferOnlyInHalfACharacter)
{
    // Both codes share a whole character and end in the first byte of another. If decoding lost
    // that lone byte they would become one company, and C-1's 900 would be added to the 4500
    // below.
    const QString tatung = store::big5::decode("\xA4\x6A\xA6");
    const QString tahua = store::big5::decode("\xA4\x6A\xB5");
    addBill("B-1", tatung, "2500");
    addBill("B-2", tatung, "2000");
    addBill("C-1", tahua, "900");
    addRecord(tables.vehicles, {{vehicle::plate, "B-1"}, {vehicle::companyCode, tatung}});

    ASSERT_EQ(checkIn(tables, "B-1", clock.today()), CheckIn::Done);
    const store::Record order = tables.openOrders.record(4);
    // The half character must come back from text to the same byte, or the order would no longer
    // match its company's bills.
    EXPECT_EQ(order.bytes(order::companyCode), "\xA4\x6A\xA6");
    EXPECT_EQ(order[open_order::previousDebt], 4500);

    ASSERT_TRUE(savePayment(tables, Account::of(order), part, clock.today()));
    EXPECT_EQ(shown(accountFigures(onDisk(), {"B-2", tatung})), "2 bills, 1 payments: 3400");
    EXPECT_EQ(shown(accountFigures(onDisk(), {"C-1", tahua})), "1 bills, 0 payments: 900");
}

TEST_F(Payments, AFailureChangesNothing)
{
    const auto before = fileContents();
    for (const char *file : {"wkwk.dbf", "carwkwk.dbf", "day_amt.dbf"}) {
        // Fails one file at a time, so that each of the three is once the one that breaks the
        // commit while the others must be undone with it.
        disk.failNextWriteTo(file);
        EXPECT_THROW((void)savePayment(tables, company, part, clock.today()), store::Error) << file;
        disk.failNextWriteTo(file);
        // Pays the whole 5500, because a part payment would be refused with false and never reach
        // the disk.
        EXPECT_THROW((void)clearAccount(tables, company, {.date = part.date, .amount = 5500}, clock.today()),
                     store::Error);
        EXPECT_EQ(fileContents(), before) << file;
    }
    // The tables in memory must be rolled back too, not just the files, or the next store would
    // bring the failed payment back.
    EXPECT_EQ(shown(accountFigures(tables, company)), "3 bills, 0 payments: 5500");
    EXPECT_EQ(tables.openOrders[open_order::previousDebt], 9);
    EXPECT_EQ(tables.journal.size(), 0);
}

TEST_F(Payments, AnAmountThatCannotBeReadStopsThePaymentAndWritesNothing)
{
    // Here the damaged bill is in the paying account itself, so its balance cannot be known and
    // the payment throws, whereas a stranger's damaged bill is passed over.
    spoil("carwkwk.dbf", tables.charges, 2, charge::owed, "5X0@0"); // of A-2, of the company
    TableSet &books = onDisk();
    const auto before = fileContents();
    const std::function<void()> refused[] = {
        [&] { accountFigures(books, company); },
        [&] { (void)savePayment(books, company, part, clock.today()); },
        [&] {
            (void)clearAccount(books, company, {.date = {2026, 12, 20}, .amount = 5500}, clock.today());
        },
    };
    for (const auto &action : refused)
        EXPECT_THROW(action(), store::UnreadableValue);
    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(shown(accountFigures(books, single)), "1 bills, 0 payments: 700");
}

TEST_F(Payments, AmountsAreReadWholeOrRefused)
{
    using enum TypedAmount::State;
    // Commas must separate groups of three, and a fraction is accepted if it is zero. Size is
    // judged before fineness: 99999999999 is good, but with .5 added it is too large, not too
    // fine. A refused text leaves the value 0.
    const std::tuple<const char *, TypedAmount::State, qint64> cases[] = {
        {"", Blank, 0},
        {"   ", Blank, 0},
        {"0", Good, 0},
        {" 1,000 ", Good, 1000},
        {"+12", Good, 12},
        {"-1,234,567", Good, -1234567},
        {"100.5", TooFine, 0},
        {"100.00", Good, 100},
        {"99999999999", Good, 99999999999},
        {"1,00", NotANumber, 0},
        {"1 000", NotANumber, 0},
        {"500元", NotANumber, 0},
        {"1e3", NotANumber, 0},
        {"-", NotANumber, 0},
        {".", NotANumber, 0},
        {"５", NotANumber, 0},
        {"99999999999.5", TooLarge, 0},
        {"1234567890123456789012", TooLarge, 0}};
    for (const auto &[text, state, value] : cases) {
        const TypedAmount amount = readAmount(tables, AmountKind::Payment, text);
        EXPECT_EQ(amount.state, state) << text;
        EXPECT_EQ(amount.value, value) << text;
    }
}

} // namespace
