/*
 * Builds the shop floor page: the panels, the command rows and the counters, with each button tied
 * to a member function that carries out its command. Mode and sheet in m_desk feed the predicates
 * that enable the buttons, so a command changes what can be pressed by setting those two and
 * touches no button itself. picked prepares the page for use by going to the last order.
 */
#include "shopfloor/shop_floor_page.h"

#include "forms/form.h"
#include "forms/layout.h"
#include "forms/tab_order.h"
#include "shopfloor/item_sheets.h"
#include "shopfloor/order_panels.h"
#include "shopfloor/settlement_panel.h"
#include "shopfloor/texts.h"

using namespace forms;

namespace shopfloor {
namespace {

using Self = ShopFloorPage;

constexpr int panelSpacing = 4;

} // namespace

ShopFloorPage::ShopFloorPage(tables::TableSet &tables, const rules::Clock &clock)
    : Page("Page1")
    , m_desk{tables, clock}
{
    // Has to come first: makeMainCommands sets m_save and m_cancel, which would still be null when
    // handed to SettlementPanel.
    QLayout *commands = column({makeMainCommands(), makeSideCommands()}, 2);
    m_sheets = new ItemSheets(m_desk);
    m_settlement = new SettlementPanel(m_desk, m_save, m_cancel);

    QLayout *work = column({headerPanel(m_desk), grow(group(column({m_sheets})))}, panelSpacing);
    QLayout *bill = column({grow(group(column({m_settlement}))), taxPanel(m_desk)}, panelSpacing);
    setContent(column({grow(row({grow(work), bill}, panelSpacing)), hintLines(m_desk), commands}, 3));

    // The last thing written leads straight to 存檔.
    visitInOrder(this, {m_sheets->remarks(), m_save, m_cancel});
}

void ShopFloorPage::picked()
{
    m_desk.sheet = Sheet::First;
    orders().last();
    // The last order's position equals the count, so 12 open orders show 12 and an empty floor
    // shows 0.
    m_shownPosition = orders().count();
    sendFocus(m_checkIn);
    if (!orders().hasCurrent())
        tell(this, texts::emptyOnArrival);
}

Button *ShopFloorPage::button(const char *name, const char *caption, Command command, Button::Options options)
{
    // The command is kept as a member pointer and called on this page at each press, so the rows
    // below need to name just the function.
    return new Button(
        name, caption, [this, command] { (this->*command)(); }, std::move(options));
}

Button *ShopFloorPage::whileBrowsing(const char *name, const char *caption, Command command, const char *tip)
{
    return button(name, caption, command, {m_desk.in(Mode::Browsing), tip});
}

// In the order in which a car passes through them.
QLayout *ShopFloorPage::makeMainCommands()
{
    // Shared by save and cancel, which work in both item entry and settlement.
    const Predicate writing = m_desk.notIn(Mode::Browsing);
    m_checkIn =
        whileBrowsing("cmdA1", "\\<L 進場登記", &Self::checkIn, "進場登記,車籍檔必須有資料,否則需先建檔");
    // Excludes settlement alone, so the button stays enabled during item entry and can send the
    // focus back to the boxes; m_settle does the same the other way round.
    m_write = button("cmdUpd_a", "\\<A寫記錄", &Self::startItemEntry,
                     {m_desk.notIn(Mode::Settlement), "寫入維修項目,數量,單價"});
    m_save = button("cmdSave_a", "\\<S 存檔", &Self::save, {writing, "儲存寫入或更改的資料記錄"});
    m_cancel = button("cmdcancel_a", "\\<X放棄", &Self::cancel,
                      {writing, "放棄寫入或更改的記錄,並還原記錄", Button::Role::Cancel});
    m_settle = button("cmdA6", "\\<Z 買單", &Self::startSettlement,
                      {.enabled = m_desk.notIn(Mode::ItemEntry),
                       .tip = "簽帳輸入( - 減號)付完( + )空白表示未結帳",
                       .ime = Ime::Off});
    // The two sheet buttons depend on the sheet and not on the mode, so the sheet can be changed
    // in the middle of an entry; the button of the sheet on view is disabled.
    return row({m_checkIn, m_write, m_save, m_cancel, m_settle,
                whileBrowsing("cmdA3", "\\<P 列印", &Self::print, "印維修明細單"),
                whileBrowsing("cmdA4", "\\<K 歸檔", &Self::archive, "此車已交車,將記錄存入歷史記錄"), gap(12),
                button("Cmd_p1", "\\<Y 到第 1 頁", &Self::showFirstSheet, {m_desk.shows(Sheet::Second)}),
                button("Cmd_p2", "\\<U 到第 2 頁", &Self::showSecondSheet, {m_desk.shows(Sheet::First)}),
                stretch(), makeCounters()});
}

QLayout *ShopFloorPage::makeSideCommands()
{
    return row({whileBrowsing("cmdA2", "\\<J 查在場車", &Self::chooseOrder, "查詢還未出場之車號"),
                whileBrowsing("Command1", "\\<N 查現場買單", &Self::showSettlements, "在場車的買單資料"),
                whileBrowsing("cmdA8", "\\<G 查記錄", &Self::showHistory, "查詢此車之維修記錄"),
                whileBrowsing("cmdA9", "\\<B 查簽帳", &Self::showStatement, "查詢此車之簽帳記錄"),
                whileBrowsing("cmdB1", "寫診修摘要", &Self::writeDiagnosis),
                whileBrowsing("cmdB2", "詳細車籍", &Self::showVehicle, "此車之詳細車籍資料"),
                whileBrowsing("cmdB3", "刪除", &Self::deleteOrder, "此車從現場檔刪除"), stretch(),
                whileBrowsing("cmdTop", "\\<F 首筆", &Self::goToFirst, "第一筆車籍資料"),
                whileBrowsing("cmdPrev_a", "\\<D 上筆", &Self::goToPrevious),
                whileBrowsing("cmdNext_a", "\\<C 下筆", &Self::goToNext),
                whileBrowsing("cmdBottom", "\\<V 末筆", &Self::goToLast, "最后一筆車籍資料")});
}

QLayout *ShopFloorPage::makeCounters()
{
    // The second box shows m_shownPosition, not the table's own record number, so a command that
    // moves the table must update that member too.
    const Format format = Format::number("999");
    return row({"在場車共", readOnlyBox("Text3", format, [this] { return store::Decimal(orders().count()); }),
                "台,第", readOnlyBox("txt4a", format, [this] { return store::Decimal(m_shownPosition); }),
                "台"},
               3);
}

} // namespace shopfloor
