/*
 * Checks the printed lists: the journal, the charge lists and the history of a vehicle. Tests fill
 * the tables, build a report, print it to a PDF and search its text, so expected rows and totals
 * are written as they read on paper. The helpers first and last bound the period, which is the
 * year 2026. Later tests spoil a value on disk to see the list refused, and compare the state of
 * the tables before and after the reports are built.
 */
#include "reports/report_test.h"
#include "store/error.h"
#include "tables/charge.h"
#include "tables/journal.h"

using namespace tables;
using reports::Amounts;
using support::addRecord;
using testing::AllOf;
using testing::Each;
using testing::Not;

namespace {

class ListTest : public ReportTest
{
protected:
    // The four charges are stored out of date order and listed by date. OTHER has neither the code
    // K01 nor a date in 2026, so it must stay out of both kinds of list; its 50,000 would show in
    // the totals. The row of dashes holds a payment and no debt.
    void addCharges()
    {
        const auto add = [this](const char *plate, const char *code, const char *day,
                                std::vector<support::Cell> cells) {
            // The cells arrive by value, so the three common ones can be appended to this copy.
            cells.insert(cells.end(),
                         {{charge::plate, plate}, {charge::companyCode, code}, {charge::date, day}});
            addRecord(tables.charges, cells);
        };
        add("ABC-1234", "K01", "2026.03.05",
            {{charge::total, "9000"}, {charge::received, "1000"}, {charge::owed, "8000"}});
        add("OTHER", "", "2025.02.01", {{charge::owed, "50000"}});
        add("--------", "K01", "2026.04.01",
            {{charge::payment, "3000"}, {charge::paymentAllowance, "200"}, {charge::paymentTax, "150"}});
        add("DEF-5678", "K01", "2026.01.20", {{charge::owed, "1500"}, {charge::invoice, "XY12345678"}});
        // The mark falls on the current record, which is the one added last, DEF-5678. Adding a
        // charge after it would move the mark.
        tables.charges.setMarked(true);
        tables.charges.setOrder(charge::byDate);
    }
};

// 151 rows are enough to fill more than three pages, so page breaks, repeated headings and page
// numbers are really put to the test.
TEST_F(ListTest, ALongJournalHasEveryRowOnceAndWhole)
{
    addJournalEntries(151);
    const reports::Report report = reports::journalList(tables, first, last);
    EXPECT_EQ(report.name, "print_amt");

    const Pdf pdf = printed(report);
    EXPECT_EQ(pdf.millimetres, QSize(210, 297));
    EXPECT_TRUE(report.paper.paintRect().adjusted(-1, -1, 1, 1).contains(pdf.inked));
    ASSERT_GT(pdf.pages.size(), 3);
    // The N on both sides keeps the numbers apart: N1N is not found within N15N or N151N.
    for (int number = 1; number <= 151; ++number)
        EXPECT_EQ(pdf.text.count(QString("N%1N").arg(number)), 1) << number;
    int number = 0;
    for (const QString &page : pdf.pages) {
        EXPECT_THAT(page, Says("永順汽車保養廠"));
        EXPECT_THAT(page, Says("2026.01.01 至 2026.12.31"));
        EXPECT_THAT(page, Says("收支日期 代號 摘要 備註 收入 支出"));
        EXPECT_THAT(page, Says(QString("第 %1 頁，共 %2 頁").arg(++number).arg(pdf.pages.size())));
        // A row's code ends in 001 and its last note is END, so unequal counts on a page mean that
        // a row began on one page and ended on another.
        EXPECT_EQ(page.count("END"), page.count("001 ")) << "a row is split on page " << number;
    }
    // Odd entries bring in 1,500 and even ones cost 400: 76 x 1,500 = 114,000 and 75 x 400 =
    // 30,000, which leaves 84,000.
    EXPECT_THAT(pdf.pages.last(), Says(" 151 筆 114,000 30,000 84,000 "));
}

TEST_F(ListTest, ChargeListsFollowTheSelectionAndItsOrder)
{
    addCharges();
    addRecord(tables.vehicles, {{vehicle::plate, "ABC-1234"}, {vehicle::owner, "陳美玲"}});
    // A named object, so that it lives until the end of the test and is still in force while both
    // reports are built.
    const store::Selection account(tables.charges, store::equals(charge::companyCode, "K01"));

    // The two file names get their dates from different places: the account takes the first and
    // last date among its rows, the list of all charges takes the period asked for.
    for (const auto &[report, name, subject, fileName] :
         {std::tuple{reports::chargeAccount(tables, "ABC-1234", "K01"), "print_d",
                     "車號 ABC-1234 車主 陳美玲 同公司編號 K01",
                     "欠帳清單 ABC-1234 K01 2026-01-20 至 2026-04-01"},
          {reports::chargeList(tables, first, last), "print_cb", "2026.01.01 至 2026.12.31",
           "全部欠帳清單 2026-01-01 至 2026-12-31"}}) {
        EXPECT_EQ(report.name, name);
        EXPECT_EQ(report.fileName, fileName);
        const Pdf pdf = printed(report);
        EXPECT_EQ(pdf.millimetres, QSize(297, 210));
        EXPECT_THAT(pdf.text, Says(subject));
        // The marked row is printed with its sign and still counts: the debts are 8,000 + 1,500 =
        // 9,500, in 2 rows, beside 1 payment.
        EXPECT_THAT(pdf.text, Says(" 刪 K01 DEF-5678 2026.01.20 1,500 XY12345678 \n"
                                   " K01 ABC-1234 2026.03.05 9,000 1,000 8,000 \n"
                                   " K01 -------- 2026.04.01 3,000 200 150 \n"
                                   " 合計 9,000 0 0 0 1,000 9,500 3,000 200 150 \n"
                                   " 尚欠金額 2 筆 欠帳入金 1 筆 "));
        // 9,500 less the payment of 3,000 and its allowance of 200 leaves 6,300. The tax of 150 is
        // listed but does not enter into it.
        EXPECT_THAT(pdf.text, Says(" 9,500 3,000 200 6,300 "));
        EXPECT_THAT(pdf.text, Not(Says("OTHER")));
    }
}

// A row's discount is its total less the rounded charge: 10,738,148 - 9,127,426 = 1,610,722. Then
// 9,127,426 - 12,345 + 50,000 - 1,000,000 gives the 8,165,081 owed.
TEST_F(ListTest, EachRowOfAChargeListAddsUpOnItsOwn)
{
    // 85 % of 10,738,148 is 9,127,425.8, charged as 9,127,426.
    addRecord(tables.charges, {{charge::plate, "ABC-1234"},
                               {charge::date, "2026.03.05"},
                               {charge::total, "10738148"},
                               {charge::discountPercent, "85"},
                               {charge::allowance, "12345"},
                               {charge::addedTax, "50000"},
                               {charge::received, "1000000"},
                               {charge::owed, "8165081"}});
    // Half of 1,005 is 502.5, charged as 503, so the discount reads 502. The column total is the
    // sum of the rounded rows, 1,610,722 + 502 = 1,611,224.
    addRecord(tables.charges, {{charge::plate, "ABC-1234"},
                               {charge::date, "2026.04.05"},
                               {charge::total, "1005"},
                               {charge::discountPercent, "50"},
                               {charge::owed, "503"}});
    for (const reports::Report &report :
         {reports::chargeAccount(tables, "ABC-1234", ""), reports::chargeList(tables, first, last)}) {
        const Pdf pdf = printed(report);
        EXPECT_THAT(pdf.text,
                    Says(" ABC-1234 2026.03.05 10,738,148 85 1,610,722 12,345 50,000 1,000,000 8,165,081 "));
        EXPECT_THAT(pdf.text, Says(" ABC-1234 2026.04.05 1,005 50 502 503 \n"
                                   " 合計 10,739,153 1,611,224 12,345 50,000 1,000,000 8,165,584 0 0 0 \n"));
        EXPECT_TRUE(report.paper.paintRect().adjusted(-1, -1, 1, 1).contains(pdf.inked));
    }
}

TEST_F(ListTest, AMarkedRowIsPrintedAsMarkedAndCounted)
{
    addJournalEntries(3);
    // The mark goes to the current record, so the first entry has to be made current before it is
    // set.
    tables.journal.first();
    tables.journal.setMarked(true);
    const Pdf journal = printed(reports::journalList(tables, first, last));
    EXPECT_THAT(journal.text, Says(" 刪 收支日期 代號 摘要 備註 收入 支出 "));
    EXPECT_THAT(journal.text, Says(" 刪 2026.01.02 B001 工廠現入 N1N 現場買單車號 END 1,500 \n"
                                   " 2026.01.03 A001 零件 N2N "));
    // The marked entry is not left out of the sums: 3,000 is two incomes of 1,500, one of them
    // marked.
    EXPECT_THAT(journal.text, Says(" 3 筆 3,000 400 2,600 "));

    addCharges();
    for (const reports::Report &report :
         {reports::chargeAccount(tables, "ABC-1234", "K01"), reports::chargeList(tables, first, last)}) {
        const Pdf pdf = printed(report);
        EXPECT_THAT(pdf.text, Says(" 刪 K01 DEF-5678 2026.01.20 1,500 XY12345678 "));
        EXPECT_EQ(pdf.text.count("刪"), 2) << "the head and the marked row";
    }
}

// Three orders of 24 lines do not fit on one page, so the heading must be repeated and an order
// that runs on must be announced as continued.
TEST_F(ListTest, AHistoryRunsOverPagesWithOrWithoutAmounts)
{
    for (const char *day : {"2026.09.01", "2025.01.01", "2026.03.01", "2026.06.01"})
        addOrder(tables.archivedOrders, 24, day);

    for (const Amounts amounts : {Amounts::Shown, Amounts::Hidden}) {
        const bool isShown = amounts == Amounts::Shown;
        // The numbers are record numbers in the order of adding: 3, 4 and 1 are March, June and
        // September 2026. Record 2, from 2025, is not asked for, so the period in the heading and
        // the file name starts in March.
        const reports::Report report = reports::vehicleHistory(tables, {3, 4, 1}, amounts);
        EXPECT_EQ(report.name, isShown ? "print_bb" : "print_bb_p2");
        EXPECT_EQ(report.fileName, isShown ? "維修記錄 ABC-1234 2026-03-01 至 2026-09-01"
                                           : "維修記錄 無金額 ABC-1234 2026-03-01 至 2026-09-01");

        const Pdf pdf = printed(report);
        EXPECT_EQ(pdf.millimetres, QSize(210, 297));
        EXPECT_THAT(pdf.pages,
                    Each(Says("車號 ABC-1234 車主 陳美玲 國瑞 ALTIS 日期 2026.03.01 至 2026.09.01")));
        EXPECT_THAT(pdf.pages.value(1), Says("2026.06.01 里程 86,420 公里 技師 林志豪、Z（續）"));
        // Three orders are listed, so a line appears three times, with or without its amounts.
        for (int n = 1; n <= 24; ++n)
            EXPECT_EQ(pdf.text.count(QString(" %1 零件%1號 2.5 個 ").arg(n)), 3) << n;
        // The last text holds the closing sums, three times the figures of one order: 3 x 10,005 =
        // 30,015 and 3 x 2,345 = 7,035. With amounts hidden, none of these may be found anywhere.
        for (const char *amount : {"1,200", "0.90", "2,700", "10,005", "7,000", "2,345",
                                   "筆 30,015 3,000 315 1,335 21,000 7,035 "})
            EXPECT_EQ(pdf.text.contains(amount), isShown) << amount;
        EXPECT_THAT(pdf.text, Not(Says("SECRET")));
    }
}

// This order has no allowance and no tax, so neither gets a column or a sum. The debt is printed
// even at 0: 1,000 - 100 - 900.
TEST_F(ListTest, AHistoryClosesWithTheDeductionsThatAreNotZero)
{
    support::addRecord(tables.archivedOrders, {{order::total, "1000"},
                                               {order::discountPercent, "90"},
                                               {archived_order::discountAmount, "100"},
                                               {order::received, "900"}});
    EXPECT_THAT(printed(reports::vehicleHistory(tables, {1}, Amounts::Shown)).text,
                AllOf(Says(" 合計 1,000 折扣 90% 100 已收預收 900 尚欠款 0 \n"),
                      Says(" 維修金額合計 折扣合計 已收預收合計 買單時尚欠合計 "),
                      Says("筆 1,000 100 900 0 ")));
}

TEST_F(ListTest, AValueThatCannotBeReadIsNamedInsteadOfAList)
{
    addCharges();
    addJournalEntries(3);
    addOrder(tables.archivedOrders, 1);
    // The table and field tell spoil() which bytes to overwrite. The report takes its tables as an
    // argument because it has to read the spoilt files and not the fixture's own tables.
    struct Case {
        const char *file;
        store::Table &table;
        store::Field field;
        QByteArray bytes;
        std::function<void(const TableSet &)> report;
    };
    const Case cases[] = {
        {"day_amt.dbf", tables.journal, journal::income, "*********",
         [this](const TableSet &books) { reports::journalList(books, first, last); }},
        {"day_amt.dbf", tables.journal, journal::date, "2026x3q1",
         [this](const TableSet &books) { reports::journalList(books, first, last); }},
        {"carwkwk.dbf", tables.charges, charge::owed, "5X0@0",
         [this](const TableSet &books) { reports::chargeList(books, first, last); }},
        {"carwk2.dbf", tables.archivedOrders, order::total, "*********",
         [](const TableSet &books) { reports::vehicleHistory(books, {1}, Amounts::Shown); }},
    };
    for (const Case &spoilt : cases) {
        SCOPED_TRACE(spoilt.bytes.toStdString());
        // Returns the bytes that were there. They are put back at the end of the round, so that a
        // case meets its own bad value and not that of the case before.
        const QByteArray before = spoil(spoilt.file, spoilt.table, 1, spoilt.field, spoilt.bytes);
        TableSet &books = onDisk();
        for (store::Table *table : {&books.journal, &books.charges})
            table->setOrder(store::storedOrder);
        // The refusal must name the file and the record, since that is what is needed to find the
        // value. A report that returns normally is a failure here.
        try {
            spoilt.report(books);
            ADD_FAILURE() << "no refusal";
        } catch (const store::UnreadableValue &error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(spoilt.file + std::string("：第 1 筆")));
        }
        spoil(spoilt.file, spoilt.table, 1, spoilt.field, before);
    }
}

TEST_F(ListTest, ReportsLeaveTheTablesAsTheyAre)
{
    addCharges();
    addJournalEntries(3);
    tables.journal.setOrder(journal::byCodeAndDate);
    for (store::Table *orders : {&tables.openOrders, &tables.archivedOrders}) {
        addOrder(*orders, 1);
        addOrder(*orders, 2);
        orders->first();
        // Set but not stored, so both order tables have a change pending. A report that saved it
        // or dropped it would alter the state compared below.
        orders->set(order::remarks, "未存檔");
    }
    // Gathers what a report might disturb: the current record, the size, the pending change and
    // the order of six tables, together with the contents of the files.
    const auto state = [this] {
        QStringList texts;
        for (const store::Table *table : {&tables.openOrders, &tables.archivedOrders, &tables.charges,
                                          &tables.journal, &tables.mechanics, &tables.vehicles})
            texts << QString("%1 %2 %3 %4")
                         .arg(table->recordNumber())
                         .arg(table->size())
                         .arg(int(table->isPending()))
                         .arg(QLatin1StringView(table->order().name.data(),
                                                qsizetype(table->order().name.size())));
        return std::pair(texts, fileContents());
    };
    const auto before = state();

    reports::openOrderBill(tables);
    reports::archivedOrderBill(tables);
    reports::chargeAccount(tables, "ABC-1234", "K01");
    reports::chargeList(tables, first, last);
    reports::journalList(tables, first, last);
    reports::vehicleHistory(tables, {1, 2}, Amounts::Shown);
    EXPECT_TRUE(state() == before);
}

} // namespace
