/*
 * Describes the grid of all business cards and hands it to the general table browser, which does
 * the showing and editing. The columns take their formats from the same constants as the card
 * page, so a phone number is typed alike in both. The memo and the date of the last update have no
 * column here, so they are seen on the card page alone.
 */
#include "cards/card_grid.h"

#include "cards/card_formats.h"
#include "forms/table_browser.h"
#include "tables/side_files.h"

using namespace forms;
using namespace tables::card;

namespace cards {
namespace {

std::vector<GridColumn> columns()
{
    return {{"姓名w", name, nameFormat},
            {"行業分類w", trade},
            {"關係w", relation},
            {"地址", address},
            {"暱稱w", nickname},
            {"職稱w", jobTitle},
            {"電話一w", phone1, phoneFormat},
            {"電話二w", phone2, phoneFormat},
            {"大哥大w", mobile, mobileFormat},
            {"BiBi w", pager, phoneFormat},
            {"Fax w", fax, phoneFormat},
            latin({"統一編號w", taxNumber}),
            {"公司w", company},
            {"註一", note1},
            {"註二", note2},
            {"註三", note3},
            {"註四", note4},
            {"建檔日期", created}};
}

} // namespace

void browseCards(QWidget *parent, tables::TableSet &tables)
{
    // The sorts pair a button's name and caption with an index of the card table. A further sort
    // needs an index there as well as an entry here.
    browseTable(
        parent, tables.cards,
        {.name = "brow_g",
         .title = "名片檔- ->瀏覽",
         .banner = ">  名  片 (瀏改刪)  <",
         .instruction =
             "           不可新增 , 可更改, 可刪除(第二個小欄位點黑色表示刪除,執行 [重整] 後將從資料庫消除)  ",
         .columns = columns(),
         .sorts = {{"cmdaa", "用姓名排序", byName},
                   {"cmdbb", "用行業排序", byTrade},
                   {"cmdcc", "用關係排序", byRelation},
                   {"cmddd", "用地址排序", byAddress}}});
}

} // namespace cards
