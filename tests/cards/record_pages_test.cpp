/*
 * Checks the behaviour that four record pages share: one button marks a record and, once it is
 * marked, recalls it. The table of pages supplies what differs, so the same steps run on each
 * page.
 */
#include "forms/texts.h"
#include "support/window_test.h"
#include "tables/side_files.h"
#include "tables/vehicle.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace kit = forms::texts;

namespace {

struct RecordPage {
    int tab;
    // Takes the set as an argument, so that one entry serves both the open tables and those read
    // back by onDisk().
    store::Table &(*table)(TableSet &);
    store::Text key;
    QString prefix; // of 刪除 and 救回
};

// The return type is spelled out because a lambda would otherwise return the table by value and
// not fit the pointer.
const RecordPage pages[] = {
    {2, [](TableSet &set) -> store::Table & { return set.vehicles; }, vehicle::plate, ""},
    {5, [](TableSet &set) -> store::Table & { return set.cards; }, card::name, "H "},
    {6, [](TableSet &set) -> store::Table & { return set.cars; }, car::name, "H "},
    {7, [](TableSet &set) -> store::Table & { return set.memos; }, memo::summary, "H "},
};

class RecordPages : public WindowTest
{
protected:
    void turnMark(const RecordPage &page, const QString &verb)
    {
        clerk.click("cmddel");
        clerk.answer(kit::confirmMark(page.prefix + verb), Answer::Yes);
        clerk.acknowledge(kit::markChanged(page.prefix + verb));
    }

    QStringList stored(const RecordPage &page) { return rowsOf(page.table(onDisk()), {page.key}); }
};

TEST_F(RecordPages, AfterAMarkOrARecallTheFocusLeavesTheButtonThatNowDoesTheOpposite)
{
    // All four tables are filled before the program starts, as each page needs a record to mark.
    for (const RecordPage &page : pages)
        addRecord(page.table(tables), {{page.key, "K1"}});
    start(2);
    for (const RecordPage &page : pages) {
        clerk.alt(char('0' + page.tab));
        turnMark(page, "刪除");
        // With the focus still on the same button, one more Enter would begin to undo what was
        // just confirmed.
        EXPECT_EQ(clerk.focus(), "cmdAdd") << page.tab;
        // The star stands for a marked record.
        EXPECT_EQ(stored(page), QStringList({"*K1"})) << page.tab;
        turnMark(page, "救回");
        EXPECT_EQ(clerk.focus(), "cmdAdd") << page.tab;
        EXPECT_EQ(stored(page), QStringList({"K1"})) << page.tab;
    }
}

// 是, OK and two Enters too many.
TEST_F(RecordPages, TwoEntersTooManyAfterARecallLeaveTheVehicleRecalled)
{
    addRecord(tables.vehicles, {{vehicle::plate, "AB-1234"}});
    // The mark goes on the record just added and is stored before the start, so that the page
    // opens with the recall on its button.
    tables.vehicles.setMarked(true);
    tables.vehicles.store();
    start(2);
    clerk.click("cmddel");
    clerk.answer(kit::confirmMark("救回"), Answer::Yes);
    clerk.acknowledge(kit::markChanged("救回"));
    // The first Enter presses cmdAdd, which has the focus, and opens the input window. The second
    // ends there, and Escape leaves without a new record.
    clerk.type("\n\n");
    EXPECT_EQ(clerk.window(), "input");
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate}), QStringList({"AB-1234"}));
    EXPECT_EQ(clerk.text("cmddel"), "刪除");
}

} // namespace
