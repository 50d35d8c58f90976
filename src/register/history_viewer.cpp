/*
 * Shows the archived orders of one plate in a dialog that stays with its opener and is reused.
 * showFor finds or builds the dialog, chooses the plate's orders, resets what the last showing
 * left behind, runs the dialog and ends the choice afterwards. The boxes, the counters, both rows
 * of move buttons and the list of visits work on the same m_orders, so a move made in one place
 * changes what the others show.
 */
#include "register/history_viewer.h"

#include "billwidgets/item_lines.h"
#include "billwidgets/whole_order.h"
#include "forms/choice.h"
#include "forms/labels.h"
#include "forms/layout.h"

#include <QScopeGuard>

using namespace forms;
using namespace tables;
using billwidgets::ItemLines;
using billwidgets::VisitButtons;

namespace registry {
namespace {

// The top row has the same names in both forms; the bottom row takes its names from the Opener.
constexpr HistoryViewer::ButtonNames mainRow{"cmdCan", {"cmdTop", "cmdPrev_a", "cmdNext_a", "cmdBottom"}};

} // namespace

// `name` becomes the dialog's object name, by which showFor finds it again, so it must differ from
// that of any other viewer under the same opener.
const HistoryViewer::Opener HistoryViewer::fromRegister{
    "input_gk",
    "車籍檔-->查維修記錄",
    "Label117",
    {"Command2", {"Command5", "Command3", "Command4", "Command6"}}};
const HistoryViewer::Opener HistoryViewer::fromShopFloor{
    "input_g",
    "現場檔- ->查記錄",
    "Label50",
    {"cmdcan_x", {"CmdTop_x", "CmdPrev_ax", "CmdNext_ax", "CmdBottom_x"}}};

void HistoryViewer::showFor(QWidget *opener, TableSet &tables, const QString &plate, const Opener &opening)
{
    // Only direct children count, so a viewer that belongs to a widget deeper down is not taken by
    // mistake.
    auto *viewer = opener->findChild<HistoryViewer *>(opening.name, Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HistoryViewer(opener, tables, opening);
    viewer->m_visits.choose(plate);
    // Pairs choose() with end() on every way out from here, also if exec() throws.
    const auto end = qScopeGuard([viewer] { viewer->m_visits.end(); });
    // The dialog is reused, so the long text may still be open from the last vehicle. The showing
    // opens on the newest order, with nothing after it to go forward to, and both rows of buttons
    // are told so.
    viewer->m_showsWholePayMethod = false;
    for (VisitButtons *moves : viewer->m_moves)
        moves->allowForward(false);
    viewer->exec();
}

// m_visits and m_bind are built from m_orders, which must therefore stay declared before them in
// the class.
HistoryViewer::HistoryViewer(QWidget *parent, TableSet &tables, const Opener &opening)
    : Dialog(parent, {.name = opening.name, .title = opening.title, .size = billwidgets::wholeOrderSize})
    , m_orders(tables.archivedOrders)
    , m_visits(m_orders)
    , m_bind{m_orders}
{
    // A test to be asked again, not a stored answer, because the chosen plate changes between
    // showings. It enables the 瀏覽 button, and its negation shows the notice that there are no
    // records.
    const auto hasOrders = [this] { return m_orders.hasCurrent(); };
    QWidget *notice = named("sha_g1", group(row({named("lbl_g1", alert("此客戶沒有維修記錄"))})));
    // Tab and the arrow keys run down the item names, which scrolls the lines on a small screen.
    const auto stopAtNames = [](Box::Options &box, ItemLines::Column column, int) {
        box.isTabStop = column == ItemLines::Column::Name;
    };
    auto *lines = new ItemLines(m_bind, {.headingName = opening.headingName, .customise = stopAtNames});

    setContent(billwidgets::wholeOrder(
        {closing(named("Label1", banner(">    維 修 記 錄 ( 瀏 覽 )  以日期排序  <"))), stretch(),
         m_visits.counters("記錄共"), gap(12), makeButtons(mainRow),
         new Button("cmdBro", "瀏覽", [this] { showVisits(); }, {hasOrders})},
        lines,
        {group(makeHeader()), group(makeSettlement()), stretch(),
         row({stretch(), shownWhen(closing(notice), std::not_fn(hasOrders)), stretch()}), stretch(),
         row({stretch(), makeButtons(opening.secondRow)})},
        m_orders));
}

QLayout *HistoryViewer::makeHeader()
{
    return billwidgets::orderHeader(m_bind,
                                    {.checkedIn = "日期",
                                     .archived = "歸檔日期",
                                     .odometer = "里程",
                                     .changeReason = "註:特殊更改原因",
                                     .betweenMechanics = "~"},
                                    m_bind.readOnly("txtAb2", archived_order::changeReason));
}

QLayout *HistoryViewer::makeSettlement()
{
    // Boxes made here are left out of the tab order, so that Tab stays with the item names.
    const auto box = [this](const char *name, const store::Field &field, const Format &format = {},
                            int width = 11) {
        return m_bind.readOnly(name, field, {.format = format, .width = width, .isTabStop = false});
    };
    const Format amount = Format::amount("9,999,999");
    // The click only sets the flag; the box below follows it through shownWhen. The move buttons
    // and showFor clear it again.
    auto *showWhole = new Button("Command1", "詳全文", [this] { m_showsWholePayMethod = true; });
    Box *wholeMethod =
        shownWhen(m_bind.readOnly("Text89", order::payMethod), [this] { return m_showsWholePayMethod; });
    return fields(
        {{"- 簽帳, + 付完", box("txtInman", order::settlementMark, {}, 0)},
         {"買單日期", box("txtDate_3", order::payDate)},
         {"  買單方式", span(row({box("Text87", order::payMethod, {}, 20), showWhole, stretch()}), 3)},
         {{}, span(wholeMethod, 3)},
         {"發票號碼", span(box("txtAb_4", order::invoice, {}, 0), 3)},
         {"全單折扣 %", box("txtNnt", order::discountPercent, Format::amount("99"), 0), "合計",
          box("txtNt", order::total, Format::amount("999,999,999"))},
         {"折讓金額", box("txtNtx_1", order::allowance, amount), "金額", box("txtNt2", order::total, amount)},
         {"營稅", row({box("txtNtx_5", order::addedTax, amount), box("txtnum_r", order::taxMarker, {}, 0),
                       stretch()})},
         {"已收預收", box("txtIntt", order::received, amount), "本次尚欠款",
          box("txtInsm", order::owed, amount)}});
}

// Called once for each row while the content is built. Each call adds its move buttons to m_moves,
// through which showFor reaches both rows, and has them close the long pay method before a move.
QLayout *HistoryViewer::makeButtons(const ButtonNames &names)
{
    const auto hideWholePayMethod = [this] { m_showsWholePayMethod = false; };
    auto *moves = new VisitButtons(m_orders, {.names = names.moves, .beforeMove = hideWholePayMethod});
    m_moves.push_back(moves);
    return row({closeButton(names.close), moves});
}

void HistoryViewer::showVisits()
{
    ChoiceList list{.columns = {{" 車號", order::plate},
                                {"里程", order::odometer, Format::number("99,999,999")},
                                {"日期", order::checkedIn}},
                    .title = "*- - -瀏覽維修記錄- - -以日期排序- - -*,按Esc離開",
                    .points = 10};
    for (int number = 1; number <= order::lineCount; ++number) {
        // Numbers 2 to 9 get a second space, so that "品名  2" is as wide as "品名 10"; 1 keeps a
        // single space.
        const QString heading = number > 1 && number < 10 ? "品名  " : "品名 ";
        list.columns.push_back({heading + QString::number(number), order::line(number).name, {}, 50});
    }
    // The list runs on m_orders itself, so looking through it can move the current record. If
    // nothing is chosen, the viewer goes back to the order it showed; otherwise it stays on the
    // chosen one. The button is enabled only when there is a current record, so there is a number
    // to keep.
    const int shown = m_orders.recordNumber();
    if (!showList(this, m_orders, list))
        m_orders.goTo(shown);
}

} // namespace registry
