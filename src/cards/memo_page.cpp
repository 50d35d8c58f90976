/*
 * Shows one memo at a time with its summary, body and dates. There is no index list and no
 * counter: the clerk picks a memo from a chooser that lists created date and summary. Adding and
 * date stamping are those of DatedPage, with a blank record to start from.
 */
#include "cards/memo_page.h"

#include "cards/texts.h"
#include "forms/choice.h"
#include "rules/upkeep.h"
#include "tables/side_files.h"

using namespace forms;
using namespace tables;

namespace cards {

MemoPage::MemoPage(TableSet &tables, const rules::Clock &clock)
    : DatedPage("Page8", tables.memos, {.saved = texts::memoSaved, .markedLabel = "* 這筆資料已刪除 *  "},
                {memo::created, memo::updated}, clock)
{
    const auto choose = [this] {
        chooseRecord(this, table(),
                     {.columns = {{"建立日期", memo::created}, {"摘要", memo::summary, {}, 30}}});
    };
    // Packing goes through the rules with the whole table set, not through packCommand as on the
    // other pages. The message follows the call, so it appears when the work is done.
    const auto pack = [this, &tables] {
        rules::packMemos(tables);
        tell(this, texts::memosPacked);
    };
    layOut(">> 7 備  忘  錄  <<", group(makeMemo()),
           {command("cmdFindb", "\\<L 目 錄", choose, texts::searchTip), command("cmd_m", "重整", pack)});
}

QLayout *MemoPage::makeMemo()
{
    const Binder bind = binder();
    const Box::Options date{.isTabStop = false};
    Box *summary = bind.box("txtA_1", memo::summary, {.hasEditMenu = true});
    LongTextBox *body = bind.longText("edtA_2", memo::body, {.hasEditMenu = true});
    // Both targets are writable boxes; the dates are read-only and out of the tab order.
    setFocusTargets(summary, body);

    return column(
        {row({">摘要<", grow(summary), gap(12), "建立日期", bind.readOnly("txtA_date", memo::created, date),
              gap(12), "更新日期", bind.readOnly("txtA_dada", memo::updated, date)}),
         grow(body)});
}

} // namespace cards
