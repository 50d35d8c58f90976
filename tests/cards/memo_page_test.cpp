/*
 * Works the memo page and its list, and the whiteboard of the start page, which is kept in the
 * memo table. Memos are listed in the order of the file, not by date. The whiteboard text belongs
 * to the first record, so packing that record away has to hand it on to the next one.
 */
#include "cards/marking.h"
#include "cards/texts.h"
#include "support/window_test.h"
#include "tables/side_files.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = cards::texts;

namespace {

class MemoPage : public WindowTest
{
protected:
    void addMemos()
    {
        addRecord(tables.memos, {{memo::summary, "房租"}, {memo::created, "2026.05.01"}});
        addRecord(tables.memos, {{memo::summary, "驗車"}, {memo::created, "2026.09.01"}});
        addRecord(tables.memos, {{memo::summary, "進貨"}, {memo::created, "2026.02.01"}});
        tables.memos.first();
    }
};

TEST_F(MemoPage, AMemoIsAddedAndEdited)
{
    start(7);
    // There is no memo to list yet, and the request must not get in the way of the add.
    clerk.alt('L');
    clerk.alt('A');
    clerk.type("進貨\n機油兩箱");
    clerk.expectNothingClipped();
    clerk.alt('S');
    clerk.acknowledge(texts::memoSaved);

    clock.time = clock.time.addDays(2);
    clerk.alt('Z');
    // The edit starts at the end of the memo's text, where Enter is a line break.
    clerk.type("\n已付");
    clerk.alt('S');
    clerk.acknowledge(texts::memoSaved);
    EXPECT_EQ(rowsOf(onDisk().memos, memo::layout().fields),
              QStringList({"進貨|機油兩箱\n已付|2026.12.26|2026.12.28|"}));
}

TEST_F(MemoPage, TheListOpensOnTheFirstMemoAndEscReturns)
{
    addMemos();
    start(7);
    clerk.alt('V');
    clerk.alt('L');
    EXPECT_EQ(clerk.rows("Grid1"), QStringList({"2026.05.01|房租", "2026.09.01|驗車", "2026.02.01|進貨"}));
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.text("txtA_1"), "進貨");
    clerk.alt('L');
    // Down reaches the second memo only because the list opens on the first row, although the page
    // showed the last memo.
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtA_1"), "驗車");
}

TEST_F(MemoPage, TheWhiteboardOutlivesACancelledEditAndThePackOfItsMemo)
{
    addMemos();
    start();
    clerk.fillIn("Edit_cc", "週日公休");
    clerk.alt('7');
    clerk.alt('Z');
    clerk.type("寫錯");
    clerk.alt('X');
    clerk.answer(forms::texts::abandon, Answer::Yes);
    EXPECT_EQ(clerk.text("edtA_2"), "");

    turnMark(clerk, "H 刪除");
    turnMark(clerk, "H 救回");
    // The first memo, which carries the whiteboard, ends up marked and goes with the pack. 驗車
    // becomes the first record and takes the text over.
    turnMark(clerk, "H 刪除");
    clerk.click("cmd_m");
    clerk.acknowledge(texts::memosPacked);
    EXPECT_EQ(clerk.text("txtA_1"), "進貨");
    clerk.alt('8');
    EXPECT_EQ(clerk.text("Edit_cc"), "週日公休");
    EXPECT_EQ(rowsOf(onDisk().memos, {memo::summary, memo::whiteboard}),
              QStringList({"驗車|週日公休", "進貨|"}));
}

} // namespace
