/*
 * Takes a plate and opens the special change on its archived orders, or says that the plate is not
 * among them. Either way the focus returns to the plate box for another try. The notes on the
 * panel warn that the charge and journal records do not follow such a change.
 */
#include "accounting/special_change_prompt.h"

#include "accounting/special_change_dialog.h"
#include "accounting/texts.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "rules/account.h"
#include "tables/order.h"

using namespace forms;

namespace accounting {

SpecialChangePrompt::SpecialChangePrompt(QWidget *parent, tables::TableSet &tables)
    : Dialog(parent, {.name = "j_a", .title = "會計檔- ->維修單特殊更改"})
    , m_tables(tables)
    , m_plate(
          new Box("txtNum", {.format = Format::upper(), .writable = always, .ime = Ime::Off, .width = 12}))
{
    setContent(column(
        {banner("> 已歸檔的維修單--特殊更改 <"),
         group(row({"輸入車號 :", m_plate, stretch(), new Button("cmdOk", "確 定", [this] { lookUp(); }),
                    closeButton("cmdCan", "\\<X 關 閉")})),
         group("特殊更改說明:",
               column({label("1.因應特殊情況必須更改已歸檔的維修單"),
                       label("2.但[ 欠帳單資料庫與流水帳資料庫 ]不會自動更新"),
                       label("3.請到[ 會計檔-->客戶欠帳入金->欠帳記錄清單顯示 ]更改各項金額")}))},
        8));
}

void SpecialChangePrompt::lookUp()
{
    // A blank plate ends the lookup silently, before the table's order or position is touched.
    if (m_plate->isBlank())
        return;
    store::Table &orders = m_tables.archivedOrders;
    // The order is set on the shared table, the same one that the dialog then moves through, so it
    // matters beyond this search.
    orders.setOrder(tables::archived_order::byPlateAndCheckIn);
    if (orders.locate(rules::hasPlate(m_plate->textValue())))
        SpecialChangeDialog(this, m_tables, m_plate->textValue()).exec();
    else
        tell(this, texts::plateNotArchived);
    sendFocus(m_plate);
}

} // namespace accounting
