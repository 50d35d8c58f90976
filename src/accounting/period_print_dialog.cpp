/*
 * Counts the rows of a period and previews them as a report, for whichever listing the dialog is
 * given. Leaving the last-day box runs takePeriod(), which narrows the table to the period, shows
 * the count and decides whether printing is allowed. print() then uses the period remembered at
 * that moment. A Listing carries all that differs between the two uses, so the methods need no
 * cases.
 */
#include "accounting/period_print_dialog.h"

#include "accounting/texts.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "reports/reports.h"
#include "store/error.h"
#include "tables/charge.h"
#include "tables/journal.h"

using namespace forms;
using tables::TableSet;

namespace accounting {

// Has no footnote and no order: the dialog then shows no note, and takePeriod() leaves the table's
// order as it finds it.
const PeriodPrintDialog::Listing PeriodPrintDialog::journal{
    .name = "amt_p",
    .title = "會計檔-- 流水帳 列印",
    .banner = " >  >  流水帳 列印  < <",
    .countCaption = "流水帳有",
    .noRows = texts::noEntriesInPeriod,
    .table = [](TableSet &tables) -> store::Table & { return tables.journal; },
    .date = tables::journal::date,
    .report = reports::journalList};

// Sets an order of its own, which takePeriod() applies before it selects the period.
const PeriodPrintDialog::Listing PeriodPrintDialog::charges{
    .name = "input_cb",
    .title = "會計檔-- 全部欠帳清單 列印",
    .banner = " 全部欠帳清單 列印",
    .countCaption = "欠帳單有",
    .footnote = "註:報表的車號或車主欄顯示(--------)表示這筆帳是在[欠帳入金]輸入的",
    .noRows = texts::noChargesInPeriod,
    .table = [](TableSet &tables) -> store::Table & { return tables.charges; },
    .date = tables::charge::date,
    .order = tables::charge::byCompanyAndPlate,
    .report = reports::chargeList};

// The boxes start with the last 30 days, such as 1 to 31 March when today is 31 March. These dates
// are not taken by themselves: the clerk has to leave the last-day box once, even if they suit,
// before the preview button can be enabled.
PeriodPrintDialog::PeriodPrintDialog(QWidget *parent, TableSet &tables, QDate today, const Listing &listing)
    : Dialog(parent, {.name = listing.name, .title = listing.title})
    , m_tables(tables)
    , m_listing(listing)
    , m_period(new PeriodBoxes({.nameStem = "txt_ap",
                                .prompt = "請輸入日期區間 自",
                                .hint = "(內定一個月)",
                                .initial = reachingBack(30, today),
                                .onLastDayLeft = [this] { takePeriod(); }}))
    , m_count(readOnlyBox("txt_aa", Format::amount("999,999")))
{
    auto *preview = new Button("Cmd_p", "\\<P 預覽&列印", [this] { print(); },
                               {.enabled = [this] { return m_mayPrint; },
                                .role = Button::Role::Confirm,
                                .whyDisabled =
                                    [this] {
                                        // A period that was taken but holds no rows needs no words
                                        // here, as takePeriod() has already told the clerk.
                                        if (!m_isTaken)
                                            tell(this, texts::noPeriodTaken);
                                    }});
    setContent(column({banner(listing.banner),
                       group(column({m_period, row({listing.countCaption, m_count, "筆", stretch()})}, 8)),
                       listing.footnote ? note(listing.footnote) : Item(),
                       row({stretch(), preview, closeButton("cmdntend", "\\<X 結束")})},
                      8));
}

void PeriodPrintDialog::takePeriod()
{
    // Withdrawn first, so that a failure further down cannot leave the button enabled for the
    // period before.
    m_mayPrint = false;
    m_isTaken = true;
    // Remembered apart from the boxes: dates edited later do not reach the report until the
    // last-day box is left again, so count and report speak of the same period.
    m_printedPeriod = m_period->period();
    store::Table &table = m_listing.table(m_tables);
    if (m_listing.order)
        table.setOrder(*m_listing.order);
    // emplace() destroys the previous selection before it makes the new one, so the two never
    // exist side by side.
    m_selection.emplace(table, m_printedPeriod.on(m_listing.date));
    try {
        m_count->setValue(store::Decimal(table.size()));
    } catch (const store::UnreadableValue &) {
        // Or every later look at the table would meet the date again, wherever it was made.
        m_selection.reset();
        // Blanks the count, so no number from an earlier period remains. With m_isTaken false
        // again, the button explains that a period is still needed, and the error itself goes on
        // to the caller.
        m_count->setValue(Value());
        m_isTaken = false;
        throw;
    }
    // An empty period counts as taken but leaves nothing to print, so only the message follows.
    m_mayPrint = table.hasCurrent();
    if (!m_mayPrint)
        tell(this, m_listing.noRows);
}

void PeriodPrintDialog::print()
{
    reports::preview(this, m_listing.report(m_tables, m_printedPeriod.first, m_printedPeriod.last));
}

} // namespace accounting
