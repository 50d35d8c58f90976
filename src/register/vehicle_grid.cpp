#include "register/vehicle_grid.h"

#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/table_buttons.h"
#include "tables/vehicle.h"

using namespace forms;
using namespace tables::vehicle;

namespace registry {
namespace {

std::vector<GridColumn> columns()
{
    return {{"同公司w", companyCode},
            {.header = "車號", .field = plate, .isReadOnly = true},
            {"車主w", owner, {}, 14},
            {"型式w", model},
            {"年份w", year},
            {"Ccw", engineSize},
            {"車名w", make, {}, 24},
            {"電話一w", phone1},
            {"電話二w", phone2},
            {"BiBi w", pager},
            {"Fax w", fax},
            {"大哥大w", mobile},
            {"顏色", colour},
            {"業務代表", salesAgent},
            {"舊車號", previousPlate},
            {"引擎號碼", engineNumber, {}, 20},
            {"車身號碼", bodyNumber, {}, 20},
            {"交車日期", delivered},
            {"建檔日期", created},
            {"公司名稱", company},
            {"地址", address},
            {"統一編號", taxNumber},
            {"備註", remark}};
}

} // namespace

VehicleGrid::VehicleGrid(QWidget *parent, tables::TableSet &tables)
    : Dialog(parent, {.name = "brow_b", .title = "車籍檔- ->瀏覽", .size = {1000, 600}})
{
    store::Table &vehicles = tables.vehicles;
    setContent(column({
        closing(banner(">  車 籍 (瀏改刪)  <")),
        note(
            "  可更改(但車號不可更改), 不可新增 , 可刪除(第二個小欄位點黑色表示刪除,執行 [重整] 後將從資料庫消除)  "),
        grow(new Grid("Grid1", vehicles, {.columns = columns(), .isEditable = true, .hasMarks = true})),
        row({recordCounter(vehicles), stretch(),
             sortButtons(vehicles, {{"cmdaa", "用內定(車號)排序", byPlate},
                                    {"cmdbb", "用同公司&車號排序", byCompany},
                                    {"cmdcc", "用車主排序", byOwner}}),
             gap(18), closeButton("cmdCan")}),
    }));
}

} // namespace registry
