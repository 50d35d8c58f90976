/*
 * Puts an order into the tables, builds its bill, prints that to a PDF and checks the text, the
 * paper size and the page count. The BillTest cases run once for each of twelve forms: open or
 * archived order, three print modes, 12 or 24 lines. The amounts are chosen so that rounding
 * matters, and a bill must both add up and agree with the stored figures. The tests on plain
 * ReportTest cover the choice of form, a rounding case and the refusals.
 */
#include "reports/report_test.h"
#include "rules/totals.h"
#include "tables/order.h"

using namespace tables;
using testing::Not;

namespace {

// The name serves three ends: it is the report name expected, the suffix of the test's name, and
// its prefix tells BillTest which table to use. The size defaults to A4 upright.
struct Form {
    const char *name;
    const char *mode;
    int lineCount;
    QSize millimetres{210, 297};
};

class BillTest : public ReportTest, public testing::WithParamInterface<Form>
{
protected:
    // Members with initializers are set before this body runs, so orders already refers to the
    // right table here.
    BillTest()
    {
        setPrintMode(GetParam().mode);
        addOrder(orders, GetParam().lineCount);
    }

    reports::Report bill() const
    {
        return (isOpen ? reports::openOrderBill(tables) : reports::archivedOrderBill(tables)).value();
    }

    // Must stay declared before orders, whose initializer reads it; members are initialized in the
    // order of their declaration.
    const bool isOpen = QString(GetParam().name).startsWith("Print_A");
    store::Table &orders = isOpen ? tables.openOrders : tables.archivedOrders;
};

INSTANTIATE_TEST_SUITE_P(Forms, BillTest,
                         testing::Values(Form{"Print_A_x", "1", 12}, Form{"Print_A_24_x", "1", 24},
                                         Form{"Print_A2", "2", 12}, Form{"Print_A2_24", "2", 24},
                                         Form{"Print_A3", "3", 12, {241, 140}},
                                         Form{"Print_A3_24", "3", 24, {241, 279}}, Form{"Print_C_x", "1", 12},
                                         Form{"Print_C_24_x", "1", 24}, Form{"Print_C2", "2", 12},
                                         Form{"Print_C2_24", "2", 24}, Form{"Print_C3", "3", 12, {241, 140}},
                                         Form{"Print_C3_24", "3", 24, {241, 279}}),
                         [](const auto &form) { return form.param.name; });

// The printed figures follow from one another: 9,005 less 105 plus 445 less 7,000 received leaves
// 2,345 owed. Twelve lines of 2,700 would come to 32,400, so the 10,005 has to be the stored total
// and not a sum made while printing. The <b> tags must come out as plain characters.
TEST_P(BillTest, ShowsTheOrderOnItsPaper)
{
    if (isOpen)
        orders.set(open_order::previousDebt, 1200);
    const reports::Report report = bill();
    EXPECT_EQ(report.name, GetParam().name);

    const Pdf pdf = printed(report);
    EXPECT_EQ(pdf.millimetres, GetParam().millimetres);
    EXPECT_EQ(pdf.pages.size(), 1);
    for (int n = 1; n <= GetParam().lineCount; ++n)
        EXPECT_THAT(pdf.text, Says(QString(" %1 零件%1號 2.5 個 1,200 0.90 2,700 ").arg(n)));
    // 90 % of 10,005 is charged as 9,005, so the discount must read 1,000 for the bill to add up.
    for (const char *words : {"永順汽車保養廠",
                              "維修明細單",
                              "文心路三段128號",
                              "04-23456789",
                              "0912-345678",
                              "ABC-1234",
                              "陳美玲",
                              "國瑞 ALTIS",
                              "2026.12.24",
                              "86,420 公里",
                              "林志豪、Z",
                              "<b>下次換皮帶</b> & 水箱精",
                              "刷卡",
                              "XY12345678",
                              "合計 10,005 ",
                              "90% 1,000 ",
                              "現金折讓 105 ",
                              "營稅 445 ",
                              "已收或預收 7,000 ",
                              "本次尚欠款",
                              " 2,345 ",
                              "客戶簽名"})
        EXPECT_THAT(pdf.text, Says(words));
    // The earlier debt belongs to open orders alone: 2,345 + 1,200 = 3,545. An archived bill must
    // show neither line.
    EXPECT_EQ(pdf.text.contains("前帳欠款 1,200 "), isOpen);
    EXPECT_EQ(pdf.text.contains("總尚欠款 3,545 "), isOpen);
    EXPECT_THAT(pdf.text, Not(Says("SECRET")));
}

TEST_P(BillTest, PrintsTheFiguresThatTheBooksHold)
{
    // 1.5 x 333 is 499.5, stored and billed as 500; the others are 2,700 each.
    for (const int number : {1, 2}) {
        const order::Line line = order::line(number);
        orders.setText(line.quantity, "1.5");
        orders.set(line.price, 333);
        // A factor of 0 counts as no factor: the subtotal is 500 and not 0, and the printed line
        // leaves the factor out.
        orders.set(line.factor, 0);
    }
    if (isOpen)
        rules::saveOpenOrder(tables);
    else
        ASSERT_TRUE(rules::saveArchivedOrder(tables));
    const bool isLong = GetParam().lineCount == 24;
    const store::Table &stored = isOpen ? onDisk().openOrders : onDisk().archivedOrders;
    // With 24 lines, 2 x 500 + 22 x 2,700 = 60,400; 90 % is 54,360, less 105 plus 445 less 7,000
    // gives 47,700. With 12 lines, 28,000 leads through 25,200 to 18,540 in the same way.
    EXPECT_EQ(support::rowsOf(stored, {order::line(2).subtotal, order::total, order::owed}),
              QStringList(isLong ? "500|60400|47700" : "500|28000|18540"));
    if (!isOpen) {
        // As an earlier program may have stored it, one yuan off what the other figures give.
        orders.set(archived_order::discountAmount, isLong ? 6041 : 2801);
        orders.store();
    }

    const Pdf pdf = printed(bill());
    for (const int number : {1, 2})
        EXPECT_THAT(pdf.text, Says(QString(" %1 零件%1號 1.5 個 333 500 ").arg(number)));
    EXPECT_THAT(pdf.text, Says(isLong ? "合計 60,400 " : "合計 28,000 "));
    // An archived bill prints the discount amount as stored, 6,041 here, although 60,400 less
    // 54,360 is 6,040. An open bill works it out.
    EXPECT_THAT(pdf.text, Says(isOpen ? (isLong ? "90% 6,040 " : "90% 2,800 ")
                                      : (isLong ? "90% 6,041 " : "90% 2,801 ")));
    EXPECT_THAT(pdf.text, Says(isLong ? " 47,700 " : " 18,540 "));
}

TEST_P(BillTest, HoldsTheWidestValuesWithinItsMargins)
{
    const QString name = QString("變速箱油封").repeated(5);
    const order::Line line = order::line(GetParam().lineCount);
    orders.set(line.name, name);
    orders.setText(line.quantity, "999.9");
    orders.set(line.price, 99'999);
    // 999.9 x 99,999 without the factor, set directly and not by a save, so the bill must print it
    // unchanged. The debt below is 24 times this, negative, and does not fit in 32 bits.
    orders.set(line.subtotal, 99'989'000);
    orders.set(order::owed, -2'399'736'000);
    orders.set(order::make, QString(70, u'W'));
    const reports::Report report = bill();

    const Pdf pdf = printed(report);
    EXPECT_EQ(pdf.pages.size(), 1);
    EXPECT_THAT(pdf.text, Says(name + " 999.9 個 99,999 0.90 99,989,000 "));
    EXPECT_THAT(pdf.text, Says(" -2,399,736,000 "));
    EXPECT_THAT(pdf.text, Says(QString(70, u'W')));
    // The frame is widened by one unit on each side, so ink that just touches the margin still
    // passes.
    EXPECT_TRUE(report.paper.paintRect().adjusted(-1, -1, 1, 1).contains(pdf.inked));
}

TEST_F(ReportTest, ALateLineIsBilledThoughLine13IsEmpty)
{
    addOrder(tables.openOrders, 2);
    tables.openOrders.set(order::line(20).subtotal, 777);
    const reports::Report report = reports::openOrderBill(tables).value();
    EXPECT_EQ(report.name, "Print_A_24_x");
    EXPECT_THAT(printed(report).text, Says(" 20 777 "));
}

// 0.5 x 201 is 100.5, stored as 101. Half of that is 50.5, charged as 51, so the discount must be
// the remainder, 50; rounded on its own it would be 51, and 51 + 51 is not 101.
TEST_F(ReportTest, ADiscountOnHalfAYuanStillAddsUp)
{
    const order::Line line = order::line(1);
    support::addRecord(tables.openOrders,
                       {{line.quantity, "0.5"}, {line.price, "201"}, {order::discountPercent, "50"}});
    rules::saveOpenOrder(tables);
    const Pdf pdf = printed(reports::openOrderBill(tables).value());
    for (const char *words : {"合計 101 ", "50% 50 ", "本次尚欠款 51 "})
        EXPECT_THAT(pdf.text, Says(words));
}

TEST_F(ReportTest, NoBillWithoutAnOrderOrAKnownPrintMode)
{
    EXPECT_FALSE(reports::openOrderBill(tables));
    // Both tables now hold an order, so the refusals below can come from the print mode alone.
    addOrder(tables.openOrders, 1);
    addOrder(tables.archivedOrders, 1);
    for (const char *mode : {"", "0", "4"}) {
        setPrintMode(mode);
        EXPECT_FALSE(reports::openOrderBill(tables));
        EXPECT_FALSE(reports::archivedOrderBill(tables));
    }
}

} // namespace
