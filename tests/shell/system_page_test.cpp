/*
 * Presses the rebuild button on the system page and follows its question, its busy label and its
 * closing notice, both when the writes succeed and when they fail.
 */
#include "forms/texts.h"
#include "shell/texts.h"
#include "support/window_test.h"
#include "tables/settings.h"
#include "tables/vehicle.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = shell::texts;

namespace {

class SystemPage : public WindowTest
{
protected:
    void SetUp() override
    {
        for (const char *plate : {"ZZ-9", "AA-1", "MM-5"})
            addRecord(tables.vehicles, {{vehicle::plate, plate}});
        // addRecord() leaves the table on the new record, so the mark falls on MM-5.
        tables.vehicles.setMarked(true);
        tables.vehicles.first();
        start(4);
    }
};

TEST_F(SystemPage, RebuildAllAsksFirstAndIsBusyUntilItsNoticeIsClosed)
{
    clerk.expectNothingClipped();
    EXPECT_EQ(clerk.text("txtye_1"), setting::referenceUpperHint);
    EXPECT_EQ(clerk.text("txtye_2"), setting::referenceLowerHint);
    const QWidget *busy = clerk.find("lbl_pack");
    const auto before = fileContents();

    clerk.click("cmdindex");
    EXPECT_FALSE(busy->isVisible());
    clerk.answer(texts::confirmRebuild, Answer::No);
    EXPECT_EQ(fileContents(), before);

    clerk.click("cmdindex");
    clerk.answer(texts::confirmRebuild, Answer::Yes);
    // The notice is still open here, and the label may go only with it.
    EXPECT_TRUE(busy->isVisible());
    clerk.acknowledge(texts::rebuilt);
    EXPECT_FALSE(busy->isVisible());
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate}), QStringList({"ZZ-9", "AA-1"}));
    // The file lists ZZ-9 first, but the rebuilt table stands on the first plate in order, AA-1.
    clerk.alt('2');
    EXPECT_EQ(clerk.text("txtNum"), "AA-1");
}

TEST_F(SystemPage, AFailedRebuildIsReportedInsteadOfItsCompletion)
{
    const auto before = fileContents();
    disk.failWrites();
    clerk.click("cmdindex");
    clerk.answer(texts::confirmRebuild, Answer::Yes);
    clerk.acknowledge(forms::texts::notStored);
    EXPECT_FALSE(clerk.isShown("lbl_pack"));
    EXPECT_EQ(fileContents(), before);
}

} // namespace
