/*
 * Shows the archived orders in a grid without editing, where rows can be marked and the marked
 * ones packed away. The grid, the counter and the sort and pack buttons all work on one shared
 * table, so an order set by one of them holds for the others. Order and position are set on
 * activation, not in the constructor.
 */
#include "accounting/archive_grid.h"

#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/table_buttons.h"
#include "tables/order.h"

using namespace forms;
using namespace tables;

namespace accounting {
namespace {

std::vector<GridColumn> columns()
{
    const Format amount = Format::amount("9,999,999");
    // An archived row has the fields of an order; archived_order adds the archive date and the
    // discount amount.
    return {{"維修日期", order::checkedIn},
            {"歸檔日期", archived_order::archived},
            {"車號", order::plate},
            {"同公司", order::companyCode},
            {"車主", order::owner, {}, 12},
            {"維修金額", order::total, amount},
            {"買單", order::settlementMark},
            {"買單日期", order::payDate},
            {"折扣%", order::discountPercent, Format::amount("99")},
            {"營稅", order::addedTax, amount},
            {"現金折讓", order::allowance, amount},
            {"已收預收", order::received, amount},
            {"尚欠金額", order::owed, amount},
            {"買單方式", order::payMethod, {}, 14},
            {"里程數", order::odometer, Format::amount("99,999,999")},
            {"車名", order::make, {}, 24},
            {"註", order::remarks},
            {"打折扣的金額", archived_order::discountAmount, Format::amount("999,999,999")}};
}

} // namespace

ArchiveGrid::ArchiveGrid(QWidget *parent, TableSet &tables)
    : Dialog(parent, {.name = "inp_ac", .title = "會計檔- ->查閱已歸檔維修單", .size = {1000, 620}})
    , m_orders(tables.archivedOrders)
{
    setContent(column({
        closing(banner("> 已歸檔的維修單(瀏覽  刪除) <  以維修日期排序   ")),
        closing(note(
            "  不可新增 ,不可更改, 可刪除(在第二個小欄位點一下,變成黑色即示刪除,重整后就會消除這筆記錄)   ")),
        grow(new Grid("Grid1", m_orders, {.columns = columns(), .hasMarks = true})),
        row({recordCounter(m_orders), stretch(),
             sortButtons(m_orders, {{"cmddd", "用歸檔日排序", archived_order::byArchiveDate}}), gap(18),
             packButton("Command1", "\\<M 重整&關閉", m_orders, archived_order::byCheckIn),
             closeButton("cmdntend")}),
    }));
}

void ArchiveGrid::activated()
{
    // The order comes first, since last() goes by the order in force. A sort by archive date
    // chosen earlier is thereby undone too.
    m_orders.setOrder(archived_order::byCheckIn);
    m_orders.last();
}

} // namespace accounting
