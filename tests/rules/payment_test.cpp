#include "rules/payment.h"

#include "rules/shop_floor.h"
#include "rules/typed_amount.h"
#include "store/big5.h"
#include "store/error.h"
#include "support/books.h"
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
    Payments()
    {
        addBill("A-1", "T01", "3000");
        addBill("A-2", "T01", "2000");
        addBill("A-1", "", "500");
        addBill("A-11", "", "700");
        addOrder("A-1", "T01", "100");
        addOrder("A-11", "", "200");
        addOrder("A-2", "T01", "300");
        tables.openOrders.first();
    }

    void addBill(const QString &plate, const QString &code, const QString &owed)
    {
        addRecord(tables.charges,
                  {{charge::plate, plate}, {charge::companyCode, code}, {charge::owed, owed}});
    }

    void addOrder(const QString &plate, const QString &code, const QString &owed)
    {
        addRecord(tables.openOrders, {{order::plate, plate},
                                      {order::companyCode, code},
                                      {order::owed, owed},
                                      {open_order::previousDebt, "9"}});
    }

    static QString shown(const AccountFigures &figures)
    {
        return QString::asprintf("%d bills, %d payments: ", figures.billCount, figures.paymentCount)
               + figures.receivable().toString();
    }

    QStringList debts()
    {
        return rowsOf(onDisk().openOrders, {open_order::previousDebt, open_order::totalOwed});
    }
    QStringList journalRows() { return rowsOf(onDisk().journal, journal::layout().fields); }
    QString lastCharge()
    {
        using namespace charge;
        return rowsOf(onDisk().charges, {plate, companyCode, owner, date, entered, owed, payment,
                                         paymentAllowance, paymentTax, invoice, note})
            .last();
    }

    const Account company{"A-1", "T01"};
    const Account single{"A-11", ""};
    const Payment part{.date = {2026, 12, 20},
                       .amount = 1000,
                       .allowance = 100,
                       .tax = 50,
                       .method = "支票 ",
                       .invoice = " XY123 "};
};

TEST_F(Payments, AnAccountHoldsTheRowsOfItsPlateAndOfItsCompany)
{
    addRecord(tables.charges, {{charge::companyCode, "T01"}, {charge::payment, "1000"}});
    addRecord(tables.charges, {{charge::plate, "A-11"}, {charge::paymentAllowance, "300"}});
    tables.charges.setMarked(true);
    addRecord(tables.charges, {});

    EXPECT_EQ(shown(accountFigures(tables, company)), "3 bills, 1 payments: 4500");
    EXPECT_EQ(shown(accountFigures(tables, {"A-1", "   "})), "2 bills, 0 payments: 3500");
    EXPECT_EQ(shown(accountFigures(tables, single)), "2 bills, 0 payments: 400");
    EXPECT_EQ(shown(accountFigures(tables, {})), "0 bills, 0 payments: 0");
    EXPECT_EQ(shown(allAccountFigures(tables)), "6 bills, 1 payments: 4900");
}

TEST_F(Payments, ACompanyPaysForAllItsCars)
{
    savePayment(tables, company, part, clock.today());

    EXPECT_EQ(
        lastCharge(),
        R"(--------|T01|-------|2026.12.20|2026.12.26||1000|100|50|XY123|會計.欠帳入金.發票\\XY123\\支票)");
    const QString head = R"(||2026.12.26|會記.欠帳入金.車號A-1同公司\\T01發票\\XY123)";
    EXPECT_EQ(journalRows(), QStringList({"2026.12.20|B002|欠帳入金|1000" + head + R"( \ \支票)",
                                          "2026.12.20|B004|外加營稅|50" + head + R"(\\外加營稅)"}));
    EXPECT_EQ(debts(), QStringList({"4400|4500", "9|", "4400|4700"}));
    EXPECT_EQ(tables.openOrders[order::plate], "A-2");
    EXPECT_EQ(tables.journal[journal::code], "B004");
    EXPECT_EQ(shown(accountFigures(tables, company)), "3 bills, 1 payments: 4400");
}

TEST_F(Payments, ASingleCarPaysUnderItsPlate)
{
    savePayment(tables, single, {.amount = 800}, clock.today());

    EXPECT_EQ(lastCharge(), R"(A-11||-------||2026.12.26||800||||會計.欠帳入金.發票\\\\)");
    EXPECT_EQ(journalRows(),
              QStringList{R"(|B002|欠帳入金|800||2026.12.26|會記.欠帳入金.車號A-11同公司\\發票\\ \ \)"});
    EXPECT_EQ(debts(), QStringList({"9|", "-100|100", "9|"}));

    // So does one whose company code begins with a blank; and a tax of 0 is still booked.
    addBill("B-1", " X", "1000");
    savePayment(tables, {"A-11", " X"}, {.amount = 1, .tax = 0}, clock.today());
    EXPECT_TRUE(lastCharge().startsWith("A-11||"));
    EXPECT_EQ(debts(), QStringList({"9|", "899|1099", "9|"}));
    EXPECT_EQ(journalRows().size(), 3);
}

TEST_F(Payments, ClearingBooksTheMoneyAndRemovesTheAccount)
{
    addBill("MARKED", "", "1");
    tables.charges.setMarked(true);
    EXPECT_FALSE(clearAccount(tables, company, part, clock.today()));
    EXPECT_TRUE(clearAccount(tables, company, {.amount = 5400, .allowance = 100}, clock.today()));

    EXPECT_EQ(rowsOf(onDisk().charges, {charge::plate}), QStringList{"A-11"});
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::code, journal::text, journal::income}),
              QStringList{"B002|簽帳現入|5400"});
    EXPECT_EQ(debts(), QStringList({"|100", "9|", "|300"}));
}

TEST_F(Payments, KeepApartCompanyCodesThatDifferOnlyInHalfACharacter)
{
    const QString tatung = store::big5::decode("\xA4\x6A\xA6");
    const QString tahua = store::big5::decode("\xA4\x6A\xB5");
    addBill("B-1", tatung, "2500");
    addBill("B-2", tatung, "2000");
    addBill("C-1", tahua, "900");
    addRecord(tables.vehicles, {{vehicle::plate, "B-1"}, {vehicle::companyCode, tatung}});

    ASSERT_EQ(checkIn(tables, "B-1", clock.today()), CheckIn::Done);
    const store::Record order = tables.openOrders.record(4);
    EXPECT_EQ(order.bytes(order::companyCode), "\xA4\x6A\xA6");
    EXPECT_EQ(order[open_order::previousDebt], 4500);

    savePayment(tables, Account::of(order), part, clock.today());
    EXPECT_EQ(shown(accountFigures(onDisk(), {"B-2", tatung})), "2 bills, 1 payments: 3400");
    EXPECT_EQ(shown(accountFigures(onDisk(), {"C-1", tahua})), "1 bills, 0 payments: 900");
}

TEST_F(Payments, AFailureChangesNothing)
{
    const auto before = fileContents();
    for (const char *file : {"wkwk.dbf", "carwkwk.dbf", "day_amt.dbf"}) {
        disk.failNextWriteTo(file);
        EXPECT_THROW(savePayment(tables, company, part, clock.today()), store::Error) << file;
        disk.failNextWriteTo(file);
        EXPECT_THROW((void)clearAccount(tables, company, {.amount = 5500}, clock.today()), store::Error);
        EXPECT_EQ(fileContents(), before) << file;
    }
    EXPECT_EQ(shown(accountFigures(tables, company)), "3 bills, 0 payments: 5500");
    EXPECT_EQ(tables.openOrders[open_order::previousDebt], 9);
    EXPECT_EQ(tables.journal.size(), 0);
}

TEST_F(Payments, AmountsAreReadWholeOrRefused)
{
    using enum TypedAmount::State;
    const std::tuple<const char *, TypedAmount::State, qint64> cases[] = {
        {"", Blank, 0},
        {"   ", Blank, 0},
        {"0", Good, 0},
        {" 1,000 ", Good, 1000},
        {"+12", Good, 12},
        {"-1,234,567", Good, -1234567},
        {"100.5", Good, 101},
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
