/*
 * Offers two views of the open orders: a list to choose one from, and a wider one that shows
 * amounts and payments. Both work directly on the table passed in, so the sort order they set and
 * the row they stop on remain for the caller. The chooser takes care to keep the current record
 * when it changes the order.
 */
#include "shopfloor/on_site_lists.h"

#include "forms/choice.h"
#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/table_buttons.h"
#include "tables/order.h"

using namespace forms;
using namespace tables;

namespace shopfloor {
namespace {

// Whole amounts and the odometer get eight digits, the smaller sums seven. The discount has two,
// enough for an entry such as 85.
std::vector<GridColumn> settlementColumns()
{
    const Format large = Format::number("99,999,999");
    const Format small = Format::number("9,999,999");
    return {{"同公司", order::companyCode},         {"車  號", order::plate},
            {"車  主", order::owner, {}, 10},       {"進場日期", order::checkedIn},
            {"里程", order::odometer, large},       {"買單", order::settlementMark},
            {"維修金額", order::total, large},      {"折扣%", order::discountPercent, Format::number("99")},
            {"折讓", order::allowance, small},      {"營稅", order::addedTax, small},
            {"已收預收", order::received, small},   {"尚欠金額", order::owed, large},
            {"買單日期", order::payDate},           {"發票號碼", order::invoice, {}, 12},
            {"買單方式 ", order::payMethod, {}, 20}};
}

} // namespace

void chooseOpenOrder(QWidget *parent, store::Table &orders)
{
    // Read before setOrder(), so that the place is known whatever the new order does to it. A
    // number of 0 means that there is no record to go back to.
    const int shown = orders.recordNumber();
    orders.setOrder(open_order::byCheckIn);
    if (shown != 0)
        orders.goTo(shown); // for Esc to return to
    chooseRecord(parent, orders,
                 {.columns = {{"進場日期", order::checkedIn, {}, 10},
                              {"車號", order::plate, {}, 8},
                              {"同公司", order::companyCode},
                              {"買單", order::settlementMark},
                              {"車主", order::owner, {}, 15},
                              {"車  名", order::make, {}, 68}},
                  .title = " 現場檔-->查在場車  >>  Enter選定  Esc放棄  用進場日期排序   <<",
                  .points = 12});
}

SettlementList::SettlementList(QWidget *parent, store::Table &orders)
    : Dialog(parent, {.name = "brow_x", .title = "現場檔->瀏覽在場車", .size = {1020, 520}})
{
    // The order is copied into the handler because the button is pressed after this constructor
    // has ended; the table is only referred to, so the sort acts on what the grid shows.
    const auto sort = [&orders](const char *name, const char *caption, const store::Order &order) {
        return sortButton(name, caption, [&orders, order] { orders.setOrder(order); });
    };
    setContent(column({
        closing(named("Label1", banner("> 查在場車的買單  (不可更改,不可新增,不可刪除) <"))),
        grow(new Grid("Grid1", orders, {.columns = settlementColumns()})),
        row({recordCounter(orders), stretch(), sort("cmdaa", "用同公司排序", open_order::byCompany),
             sort("cmdbb", "用進場日期排序(內定)", open_order::byCheckIn), gap(18), closeButton("cmdCan")}),
    }));
}

} // namespace shopfloor
