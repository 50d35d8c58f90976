/*
 * Turns the current record of the open or the archived orders into a printable bill of one sheet.
 * Both entry points let billOf() fill in what the two tables share, add what only their own table
 * knows and hand the bill to reportOf(), which adds the lines, the title and the paper and has
 * orderSheet() lay it out. The print mode from the settings decides the paper, the style and the
 * report's name. Without a print mode, or with a record number of 0, the result is empty, so a
 * caller must check it.
 */
#include "reports/order_sheet.h"
#include "reports/reports.h"
#include "rules/order_lines.h"
#include "rules/totals.h"
#include "tables/order.h"

namespace reports {
namespace {

using namespace tables::order;
namespace open = tables::open_order;
using store::dateText;
using store::Decimal;
using store::Record;

// A percentage of 0 gives the plain caption, any other stands in the caption itself. The amount is
// never worked out from it here: the caller passes it in.
Entry discountEntry(const Record &order, Decimal discount)
{
    const Decimal percent = order[discountPercent];
    return {percent.isZero() ? "全單折扣" : "折扣 " + percent.toString() + "%", amountText(discount)};
}

QString engineSizeText(const Record &order)
{
    // A blank size stays empty, so that no unit stands there without a number.
    const QString size = order[engineSize].trimmed();
    return size.isEmpty() ? size : size + " cc";
}

// `ownFacts` fill half a row with what only the order's own table knows.
Bill billOf(const Record &order, const tables::TableSet &tables, std::vector<Entry> ownFacts,
            Decimal discount)
{
    // Every row of facts comes to four quarters. These two add 1 + 1 to the caller's own, which
    // must therefore span 2: one entry of 2 or two of 1.
    ownFacts.push_back({"維修里程", odometerText(order)});
    ownFacts.push_back({"技師", mechanicsText(order, tables.mechanics)});
    return {.note = captioned("同公司編號", order[companyCode]),
            .facts{{{.caption = "車號", .value = order[plate], .isStressed = true},
                    {"車主", order[owner], 2},
                    {"維修日期", dateText(order[checkedIn])}},
                   {{"車名", order[make], 3}, {"買單日期", dateText(order[payDate])}},
                   ownFacts},
            .remarks{"備註", order[remarks]},
            .payment{{"買單方式", order[payMethod]}, {"發票號碼", order[invoice]}},
            .charges{{"合計", amountText(order[total])},
                     discountEntry(order, discount),
                     {"現金折讓", amountText(order[allowance])},
                     {"營稅", amountText(order[addedTax])}},
            .balance{{"已收或預收", amountText(order[received])}, {"本次尚欠款", amountText(order[owed])}}};
}

QString reportName(QChar family, PrintMode mode, bool isLong)
{
    // For family A, a laser bill is Print_A_x or, if long, Print_A_24_x. The other modes put their
    // digit before the length: Print_A2 and Print_A2_24, Print_A3 and Print_A3_24.
    const QString stem = QString("Print_") + family;
    const QString length = isLong ? "_24" : "";
    if (mode == PrintMode::Laser)
        return stem + length + "_x";
    return stem + (mode == PrintMode::TonerSaving ? "2" : "3") + length;
}

std::optional<Report> reportOf(Bill bill, const Record &order, const tables::TableSet &tables, QChar family)
{
    const Heading heading(tables.settings.current());
    const std::optional<PrintMode> mode = heading.printMode();
    if (!mode || order.recordNumber() == 0)
        return std::nullopt;

    // This one flag decides the number of lines, the height of the continuous form and the name,
    // so the three cannot disagree.
    const bool isLong = rules::needsSecondSheet(order);
    for (int number = 1; number <= (isLong ? lineCount : linesPerSheet); ++number)
        bill.lines.emplace_back(order, number);
    bill.title = heading.formName();
    // Stresses whichever balance is last by now, so callers add theirs before they call
    // reportOf().
    bill.balance.back().isStressed = true;

    // Only the continuous form grows with a long bill. On A4 orderSheet() makes the rows lower
    // instead.
    const QPageLayout paper = mode == PrintMode::DotMatrix ? continuousForm(isLong ? 11 : 5.5) : a4();
    return Report{.name = reportName(family, *mode, isLong),
                  .title = phrase({bill.title, order[plate]}),
                  .fileName =
                      fileNameOf({bill.title, order[plate], daysText(order[checkedIn], order[checkedIn])}),
                  .paper = paper,
                  .pages{orderSheet(bill, heading, styleOf(*mode), paper.paintRect())}};
}

} // namespace

std::optional<Report> openOrderBill(const tables::TableSet &tables)
{
    const Record order = tables.openOrders.current();
    const QString type =
        phrase({order[open::model], captioned("年份", order[open::year]), engineSizeText(order)});
    // The rules work out the discount of an open order, while an archived one has the amount in
    // its record.
    Bill bill = billOf(order, tables, {{"型式", type, 2}}, rules::discountOf(order));
    bill.balance.push_back({"前帳欠款", amountText(order[open::previousDebt])});
    // The total goes in last, because reportOf() stresses the last balance.
    bill.balance.push_back({"總尚欠款", amountText(rules::totalOwedOf(order))});
    return reportOf(std::move(bill), order, tables, u'A');
}

std::optional<Report> archivedOrderBill(const tables::TableSet &tables)
{
    const Record order = tables.archivedOrders.current();
    const QString archived = dateText(order[tables::archived_order::archived]);
    Bill bill = billOf(order, tables, {{"排氣量", engineSizeText(order)}, {"歸檔日", archived}},
                       order[tables::archived_order::discountAmount]);
    return reportOf(std::move(bill), order, tables, u'C');
}

} // namespace reports
