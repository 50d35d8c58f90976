/*
 * Finds one vehicle's archived orders within a period and previews them for printing. Leaving the
 * box of the last day runs search(), which puts the record numbers into m_found; the print button
 * is enabled while that list holds something and passes it to the report. Activating the dialog
 * empties the list again. One class serves both listings, which differ in name, banner and whether
 * amounts are printed.
 */
#include "accounting/history_print_dialog.h"

#include "accounting/texts.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "rules/history.h"

using namespace forms;

namespace accounting {

const HistoryPrintDialog::Listing HistoryPrintDialog::withoutAmounts{
    "inp_ap", "   > 已歸檔的維修記錄列印(無印出金額)<   ", reports::Amounts::Hidden};
const HistoryPrintDialog::Listing HistoryPrintDialog::withAmounts{
    "inp_ap_x", "   > 已歸檔的維修記錄列印(有印出金額)<   ", reports::Amounts::Shown};

// The search callback is handed over before m_count is set, so it must not run until the
// constructor is through.
HistoryPrintDialog::HistoryPrintDialog(QWidget *parent, tables::TableSet &tables, QDate today,
                                       const Listing &listing)
    : Dialog(parent, {.name = listing.name, .title = "會計檔--列印歷史維修單"})
    , m_tables(tables)
    , m_plate(
          new Box("txt_apnum", {.format = Format::upper(), .writable = always, .ime = Ime::Off, .width = 12}))
    , m_period(new PeriodBoxes({.nameStem = "txt_ap",
                                .prompt = "日期 自",
                                .hint = "(內定一年)",
                                .initial = reachingBack(365, today),
                                .onLastDayLeft = [this] { search(); }}))
    , m_count(readOnlyBox("txt_aa", Format::amount("999,999")))
{
    // The amounts setting is copied out of the listing, while m_found is read at the press and so
    // reflects the latest search.
    const auto print = [this, amounts = listing.amounts] {
        reports::preview(this, reports::vehicleHistory(m_tables, m_found, amounts));
    };
    setContent(column({banner(listing.banner),
                       group(column({row({"請輸入車號", m_plate, gap(12), m_period}),
                                     row({"符合條件維修單", m_count, "筆", stretch()})},
                                    8)),
                       row({stretch(),
                            new Button("cmd_p", "預覽 & 列印", print,
                                       {.enabled = [this] { return !m_found.empty(); },
                                        .role = Button::Role::Confirm,
                                        .whyDisabled =
                                            [this] {
                                                // Once a search has run, search() itself has said
                                                // why there is nothing to print; a second message
                                                // here would repeat it.
                                                if (!m_hasSearched)
                                                    tell(this, texts::noHistoryTaken);
                                            }}),
                            closeButton("cmdntend", "\\<X 結束")})},
                      8));
}

void HistoryPrintDialog::activated()
{
    m_found.clear();
    m_hasSearched = false;
    m_tables.archivedOrders.setOrder(store::storedOrder);
}

void HistoryPrintDialog::search()
{
    // Emptied before anything can fail, so that the print button cannot offer the orders of the
    // vehicle sought before.
    m_found.clear();
    m_hasSearched = true;
    // No result and an empty result differ: the first is told as no history and leaves the count
    // alone, the second sets the count to 0 and is told as none in this period.
    const auto found = rules::extractHistory(m_tables, m_plate->textValue(), m_period->period());
    if (!found)
        return tell(this, texts::noHistory);
    m_found = *found;
    m_count->setValue(store::Decimal(int(m_found.size())));
    if (m_found.empty())
        tell(this, texts::noHistoryInPeriod);
}

} // namespace accounting
