/*
 * Checks how an order is computed, saved, archived and judged, from the subtotals of its lines to
 * the question whether it may be deleted. Most tests write the cells of an order as text, let a
 * rule work on the table's current record and compare the resulting row, whose cells are joined by
 * "|" and where a figure of zero shows as nothing. Where it matters that a result was stored, or
 * that a refused save stored nothing, the files are read again.
 */
#include "rules/order_lines.h"
#include "rules/settlement.h"
#include "rules/shop_floor.h"
#include "rules/totals.h"
#include "store/error.h"
#include "support/books.h"
#include "tables/order.h"
#include "tables/settings.h"

using namespace support;
using namespace tables;

namespace {

using Cells = std::vector<Cell>;

// A field left out stays blank in the order, and a blank factor counts as 1: 2 x 1500 gives 3000.
struct Item {
    int line = 1;
    QString quantity;
    QString price;
    QString factor;
};

// The items are added behind the order's own cells, and the list is passed by value so that a test
// can hand over a literal.
Cells withItems(const std::vector<Item> &items, Cells cells)
{
    for (const Item &item : items) {
        const order::Line line = order::line(item.line);
        cells.insert(cells.end(),
                     {{line.quantity, item.quantity}, {line.price, item.price}, {line.factor, item.factor}});
    }
    return cells;
}

class Order : public BooksTest
{
protected:
    // The order is stored as written and no rule runs, so a test can set figures that would not
    // follow from its lines.
    store::Record orderWith(const Cells &cells)
    {
        addRecord(tables.openOrders, cells);
        return tables.openOrders.current();
    }
};

TEST_F(Order, TotalsAreWholeYuanAndAddUpAsShown)
{
    using namespace order;
    using namespace open_order;
    // In the first case the lines give 3000 + 720 + 150 = 3870, and less the allowance of 20 the
    // charge is 3850. With 185 tax and 1000 received 3035 is owed, and with the earlier debt 4235.
    // Tax of 5% on 3850 is 192.5, so 193, while 3850 / 1.05 makes 3667 before an included tax of
    // 183.
    const struct {
        QString rate;
        Cells cells;
        QString figures; // total, owed, total owed; the three with tax added; the three with tax included
    } cases[] = {
        {"0.05",
         withItems({{1, "2", "1500"}, {2, "1", "800", "0.9"}, {24, "0.5", "300"}},
                   {{allowance, "20"}, {received, "1000"}, {addedTax, "185"}, {previousDebt, "1200"}}),
         "3870|3035|4235|3850|193|4043|3667|183|3850"},
        {"0.05",
         withItems({{1, "1", "10000"}}, {{discountPercent, "85"}, {allowance, "100"}, {received, "8400"}}),
         "10000|||8400|420|8820|8000|400|8400"},
        {"0.05", withItems({{1, "2", "1500", "0.8"}, {2, "1", "600"}}, {{allowance, "900"}}),
         "3000|2100|2100|2100|105|2205|2000|100|2100"},
        {"0", withItems({{1, "1", "1005"}}, {{discountPercent, "50"}}), "1005|503|503|503||503|503||503"},
        {"0", withItems({{1, "1", "1005"}}, {{discountPercent, "50"}, {received, "503"}}),
         "1005|||503||503|503||503"},
        {"0", withItems({{1, "0.5", "301"}, {2, "0.5", "301"}}, {}), "302|302|302|302||302|302||302"},
        {"0.05", withItems({{1, "1.5", "333"}, {2, "1.5", "333"}}, {}),
         "1000|1000|1000|1000|50|1050|952|48|1000"},
        {"0.05", withItems({{1, "1", "350", "0.85"}, {2, "1", "350", "0.85"}}, {}),
         "596|596|596|596|30|626|568|28|596"},
        {"0.05", withItems({{1, "1", "999"}}, {{discountPercent, "85"}}),
         "999|849|849|849|42|891|809|40|849"},
        {"0.2", withItems({{1, "1", "3"}}, {{previousDebt, "-10"}}), "3|3|-7|3|1|4|3||3"},
        {"-1", withItems({{1, "1", "100"}}, {{taxIncluded.tax, "5"}}), "100|100|100|100|-100||||"},
    };
    // Halves go up at each step. Two lines of 0.5 x 301 are 151 each, so 302 and not 301, and half
    // of 1005 is 503. An amount owed can be negative: 3 with an earlier debt of -10 leaves -7.
    for (const auto &[rate, cells, figures] : cases) {
        // A rate of -1 would mean dividing by zero for the included tax. Its three figures are
        // blank then, and the 5 that stood in one of them is cleared.
        tables.settings.setText(setting::taxRate, rate);
        addRecord(tables.openOrders, cells);
        rules::saveOpenOrder(tables);
        EXPECT_EQ(rowsOf(tables.openOrders,
                         {total, owed, totalOwed, taxAdded.beforeTax, taxAdded.tax, taxAdded.afterTax,
                          taxIncluded.beforeTax, taxIncluded.tax, taxIncluded.afterTax})
                      .last(),
                  figures);
    }
    // This reads the first order from the files, since a save has to store the subtotals of the
    // lines as well, up to the last line.
    EXPECT_EQ(rowsOf(onDisk().openOrders, {line(1).subtotal, line(2).subtotal, line(24).subtotal}).first(),
              "3000|720|150");
}

// Each figure is whole, as shown, and the amount with tax is the amount before it and the tax.
TEST_F(Order, TheTaxFiguresAddUpAsShown)
{
    using namespace open_order;
    // Each call adds another order with a single line worth the net amount, so the last row is the
    // one just saved.
    const auto figuresOf = [this](const QString &rate, const QString &net) {
        tables.settings.setText(setting::taxRate, rate);
        addRecord(tables.openOrders, withItems({{1, "1", net}}, {}));
        rules::saveOpenOrder(tables);
        return rowsOf(tables.openOrders, {taxAdded.beforeTax, taxAdded.tax, taxAdded.afterTax,
                                          taxIncluded.beforeTax, taxIncluded.tax, taxIncluded.afterTax})
            .last();
    };
    // The two ways of taxing differ: for 850 at 5% the tax on top is 42.5, so 43, but 850 / 1.05
    // is 810 rounded and leaves 40. For 10 the tax on top is 0.5 and becomes 1, while the included
    // one vanishes as 9.52 is rounded to 10.
    const std::tuple<QString, QString, QString> cases[] = {
        {"0.05", "849", "849|42|891|809|40|849"},
        {"0.05", "850", "850|43|893|810|40|850"},
        {"0.05", "10", "10|1|11|10||10"},
        {"0.05", "21", "21|1|22|20|1|21"},
        {"0.05", "99999", "99999|5000|104999|95237|4762|99999"},
        {"0.1", "1005", "1005|101|1106|914|91|1005"},
        {"0.03", "1", "1||1|1||1"},
        {"0", "777", "777||777|777||777"}};
    for (const auto &[rate, net, figures] : cases)
        EXPECT_EQ(figuresOf(rate, net), figures) << rate.toStdString() << " " << net.toStdString();

    // For every net amount: the tax added is within half a yuan of net x rate, and the amount before the tax
    // included is net / (1 + rate) rounded, here in whole numbers as 100 x net / (100 + percent).
    for (const auto &[rate, percent] : {std::pair{"0.05", 5}, {"0.1", 10}, {"0.03", 3}}) {
        // The step of 7 has no factor in common with 100, so the amounts run through all pairs of
        // last digits.
        for (int net = 1; net <= 2000; net += 7) {
            const QStringList figures = figuresOf(rate, QString::number(net)).split(u'|');
            // A blank figure reads as 0 here, which is what it stands for.
            const auto at = [&](int i) { return figures[i].toLongLong(); };
            EXPECT_EQ(at(0), net);
            // Both sides are in hundredths of a yuan, so 50 is the half yuan that rounding may add
            // or take away.
            EXPECT_LE(std::abs(100 * at(1) - percent * net), 50) << rate << " " << net;
            EXPECT_EQ(at(2), net + at(1)) << rate << " " << net;
            // Adding half the divisor before dividing rounds to the nearest whole: for 849 at 5%
            // it is 169905 / 210 = 809, as 849 / 1.05 is 808.57.
            EXPECT_EQ(at(3), (200 * net + 100 + percent) / (200 + 2 * percent)) << rate << " " << net;
            EXPECT_EQ(at(4), net - at(3)) << rate << " " << net;
            EXPECT_EQ(at(5), net);
        }
    }
}

TEST_F(Order, TheLargestOrderCanBeSaved)
{
    std::vector<Item> items;
    // 999.9 x 99999 is 99989000 rounded, and 24 such lines make 2399736000. That is more than a
    // signed 32-bit number holds, so the sums need a wider type.
    for (int number = 1; number <= order::lineCount; ++number)
        items.push_back({number, "999.9", "99999"});
    addRecord(tables.openOrders, withItems(items, {{order::discountPercent, "99"}}));

    rules::saveOpenOrder(tables);
    EXPECT_EQ(rowsOf(onDisk().openOrders, {order::total, order::owed}), QStringList{"2399736000|2375738640"});
}

TEST_F(Order, RecomputingStoresNothingAndAFailedSaveKeepsTheChanges)
{
    // There is no order yet. The rules have to accept that, and they must not create a record.
    rules::saveOpenOrder(tables);
    EXPECT_TRUE(rules::saveArchivedOrder(tables));
    rules::updateTaxMarker(tables.openOrders);
    EXPECT_FALSE(tables.openOrders.hasCurrent());

    addRecord(tables.openOrders, withItems({{1, "2", "100"}}, {}));
    const auto before = fileContents();
    rules::recomputeOpenOrder(tables);
    // The price changes after the recomputing, so the save has new work to do when the disk fails.
    tables.openOrders.set(order::line(1).price, 150);
    disk.failWrites();
    EXPECT_THROW(rules::saveOpenOrder(tables), store::Error);

    // Recomputing alone wrote nothing and neither did the failed save, but the open order already
    // shows 2 x 150 = 300, so nothing typed is lost.
    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(tables.openOrders[order::total], 300);
}

TEST_F(Order, SavingAnArchivedOrderAlsoRenewsItsDiscountAmount)
{
    store::Table &orders = tables.archivedOrders;
    addRecord(orders, withItems({{13, "1", "500"}}, {{order::discountPercent, "85"},
                                                     {order::received, "800"},
                                                     {archived_order::discountAmount, "75"}}));
    orders.set(order::line(13).price, 1000);
    // 85% of 1000 less 800 received leaves 50 owed. Recomputing does not touch the discount
    // amount, which stays at the 75 entered even though 150 would follow from the figures.
    rules::recomputeArchivedOrder(tables);
    EXPECT_EQ(orders[order::owed], 50);
    EXPECT_EQ(orders[archived_order::discountAmount], 75);

    orders.set(order::line(13).quantity, 2);
    // Saving renews it: two pieces make 2000, 85% of that is 1700, so 900 is owed and the discount
    // is 300.
    EXPECT_TRUE(rules::saveArchivedOrder(tables));
    EXPECT_EQ(rowsOf(onDisk().archivedOrders,
                     {order::line(13).subtotal, order::total, order::owed, archived_order::discountAmount}),
              QStringList{"2000|2000|900|300"});
}

TEST_F(Order, AnArchivedOrderKeepsTheDatesThatItHas)
{
    store::Table &orders = tables.archivedOrders;
    addRecord(orders, {{order::checkedIn, "2026.12.01"}, {order::payDate, "2026.12.02"}});
    // This order has no pay date from the start, so a blank one there is no loss.
    addRecord(orders, {{order::checkedIn, "2026.12.03"}});
    const auto before = fileContents();
    for (const store::Date &date : {order::checkedIn, order::payDate}) {
        orders.goTo(1);
        orders.set(date, QDate());
        // The rule names the field that lost its date, and the save is refused without writing.
        EXPECT_EQ(rules::blankedDate(orders)->name, date.name);
        EXPECT_FALSE(rules::saveArchivedOrder(tables));
        EXPECT_EQ(fileContents(), before);
        // Dropping the blanked date lets the second round test the other field by itself.
        orders.revert();
    }
    orders.goTo(2);
    orders.set(order::remarks, "無買單日期");
    // A date counts as blanked only where the stored order had one, so this order can be saved.
    EXPECT_FALSE(rules::blankedDate(orders));
    EXPECT_TRUE(rules::saveArchivedOrder(tables));
    EXPECT_EQ(rowsOf(onDisk().archivedOrders, {order::payDate, order::remarks}).last(), "|無買單日期");
}

// What stands there is to be typed over: neither a good date nor a change elsewhere is refused for it, but
// blanking it is.
TEST_F(Order, AnArchivedOrderWithADateThatCannotBeReadCanBeCorrected)
{
    addRecord(tables.archivedOrders, {{order::checkedIn, "2026.12.01"}, {order::payDate, "2026.12.02"}});
    for (const store::Date &date : {order::checkedIn, order::payDate}) {
        // The date is spoilt in the file, and the books are opened anew so that they hold the
        // unreadable bytes.
        const QByteArray before = spoil("carwk2.dbf", tables.archivedOrders, 1, date, "2026x3q1");
        TableSet &books = onDisk();
        store::Table &orders = books.archivedOrders;
        orders.first();
        // A change to another field leaves the bad date alone and is no reason to refuse the save.
        orders.set(order::remarks, "只改備註");
        EXPECT_FALSE(rules::blankedDate(orders)) << date.name.toString().toStdString();
        // Blanking is refused even though the old bytes make no date, as something did stand
        // there.
        orders.set(date, QDate());
        EXPECT_EQ(rules::blankedDate(orders)->name, date.name);
        // Setting a proper date lifts the refusal, and the save then stores it together with the
        // remark.
        orders.set(date, QDate(2026, 3, 1));
        EXPECT_FALSE(rules::blankedDate(orders));
        EXPECT_TRUE(rules::saveArchivedOrder(books));
        EXPECT_EQ(rowsOf(onDisk().archivedOrders, {date, order::remarks}),
                  QStringList{"2026.03.01|只改備註"});
        // The date's bytes are put back, so that the next round has only the other one spoilt.
        spoil("carwk2.dbf", tables.archivedOrders, 1, date, before);
    }
}

TEST_F(Order, AnArchivedOrderWithAFigureThatCannotBeReadIsNotTotalled)
{
    addRecord(tables.archivedOrders,
              withItems({{1, "1", "500"}, {2, "2", "100"}},
                        {{order::checkedIn, "2026.12.01"}, {order::payDate, "2026.12.02"}}));
    EXPECT_TRUE(rules::saveArchivedOrder(tables));
    // One of the figures belongs to a line and the other to the order as a whole, and either one
    // must stop the totals.
    for (const store::Number &figure : {order::line(2).price, order::allowance}) {
        const QByteArray before = spoil("carwk2.dbf", tables.archivedOrders, 1, figure, "*********");
        TableSet &books = onDisk();
        const auto files = fileContents();
        books.archivedOrders.first();
        // The change is made to a line that can be read. The save must throw all the same, because
        // a total that leaves out the unreadable figure would be stored as if it were right.
        books.archivedOrders.set(order::line(1).quantity, 2);
        EXPECT_THROW(rules::recomputeArchivedOrder(books), store::UnreadableValue);
        EXPECT_THROW((void)rules::saveArchivedOrder(books), store::UnreadableValue);
        EXPECT_EQ(fileContents(), files);
        spoil("carwk2.dbf", tables.archivedOrders, 1, figure, before);
    }
}

TEST_F(Order, TheDiscountAmountIsWhatTheRoundedChargeLeavesOfTheTotal)
{
    using namespace order;
    // The discount is the total less the rounded charge before allowance and tax: 1005 at 50% is
    // charged 503, which leaves 502. With 99% of 1000 and an allowance of 90, 900 is owed but the
    // discount is only 10. In the fourth case 905 + 45 tax makes 950 owed and the discount is
    // still 100.
    const std::pair<Cells, QString> cases[] = {
        {withItems({{1, "1", "1005"}}, {{discountPercent, "50"}, {received, "503"}}), "1005|503|||502"},
        {withItems({{1, "0.5", "2001"}}, {{discountPercent, "50"}}), "1001||501||500"},
        {withItems({{1, "0.4", "2501"}}, {{discountPercent, "99"}, {allowance, "90"}}), "1000||900|90|10"},
        {withItems({{1, "1", "1005"}}, {{discountPercent, "90"}, {addedTax, "45"}}), "1005||950||100"},
        {withItems({{1, "0.5", "2001"}}, {{received, "2000"}}), "1001|2000|-999||"}};
    // The pair is copied, because the cells of each case are extended before use.
    for (auto [cells, figures] : cases) {
        cells.insert(cells.end(), {{settlementMark, "-"}, {payDate, "2026.12.26"}});
        addRecord(tables.openOrders, cells);
        rules::saveOpenOrder(tables);
        // The first order owes nothing and still has the mark "-", and archiving it is done all
        // the same.
        ASSERT_EQ(rules::archiveOrder(tables, clock.today()), rules::Archiving::Done);
        // The same cells go straight into the archive as well. Archiving an open order and saving
        // an archived one must come to the same figures, so the last two rows have to be equal.
        addRecord(tables.archivedOrders, cells);
        EXPECT_TRUE(rules::saveArchivedOrder(tables));
        const QStringList rows = rowsOf(onDisk().archivedOrders,
                                        {total, received, owed, allowance, archived_order::discountAmount});
        EXPECT_EQ(rows.last(2), QStringList({figures, figures}));
    }
    // The result comes from the total and the percentage, 1000 - 850, and not from the owed
    // amount, which is the full 1000 here.
    EXPECT_EQ(rules::discountOf(orderWith({{total, "1000"}, {discountPercent, "85"}, {owed, "1000"}})), 150);
}

TEST_F(Order, TheMarkMustAgreeWithTheOwedAmount)
{
    using enum rules::MarkFault;
    // A "+" needs exactly nothing owed, so too much received is a fault as well. A "-" accepts any
    // difference from zero tried here, in either direction, and without a mark the amount does not
    // matter.
    const std::tuple<QString, QString, rules::MarkFault> cases[] = {{"+", "0", None},
                                                                    {"+", "1", PaidButOwing},
                                                                    {"+", "-1", PaidButOwing},
                                                                    {"-", "0", OnAccountButPaid},
                                                                    {"-", "-1", None},
                                                                    {"", "0", None},
                                                                    {"", "1", None}};
    for (const auto &[mark, owed, fault] : cases)
        EXPECT_EQ(rules::checkMark(orderWith({{order::settlementMark, mark}, {order::owed, owed}})), fault);
}

TEST_F(Order, ThePayDateLiesBetweenCheckInAndToday)
{
    // Both ends are allowed, the day of check-in and today, which is the 26th on the test's clock.
    // Without a check-in date only the upper end is left to test, and without a pay date the
    // answer is no.
    const std::tuple<QString, QString, bool> cases[] = {{"2026.12.20", "2026.12.19", false},
                                                        {"2026.12.20", "2026.12.20", true},
                                                        {"2026.12.20", "2026.12.26", true},
                                                        {"2026.12.20", "2026.12.27", false},
                                                        {"", "2026.12.01", true},
                                                        {"", "", false}};
    for (const auto &[checkedIn, paid, isPlausible] : cases) {
        const store::Record order = orderWith({{order::checkedIn, checkedIn}, {order::payDate, paid}});
        EXPECT_EQ(rules::isPayDatePlausible(order, clock.today()), isPlausible) << paid.toStdString();
    }
}

TEST_F(Order, TheTaxMarkerFollowsTheAddedTax)
{
    addRecord(tables.openOrders, {{order::addedTax, "50"}});
    rules::updateTaxMarker(tables.openOrders);
    EXPECT_EQ(tables.openOrders[order::taxMarker], "營稅");

    // The marker is taken away again once the tax is gone, and does not just get set.
    tables.openOrders.set(order::addedTax, 0);
    rules::updateTaxMarker(tables.openOrders);
    EXPECT_EQ(tables.openOrders[order::taxMarker], "");
}

TEST_F(Order, SheetTwoOpensAfterTwelveNamesAndIsPrintedForAnyOfItsLines)
{
    Cells names;
    for (int number = 1; number <= order::linesPerSheet; ++number)
        names.push_back({order::line(number).name, "機油"});
    // With all twelve names present the second sheet opens for typing, but it is not printed while
    // its own lines are empty.
    EXPECT_TRUE(rules::isFirstSheetFull(orderWith(names)));
    EXPECT_TRUE(rules::opensSecondSheet(orderWith(names)));
    EXPECT_FALSE(rules::needsSecondSheet(orderWith(names)));
    // A name that begins with a blank counts as not written, so the first sheet has a free line
    // again.
    names.back().text = " 機油";
    EXPECT_FALSE(rules::opensSecondSheet(orderWith(names)));
    names.push_back({order::line(13).name, "機油"});
    EXPECT_FALSE(rules::isFirstSheetFull(orderWith(names)));
    EXPECT_TRUE(rules::opensSecondSheet(orderWith(names)));

    // A name on the last line or a subtotal alone is enough to have the sheet printed.
    EXPECT_TRUE(rules::needsSecondSheet(orderWith({{order::line(24).name, "工資"}})));
    EXPECT_TRUE(rules::needsSecondSheet(orderWith({{order::line(14).subtotal, "100"}})));
}

TEST_F(Order, PrintingAndTheSecondSheetAgreeOnWhichLinesAreEmpty)
{
    // A line is empty when it has no name, or one beginning with a blank, and is worth nothing. A
    // quantity without a price or the reverse comes to 0, while 2 x 100 counts even without a
    // name.
    const std::tuple<QString, QString, QString, bool> cases[] = {
        {"", "", "", true},    {" 工資", "", "", true}, {"工資", "", "", false},    {"", "2", "", true},
        {"", "", "100", true}, {"", "2", "100", false}, {" 工資", "1", "50", false}};
    for (const auto &[name, quantity, price, isEmpty] : cases) {
        const order::Line line = order::line(14);
        addRecord(tables.openOrders, {{line.name, name}, {line.quantity, quantity}, {line.price, price}});
        // The subtotal has to be worked out first, as the cells give only quantity and price and
        // the rules go by the amount.
        rules::recomputeOpenOrder(tables);
        const store::Record order = tables.openOrders.current();
        EXPECT_EQ(rules::isLineEmpty(order, 14), isEmpty) << name.toStdString();
        EXPECT_EQ(rules::needsSecondSheet(order), !isEmpty) << name.toStdString();
        EXPECT_EQ(rules::opensSecondSheet(order), !isEmpty) << name.toStdString();
    }
}

// Only a settlement, money received, remarks or an item name on sheet 1 keep an order from being deleted.
TEST_F(Order, AnOrderIsUnwrittenWithoutMarkMoneyRemarksOrNamesOnSheetOne)
{
    // These are the first and last lines of sheet 1 and the first line of sheet 2, so the cases
    // show where the limit lies.
    const order::Line first = order::line(1);
    const order::Line last = order::line(12);
    const order::Line next = order::line(13);
    // A line with quantity, price and subtotal but no name does not protect the order, nor does a
    // full line on sheet 2. Names, remarks and marks that begin with a blank count as not written,
    // and an allowance, tax or pay date does not matter.
    const std::pair<Cells, bool> cases[] = {
        {{}, true},
        {{{first.quantity, "2"}, {first.price, "100"}, {first.factor, "0.5"}, {first.subtotal, "100"}}, true},
        {{{next.name, "輪胎"}, {next.quantity, "1"}, {next.price, "500"}, {next.subtotal, "500"}}, true},
        {{{last.name, " 工資"}, {order::remarks, " 下次換"}, {order::settlementMark, " "}}, true},
        {{{order::odometer, "12000"},
          {order::mechanic1, "M"},
          {order::payDate, "2026.12.26"},
          {order::allowance, "100"},
          {order::addedTax, "50"}},
         true},
        {{{last.name, "工資"}}, false},
        {{{first.name, "機油"}}, false},
        {{{order::remarks, "下次換"}}, false},
        {{{order::settlementMark, "-"}}, false},
        {{{order::settlementMark, "+"}}, false},
        {{{order::received, "500"}}, false}};
    // The number of the case is shown on failure, since the cells themselves would be hard to read
    // there.
    for (std::size_t number = 0; number < std::size(cases); ++number)
        EXPECT_EQ(rules::isUnwritten(orderWith(cases[number].first)), cases[number].second) << number;
}

} // namespace
