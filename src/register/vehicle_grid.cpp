/*
 * Shows the vehicle register as an editable grid by handing one description to the general table
 * browser. The description joins the columns, the wording and the sort orders, while the browser
 * works on the table itself.
 */
#include "register/vehicle_grid.h"

#include "forms/table_browser.h"
#include "register/vehicle_boxes.h"
#include "tables/vehicle.h"

using namespace forms;
using namespace tables::vehicle;

namespace registry {
namespace {

// The plate is the one column set read-only, as the instruction under the grid tells the user.
// Where a column names a format from vehicle_boxes.h, a change to that format reaches the register
// page too; the previous plate is typed by the same format as a plate.
std::vector<GridColumn> columns()
{
    return {latin({"同公司w", companyCode, companyCodeFormat}),
            {.header = "車號", .field = plate, .isReadOnly = true},
            {"車主w", owner, {}, 14},
            latin({"型式w", model}),
            latin({"年份w", year}),
            latin({"Ccw", engineSize, engineSizeFormat}),
            {"車名w", make, {}, 24},
            latin({"電話一w", phone1, phoneFormat}),
            latin({"電話二w", phone2, phoneFormat}),
            latin({"BiBi w", pager, phoneFormat}),
            latin({"Fax w", fax, phoneFormat}),
            latin({"大哥大w", mobile, mobileFormat}),
            {"顏色", colour},
            {"業務代表", salesAgent},
            latin({"舊車號", previousPlate, plateFormat}),
            latin({"引擎號碼", engineNumber, {}, 20}),
            latin({"車身號碼", bodyNumber, {}, 20}),
            latin({"交車日期", delivered}),
            {"建檔日期", created},
            {"公司名稱", company},
            {"地址", address},
            latin({"統一編號", taxNumber}),
            {"備註", remark}};
}

} // namespace

void browseVehicles(QWidget *parent, tables::TableSet &tables)
{
    // Marking a row does not remove it yet: by the instruction, it leaves the database when the
    // user runs 重整.
    browseTable(
        parent, tables.vehicles,
        {.name = "brow_b",
         .title = "車籍檔- ->瀏覽",
         .banner = ">  車 籍 (瀏改刪)  <",
         .instruction =
             "  可更改(但車號不可更改), 不可新增 , 可刪除(第二個小欄位點黑色表示刪除,執行 [重整] 後將從資料庫消除)  ",
         .columns = columns(),
         .sorts = {{"cmdaa", "用內定(車號)排序", byPlate},
                   {"cmdbb", "用同公司&車號排序", byCompany},
                   {"cmdcc", "用車主排序", byOwner}}});
}

} // namespace registry
