/*
 * Counts and sums the orders of a chosen period at the press of a button. The button replaces
 * m_statistics as a whole, and the read-only boxes fetch their figures from it through references,
 * so nothing has to carry results to the boxes.
 */
#include "accounting/business_statistics_dialog.h"

#include "accounting/period_boxes.h"
#include "forms/labels.h"
#include "forms/layout.h"

using namespace forms;

namespace accounting {

BusinessStatisticsDialog::BusinessStatisticsDialog(QWidget *parent, tables::TableSet &tables, QDate today)
    : Dialog(parent, {.name = "inp_nt", .title = "營業統計"})
{
    auto *period = new PeriodBoxes({.initial = reachingBack(29, today)});
    const auto compute = [this, &tables, period] {
        m_statistics = {}; // no figures from before, should these fail
        m_statistics = rules::businessStatistics(tables, period->period());
    };
    setContent(column(
        {closing(banner("> 營業額統計 <")), group(row({period, new Button("cmdnt1", "開始統計", compute)})),
         group(makeFigures()),
         row({note("說明 :"), note("B+C+D+E的金額應該等於A的金額"), stretch(), closeButton("cmdntend")})},
        8));
}

// The rows are lettered for the check in the dialog's note: with B 2,000, C 7,000, D 500 and E
// 500, A should show 10,000.
QLayout *BusinessStatisticsDialog::makeFigures()
{
    constexpr int width = 12; // so that the sums of many years still line up
    const auto box = [](const char *name, const auto &value) {
        // The reference leads to a member of m_statistics, which is assigned in place and lives as
        // long as the dialog. A temporary passed to box() would be gone by the time the figure is
        // asked for.
        const auto shown = [&value] { return store::Decimal(value); };
        return readOnlyBox(name, Format::amount("99,999,999"), shown, width);
    };
    const rules::BusinessStatistics &sums = m_statistics;
    return column({row({"進場車次共 :", box("txt_aa", sums.orderCount),
                        "車次, 簽帳的共 :", box("txt_ba", sums.onAccountCount), "筆", stretch()}),
                   fields({{label("A.維修金額"), box("txt_ab", sums.total), stretch()},
                           {label("B.簽帳金額"), box("txt_bb", sums.owed)},
                           {label("C.已收,預收金額"), box("txt_cb", sums.received)},
                           {label("D.現金折讓金額"), box("txt_bc", sums.allowances)},
                           {label("E.全單打折扣(%)的金額"), box("txt_bd", sums.discounts)}})},
                  14);
}

} // namespace accounting
