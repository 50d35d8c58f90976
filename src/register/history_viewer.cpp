#include "register/history_viewer.h"

#include "billwidgets/item_lines.h"
#include "forms/choice.h"
#include "forms/labels.h"
#include "forms/layout.h"

using namespace forms;
using namespace tables;
using billwidgets::ItemLines;
using billwidgets::VisitButtons;

namespace registry {
namespace {

constexpr HistoryViewer::ButtonNames mainRow{"cmdCan", {"cmdTop", "cmdPrev_a", "cmdNext_a", "cmdBottom"}};
const Format odometerFormat = Format::number("99,999,999");

} // namespace

const HistoryViewer::Variant HistoryViewer::fromRegister{
    "input_gk",
    "車籍檔-->查維修記錄",
    "Label117",
    {"Command2", {"Command5", "Command3", "Command4", "Command6"}}};
const HistoryViewer::Variant HistoryViewer::fromShopFloor{
    "input_g",
    "現場檔- ->查記錄",
    "Label50",
    {"cmdcan_x", {"CmdTop_x", "CmdPrev_ax", "CmdNext_ax", "CmdBottom_x"}}};

HistoryViewer::HistoryViewer(QWidget *parent, TableSet &tables, const QString &plate, const Variant &variant)
    : Dialog(parent, {.name = variant.name, .title = variant.title, .size = {980, 580}})
    , m_orders(tables.archivedOrders)
    , m_visits(m_orders, plate)
    , m_bind{m_orders}
{
    const auto hasOrders = [this] { return m_orders.hasCurrent(); };
    QWidget *notice = named("sha_g1", group(row({named("lbl_g1", alert("此客戶沒有維修記錄"))})));
    // Tab and the arrow keys run down the item names, which scrolls the lines.
    const auto stopAtNames = [](Box::Options &box, ItemLines::Column column, int) {
        box.isTabStop = column == ItemLines::Column::Name;
    };
    auto *lines = new ItemLines(m_bind, {.headingName = variant.headingName, .customise = stopAtNames});

    setContent(column(
        {
            row({closing(named("Label1", banner(">    維 修 記 錄 ( 瀏 覽 )  以日期排序  <"))), stretch(),
                 makeButtons(mainRow), new Button("cmdBro", "瀏覽", [this] { showVisits(); }, {hasOrders})}),
            group(makeHeader()),
            grow(row({grow(group(column({scrolling(lines)}))), group(makeSettlement())})),
            fields({{"註", m_bind.readOnly("txtAb1", order::remarks), "註:特殊更改原因",
                     m_bind.readOnly("txtAb2", archived_order::changeReason)},
                    {span(shownWhen(m_bind.readOnly("Text89", order::payMethod),
                                    [this] { return m_showsWholePayMethod; }),
                          4)}}),
            row({m_visits.counters("記錄共"), stretch(), shownWhen(closing(notice), std::not_fn(hasOrders)),
                 stretch(), makeButtons(variant.secondRow)}),
        },
        4));
}

QLayout *HistoryViewer::makeHeader()
{
    return fields({{"車號", m_bind.readOnly("txtNum", order::plate), "車名",
                    span(m_bind.readOnly("txtMake", order::make), 3), "車主",
                    span(m_bind.readOnly("txtName", order::owner), 3)},
                   {"日期", m_bind.readOnly("txtDatee", order::checkedIn), "里程",
                    row({figure("txtKm", odometerFormat, [this] { return m_orders[order::odometer]; }),
                         m_bind.readOnly("txtKm_h", order::odometerUnit)}),
                    "技師",
                    grow(row({m_bind.readOnly("txtWorke", order::mechanic2), "~",
                              m_bind.readOnly("txtWorke_1", order::mechanic1), stretch()})),
                    "同公司編號", m_bind.readOnly("txtLees", order::companyCode), "歸檔日期",
                    m_bind.readOnly("txtNdate", archived_order::archived)}});
}

QLayout *HistoryViewer::makeSettlement()
{
    constexpr int width = 12;
    const auto box = [this](const char *name, const store::Field &field, const Format &format = {}) {
        return m_bind.readOnly(name, field, {.format = format, .width = width, .isTabStop = false});
    };
    const Format amount = Format::amount("9,999,999");
    auto *showWhole = new Button("Command1", "詳全文", [this] { m_showsWholePayMethod = true; });
    return fields({{"合計", box("txtNt", order::total, Format::amount("999,999,999"))},
                   {"金額", box("txtNt2", order::total, amount)},
                   {"全單折扣 %", box("txtNnt", order::discountPercent, Format::amount("99"))},
                   {"折讓金額", box("txtNtx_1", order::allowance, amount)},
                   {"營稅", box("txtNtx_5", order::addedTax, amount)},
                   {{}, box("txtnum_r", order::taxMarker)},
                   {"已收預收", box("txtIntt", order::received, amount)},
                   {"本次尚欠款", box("txtInsm", order::owed, amount)},
                   {"- 簽帳, + 付完", box("txtInman", order::settlementMark)},
                   {"買單日期", box("txtDate_3", order::payDate)},
                   {"發票號碼", box("txtAb_4", order::invoice)},
                   {"  買單方式", box("Text87", order::payMethod)},
                   {{}, showWhole}},
                  1);
}

QLayout *HistoryViewer::makeButtons(const ButtonNames &names)
{
    const auto hideWholePayMethod = [this] { m_showsWholePayMethod = false; };
    return row({closeButton(names.close),
                new VisitButtons(m_orders, {.names = names.moves, .beforeMove = hideWholePayMethod})});
}

void HistoryViewer::showVisits()
{
    ChoiceList list{.columns = {{" 車號", order::plate},
                                {"里程", order::odometer, odometerFormat},
                                {"日期", order::checkedIn}},
                    .title = "*- - -瀏覽維修記錄- - -以日期排序- - -*,按Esc離開",
                    .points = 10};
    for (int number = 1; number <= order::lineCount; ++number) {
        const QString heading = number > 1 && number < 10 ? "品名  " : "品名 ";
        list.columns.push_back({heading + QString::number(number), order::line(number).name, {}, 50});
    }
    const int shown = m_orders.recordNumber();
    if (!showList(this, m_orders, list))
        m_orders.goTo(shown);
}

} // namespace registry
