/*
 * Presents the whole cash journal for correcting, marking, sorting and packing, with income,
 * expense and balance below. At every refresh the totals are taken once into m_totals, and the
 * three boxes read from there. A row that cannot be read leaves them blank, and the base class
 * names it when the screen is shown. Refusals on the date, code and amount columns judge what is
 * typed.
 */
#include "accounting/journal_grid.h"

#include "accounting/journal_code.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/table_buttons.h"
#include "tables/journal.h"

using namespace forms;
using namespace tables;

namespace accounting {
namespace {

std::vector<GridColumn> columns(const TableSet &tables)
{
    const Format amount = Format::number("9,999,999");
    // The true passed to the refusals marks the row as stored, which allows repair in steps. If a
    // row has 500 on the side its code does not take, changing that to 400 is let through, though
    // the money is still on the wrong side.
    return {{.header = "收支日期w", .field = journal::date, .refusal = refusesBlankDate()},
            {.header = "登入日期", .field = journal::entered, .isReadOnly = true},
            latin({.header = "代號w",
                   .field = journal::code,
                   .format = Format::key(),
                   .refusal = journalCodeRefusal(tables, true)}),
            {"摘要w", journal::text},
            {.header = "收入w",
             .field = journal::income,
             .format = amount,
             .refusal = journalAmountRefusal(tables, journal::income, true)},
            {.header = "支出w",
             .field = journal::expense,
             .format = amount,
             .refusal = journalAmountRefusal(tables, journal::expense, true)},
            {"      備          註w", journal::note}};
}

} // namespace

JournalGrid::JournalGrid(QWidget *parent, TableSet &tables)
    : CorrectionScreen(parent, {.name = "amtfm", .title = "流水帳- >修改刪除", .size = {1000, 620}})
    , m_tables(tables)
{
    store::Table &entries = tables.journal;
    setContent(column({
        closing(banner(">   流 水 帳 (瀏 改 刪)      以收支日期排序   <")),
        note(
            " 不可新增 ,可更改,可刪除(第二個小欄位點一下,變成黑色表示刪除, 執行[ 重整 ]後將從資料庫消除)w表示可更改,良心的建議不要在此更改或刪除   "),
        grow(new Grid("Grid1", entries, {.columns = columns(tables), .isEditable = true, .hasMarks = true})),
        group(makeTotals()),
        row({recordCounter(entries, Format::amount("999,999")), stretch(),
             sortButton("cmdbb", "用代號排序", [&entries] { entries.setOrder(journal::byCodeAndDate); }),
             sortButton("Command1", "用登入日期排序", [this] { showNewest(journal::byEntryDate); }), gap(18),
             packButton("cmdcan_1", "重整&關閉", entries, journal::byDate), closeButton("cmdCan")}),
    }));
}

void JournalGrid::activated()
{
    // Each activation starts from the date order again, whatever sort button was used before.
    showNewest(journal::byDate);
}

QLayout *JournalGrid::makeTotals()
{
    const auto total = [this](const char *text, const char *name, std::function<Value()> value) {
        return row({closing(label(text)), readOnlyBox(name, Format::amount("99,999,999"), std::move(value))});
    };
    // Once for every refresh, before the boxes ask, so that they follow each row that the grid stores.
    onRefresh(this, [this] {
        // Cleared first, so that a failing sum blanks the boxes instead of leaving the totals of
        // an earlier refresh.
        m_totals.reset();
        sums([this] { m_totals = rules::storedJournalTotals(m_tables); });
    });
    // Turns a plain function that picks one figure into what a box asks for. It looks at m_totals
    // when asked, not now, and gives an empty value while there are no totals.
    const auto shown = [this](store::Decimal (*figure)(const rules::JournalTotals &)) {
        return [this, figure] { return m_totals ? Value(figure(*m_totals)) : Value(); };
    };
    return row(
        {stretch(),
         total("總收入", "txtAsum", shown([](const rules::JournalTotals &sum) { return sum.income; })),
         total("總支出", "txtBsum", shown([](const rules::JournalTotals &sum) { return sum.expense; })),
         total("結餘", "txtCsum", shown([](const rules::JournalTotals &sum) { return sum.balance(); }))},
        18);
}

void JournalGrid::showNewest(const store::Order &order)
{
    // The order must be set before last(), which goes by it. The sort by code sets its order
    // without coming here, as the last row by code need not be the newest.
    m_tables.journal.setOrder(order);
    m_tables.journal.last();
}

} // namespace accounting
