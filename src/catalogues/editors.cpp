/*
 * Describes the lists behind the function keys of the shop floor and the journal, one function for
 * each kind of list. Each returns a plain description with table, order, columns and captions, and
 * opens nothing itself. Item names are the one kind that covers several keys, so its texts and its
 * table are worked out from the key.
 */
#include "catalogues/editors.h"

#include "forms/message.h"
#include "tables/journal.h"
#include "tables/lookup.h"

using namespace forms;
using namespace tables;

namespace catalogues {
namespace {

// The banners of keys 10 and 12 are spaced differently from the rest. Key 11 falls to the default
// and gives "> 現場檔 F11 功能鍵 (增改刪) <".
QString itemBanner(int key)
{
    switch (key) {
    case 10:
        return "> 現場檔 F10 功能鍵(增改刪) <";
    case 12:
        return ">現場檔 F12 功能鍵 (增改刪) <";
    default:
        return QString("> 現場檔 F%1 功能鍵 (增改刪) <").arg(key);
    }
}

} // namespace

// The key picks table, index and field alike, so the three belong to the same catalogue. Key 11
// gives the name wkf11.
EditableList itemNames(TableSet &tables, int key)
{
    const char *header = key == 10 || key == 11 ? "品  名(可輸入50個字元)" : "品 名(可輸入50個字元)";
    return {.name = QString("wkf%1").arg(key),
            .title = QString("F%1 功能鍵資料內容增修刪").arg(key),
            .banner = itemBanner(key),
            .table = tables.catalogue(key),
            .order = catalogue::byName(key),
            .columns = {{header, catalogue::name(key), {}, 50}},
            .placeholder = QString("     a_f%1").arg(key)};
}

EditableList mechanics(TableSet &tables)
{
    return {.name = "workeform",
            .title = "技工 功能鍵資料內容增修刪",
            .banner = "> 現場檔 F2 技工功能鍵 (增改刪) <",
            .table = tables.mechanics,
            .order = mechanic::byCode,
            .columns = {{"技工姓名(6個字元)", mechanic::name, {}, 20},
                        latin({.header = "編號(1個字元)",
                               .field = mechanic::code,
                               .format = Format::name(),
                               .isUnique = true})},
            .placeholder = " ke"};
}

EditableList suppliers(TableSet &tables)
{
    return {.name = "wk_aea",
            .title = "上線 功能鍵資料內容增修刪",
            .banner = "> 現場檔 F2 上線功能鍵 (增改刪) <",
            .table = tables.suppliers,
            .order = supplier::byName,
            .columns = {{"上線名(可輸入10個字元)", supplier::name}},
            .placeholder = "  aea"};
}

// One list serves three uses, as the banner says: odometer units, item units and ways of paying. A
// change here shows in all of them.
EditableList units(TableSet &tables)
{
    return {.name = "wk_beb",
            .title = "單位 功能鍵資料內容增修刪",
            .banner = "> 現場檔 F2 碼表單位,品名單位,買單方式 功能鍵(增改刪) <",
            .table = tables.units,
            .order = unit::byName,
            .columns = {{"單位(可輸入30個字元)", unit::name}},
            .placeholder = " beb"};
}

// The code is read-only and only its text can be changed. Codes beginning with A are expenses and
// those with B income, so the order by code keeps the two apart. The warning names B001 to B004,
// whose texts the clerk is asked to leave as they are because the system enters them by itself.
EditableList journalCodes(TableSet &tables)
{
    return {.name = "wk_item",
            .title = "流水帳.摘要功能鍵資料內容增修刪",
            .banner = "> F2 流水帳--摘要功能鍵 (增改刪) <",
            .table = tables.journalCodes,
            .order = journal_code::byCode,
            .columns = {{"摘要(可輸入8個字元)", journal_code::text},
                        {.header = "代號(4個字元)", .field = journal_code::code, .isReadOnly = true}},
            .instructions = {"不可新增", "可修改- >可修改摘要欄位內資料,但代號不可修改", "不可刪除",
                             "* 代號第一個字母A表示支出,B表示收入 *"},
            .warning = lines({"B001工廠現入,B002簽帳現入,B003簽帳票入,B004其它收入",
                              "這四個收入的摘要請不要更改其它名稱,", "因為它是系統自動載入用的"})};
}

} // namespace catalogues
