/*
 * Prints lists of charges, either for one account or for a period. Both public functions only word
 * the title, subject and file name, and then pass through listOf, which writes the rows, sums the
 * columns and adds the figures. Neither picks rows: plate, company code and dates go into the
 * wording alone, so the charge table must already present the rows that are wanted.
 */
#include "reports/list_writer.h"
#include "reports/reports.h"
#include "reports/texts.h"
#include "rules/account.h"
#include "rules/totals.h"
#include "tables/charge.h"

#include <QSet>

namespace reports {
namespace {

using namespace tables::charge;

// Turns a field into a plain function, so that a stored amount fits AmountColumn::value beside a
// computed one such as rules::discountOf. The field is a template argument by reference and so
// must have static storage.
template <const store::Number &field>
store::Decimal stored(const store::Record &row)
{
    return row[field];
}

// Describes one amount column: its head, its width relative to the other columns, and how its
// value is read from a row. Percentages set isSummed to false, because their sum would mean
// nothing.
struct AmountColumn {
    const char *head;
    qreal share;
    store::Decimal (*value)(const store::Record &row);
    bool isSummed = true;
};

// A bill fills the first seven, a payment the last three. A discounted bill shows what its discount took
// off, so that each row adds up on its own.
constexpr std::array<AmountColumn, 10> amountColumns{{{"維修金額", 20, stored<total>},
                                                      {"折扣%", 11, stored<discountPercent>, false},
                                                      {"折扣", 19, rules::discountOf},
                                                      {"折讓", 14, stored<allowance>},
                                                      {"營稅", 14, stored<addedTax>},
                                                      {"已收預收", 19, stored<received>},
                                                      {"尚欠金額", 20, stored<owed>},
                                                      {"欠帳入金", 20, stored<payment>},
                                                      {"入金折讓", 17, stored<paymentAllowance>},
                                                      {"入金營稅", 17, stored<paymentTax>}}};

// Takes the layout by value, with only its wording filled in, and completes it here so that both
// lists have the same columns.
Report listOf(const tables::TableSet &tables, ListLayout layout, const QString &balanceCaption)
{
    layout.orientation = QPageLayout::Landscape;
    layout.hasMarks = true;
    layout.columns = {
        {"同公司", 13}, {"車號", 20}, {"維修&入金日", 23}, {.head = "車主", .share = 18, .wraps = true}};
    // The heads and the cells of a row come from the same array in the same order, so a new entry
    // there widens the table, its rows and its sums together. Only the array's declared size has
    // to follow.
    for (const AmountColumn &column : amountColumns)
        layout.columns.push_back({column.head, column.share, Qt::AlignRight});
    layout.columns.push_back({.head = "發票號碼、備註", .share = 41, .wraps = true});
    ListWriter list(tables.settings.current(), std::move(layout));

    // Runs parallel to amountColumns: the sum at index i belongs to the column at index i.
    std::array<store::Decimal, amountColumns.size()> sums;
    // Record numbers of the printed rows. The predicate given to sumCharges checks against them,
    // so that the figures below the list cover the same rows as the list.
    QSet<int> listed;
    for (int position = 0; position < tables.charges.size(); ++position) {
        const store::Record row = tables.charges.at(position);
        QStringList cells{row[companyCode], row[plate], store::dateText(row[date]), row[owner]};
        for (size_t i = 0; i < sums.size(); ++i) {
            const store::Decimal amount = amountColumns.at(i).value(row);
            cells << cellText(amount);
            // A marked row is added like the others, although it is printed struck through.
            sums.at(i) += amount;
        }
        // The note of a payment quotes its invoice number already.
        cells << (row[note].contains(row[invoice]) ? row[note] : phrase({row[invoice], row[note]}));
        list.addRow(cells, row.isMarked());
        listed << row.recordNumber();
    }

    // One caption and three blanks stand under the four text columns, then come ten cells for the
    // amounts. The note column gets no cell and stays blank. A column that is not summed still
    // needs its empty cell, or the later sums would move one place to the left.
    QStringList sumCells{"合計", "", "", ""};
    for (size_t i = 0; i < sums.size(); ++i)
        sumCells << (amountColumns.at(i).isSummed ? amountText(sums.at(i)) : QString());
    const rules::AccountFigures figures = rules::sumCharges(
        tables.charges, [&](const store::Record &row) { return listed.contains(row.recordNumber()); });
    // Only a receivable below zero adds the remark on overpayment to the caption; exactly zero
    // does not.
    const QString overpaid = figures.receivable() < 0 ? "（有溢付款）" : "";
    return list.finish(sumCells,
                       {{"尚欠金額 " + countText(figures.billCount), amountText(figures.owed)},
                        {"欠帳入金 " + countText(figures.paymentCount), amountText(figures.payments)},
                        {"入金折讓", amountText(figures.allowances)},
                        {.caption = balanceCaption + overpaid,
                         .value = amountText(figures.receivable()),
                         .isStressed = true}});
}

// From the first to the last of the rows.
QString daysOf(const store::Table &charges)
{
    // Both start as null dates, which sort before valid ones. That suits std::max but not
    // std::min, so only the first day needs a check. Rows dated the 5th, undated and the 2nd give
    // the 2nd to the 5th.
    QDate first;
    QDate last;
    for (int position = 0; position < charges.size(); ++position) {
        const QDate day = charges.at(position)[date];
        if (day.isValid()) {
            first = first.isValid() ? std::min(first, day) : day;
            last = std::max(last, day);
        }
    }
    // Without a dated row both dates are still null here.
    return daysText(first, last);
}

} // namespace

Report chargeAccount(const tables::TableSet &tables, const QString &plate, const QString &companyCode)
{
    // The owner's name is looked up in the register by plate. Without a match it stays empty, and
    // with several the first one counts.
    const std::vector<int> found = tables.vehicles.find(store::equals(tables::vehicle::plate, plate));
    const QString name = found.empty() ? QString() : tables.vehicles.record(found[0])[owner];
    const QString customer =
        phrase({captioned("車號", plate), captioned("車主", name), captioned("同公司編號", companyCode)});
    return listOf(tables,
                  {.name = "print_d",
                   .title = "欠帳清單",
                   .subject = customer,
                   .shortSubject = fileNameOf({plate, companyCode, daysOf(tables.charges)})},
                  "應收金額");
}

// The file name carries the period that was asked for, even if the rows cover fewer days;
// chargeAccount has no such period and takes its days from the rows.
Report chargeList(const tables::TableSet &tables, QDate first, QDate last)
{
    return listOf(tables,
                  {.name = "print_cb",
                   .title = "全部欠帳清單",
                   .subject = periodText(first, last),
                   .shortSubject = daysText(first, last)},
                  "本期應收");
}

} // namespace reports
