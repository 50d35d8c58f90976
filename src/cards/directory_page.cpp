/*
 * Edits the car names, each with its technical text, beside an index list of the names. Entry,
 * list, search and the separate name editor all work on the one car table. New records come from
 * the default appendRecord as blank ones, so the name is typed on the page itself. The dates are
 * left to DatedPage.
 */
#include "cards/directory_page.h"

#include "cards/card_formats.h"
#include "cards/texts.h"
#include "forms/labels.h"
#include "forms/list_editor.h"
#include "forms/search_dialog.h"
#include "tables/side_files.h"

using namespace forms;
using namespace tables;

namespace cards {

DirectoryPage::DirectoryPage(TableSet &tables, const rules::Clock &clock)
    : DatedPage("Page7", tables.cars, {.saved = texts::carSaved}, {car::created, car::updated}, clock)
{
    const auto find = [this] { search(); };
    const auto browse = [this] { editNames(); };
    layOut("   >> 6 汽 車 名 錄  <<   ", row({grow(group(makeEntry()), 2), grow(makeIndex())}),
           {command("cmdFindb", "\\<J 查 詢", find, texts::searchTip),
            command("cmd_n", "\\<N 瀏覽&增改", browse, texts::searchTip)},
           counter());
}

QLayout *DirectoryPage::makeEntry()
{
    const Binder bind = binder();
    const Box::Options date{.isTabStop = false};
    // Takes the same format as the column in editNames, so a name comes out alike whichever way it
    // is entered.
    Box *name = bind.box("txtCar_name", car::name, {.format = carNameFormat, .hasEditMenu = true});
    // Not a tab stop, so Tab does not lead into the long text; the clerk gets there by mouse or by
    // the focus set below.
    LongTextBox *details = bind.longText("edtCar_p", car::details,
                                         {.hasEditMenu = true, .isUpperCase = true, .isTabStop = false});
    setFocusTargets(name, details);

    // The note is a line of captions for the free text under it. Nothing ties the two together:
    // the details are stored as one text and not split by these captions.
    return column(
        {fields({{">車  名<", span(name, 3)},
                 {"建檔日期", bind.readOnly("txtCar_date", car::created, date), "更新日期",
                  grow(bind.readOnly("txtT_date", car::updated, date))}}),
         gap(4),
         note(
             "排氣量   :代號     :排檔     :車身外型     :引擎型式      :配備     :新車價(萬元) :註- - - - - - - - -"),
         grow(details)});
}

// Packing drops the names marked as deleted, as the tip tells the clerk, and leaves the list
// sorted by name.
QLayout *DirectoryPage::makeIndex()
{
    Grid *list = indexList("Grid1", {{"車名索引(可更改,不可新增,不可刪除)", car::name}});
    return column(
        {grow(group(column({list}))), packCommand("cmd_m", "重整&用車名排序", car::byName, texts::carsPacked,
                                                  "執行此功能,將移除汽車名錄資料庫已做刪除記號的資料")});
}

void DirectoryPage::search()
{
    showSearch(this, table(),
               {.name = "find_f",
                .title = "汽車名錄查詢 ",
                .types = {{"索引車名(中英文)", {car::name}, 13}},
                .hitColumns = {{" 車名", car::name, {}, 70}},
                .notFound = texts::carNotFound});
}

// The editor gets the name column only; details and dates are not on view there.
void DirectoryPage::editNames()
{
    editList(this, {.name = "brow_tolva",
                    .title = "汽車名錄增修刪",
                    .banner = ">     汽 車 名 錄 . 車 名 (增 改 刪)   以車名排序  <",
                    .table = table(),
                    .order = car::byName,
                    .columns = {{"車   名(可輸入70個字元)", car::name, carNameFormat, 70}},
                    .placeholder = "    tolva"});
}

} // namespace cards
