/*
 * Drives the vehicle register window as a clerk would, with keys, clicks and message boxes, and
 * compares what it shows with what the files hold. Records go into the tables before start(), and
 * the rows expected after a save are read through onDisk(), so a change that stayed in memory
 * would not pass. Messages are answered at the point where they are due, so the order of the
 * clerk's calls is part of what is tested.
 */
#include "register/texts.h"
#include "support/window_test.h"
#include "tables/side_files.h"
#include "tables/vehicle.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = registry::texts;
namespace kit = forms::texts;

namespace {

class RegisterPage : public WindowTest
{
protected:
    // MM-2222 is stored first but comes last by plate, so a test can tell the stored order from
    // the plate order. The closing first() makes MM-2222 the current record.
    void addVehicles()
    {
        addRecord(tables.vehicles,
                  {{vehicle::plate, "MM-2222"}, {vehicle::owner, "乙"}, {vehicle::make, "Toyota"}});
        addRecord(tables.vehicles,
                  {{vehicle::plate, "AB-1111"}, {vehicle::owner, "許功蓋"}, {vehicle::companyCode, "K1"}});
        tables.vehicles.first();
    }
};

TEST_F(RegisterPage, AVehicleIsAddedFromTheKeyboardAlone)
{
    addRecord(tables.cars, {{car::name, "TOYOTA ALTIS"}});
    addRecord(tables.cars, {{car::name, "FORD FOCUS"}});
    start(2);

    clerk.alt('A');
    clerk.type("abc-123\n\n");
    EXPECT_EQ(clerk.focus(), "txtMake");
    EXPECT_TRUE(clerk.isShown("lblindex"));
    clerk.press(Qt::Key_F2);
    EXPECT_EQ(clerk.rows("Grid1"), QStringList({"FORD FOCUS", "TOYOTA ALTIS"}));
    // TOYOTA ALTIS was added first, but the list is sorted by name, so it takes one step down from
    // FORD FOCUS to reach it.
    clerk.press(Qt::Key_Down);
    // No Enter follows 1798, yet 銀 must land in the colour: the engine size moves on by itself
    // after its fourth digit.
    clerk.type("\n\n許功蓋\nk1\nZRE172\n2019\n1798銀\n\n\n\n\n0227001234\n");
    EXPECT_EQ(clerk.text("txtTel_1"), "02-27001234");
    clerk.expectNothingClipped();
    clerk.alt('S');
    clerk.acknowledge(texts::saved);

    // Plate and company code were typed in small letters and must be stored in capitals; the phone
    // number is stored without the dash that the window shows. The creation date is not typed, so
    // the page has to supply it.
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate, vehicle::make, vehicle::owner, vehicle::companyCode,
                                         vehicle::model, vehicle::year, vehicle::engineSize, vehicle::colour,
                                         vehicle::phone1, vehicle::created}),
              QStringList({"ABC-123|TOYOTA ALTIS|許功蓋|K1|ZRE172|2019|1798|銀|0227001234|2026.12.26"}));
}

TEST_F(RegisterPage, WritingLocksTheRestOfTheWindowUntilItIsCancelled)
{
    addVehicles();
    start(2);
    const auto before = fileContents();

    clerk.alt('Z');
    clerk.type("NISSAN");
    for (const char *name :
         {"cmdAdd", "cmdNext", "cmddel", "cmdFindb", "cmd_m", "Grid_page2", "cmdexit", "cmd_t1"})
        EXPECT_FALSE(clerk.isEnabled(name)) << name;
    EXPECT_TRUE(clerk.isShown("Borlbl"));
    // Four ways of leaving the page are tried while a record is being written; Page2 must still be
    // showing after them.
    clerk.alt('5');
    clerk.press(Qt::Key_Tab, Qt::ControlModifier);
    clerk.click(clerk.find("pgf_1"), {20, 10});
    clerk.alt('Q');
    EXPECT_TRUE(clerk.isShown("Page2"));

    clerk.alt('X');
    clerk.answer(texts::abandon, Answer::No);
    EXPECT_EQ(clerk.text("txtMake"), "NISSAN") << "the letter of a disabled button is not typed";
    EXPECT_EQ(clerk.focus(), "txtMake");
    clerk.alt('X');
    clerk.answer(texts::abandon, Answer::Yes);
    EXPECT_EQ(clerk.text("txtMake"), "Toyota");
    EXPECT_FALSE(clerk.isShown("Borlbl"));
    EXPECT_TRUE(clerk.isEnabled("cmdexit"));
    EXPECT_EQ(fileContents(), before);
}

TEST_F(RegisterPage, AMarkedVehicleStillHoldsItsPlateUntilItIsPacked)
{
    addVehicles();
    start(2);
    clerk.click("cmddel");
    clerk.answer(kit::confirmMark("刪除"), Answer::Yes);
    clerk.acknowledge(kit::markChanged("刪除"));
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate}), QStringList({"*MM-2222", "AB-1111"}));

    clerk.alt('V');
    EXPECT_FALSE(clerk.isShown("lblDel"));
    clerk.alt('A');
    // A marked vehicle still counts as a duplicate, whatever the case of the letters typed. The
    // refusal leaves the window on the vehicle that holds the plate, so its mark shows again.
    clerk.type("mm-2222\n\n");
    clerk.acknowledge(texts::plateExists);
    EXPECT_TRUE(clerk.isShown("lblDel"));

    clerk.click("cmddel");
    clerk.answer(kit::confirmMark("救回"), Answer::Yes);
    clerk.acknowledge(kit::markChanged("救回"));
    // Moves on in stored order from MM-2222, whose mark has just been taken off, to AB-1111. That
    // one is marked instead, so packing must leave MM-2222 behind.
    clerk.alt('C');
    clerk.click("cmddel");
    clerk.answer(kit::confirmMark("刪除"), Answer::Yes);
    clerk.acknowledge(kit::markChanged("刪除"));
    clerk.click("cmd_m");
    clerk.acknowledge(texts::packed);
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate}), QStringList({"MM-2222"}));
}

TEST_F(RegisterPage, AFailedStoreIsReportedAndLosesNothing)
{
    addVehicles();
    start(2);
    const auto before = fileContents();
    disk.failWrites();

    clerk.click("cmddel");
    clerk.answer(kit::confirmMark("刪除"), Answer::Yes);
    clerk.acknowledge(kit::markNotChanged("刪除"));
    EXPECT_FALSE(clerk.isShown("lblDel"));

    clerk.alt('Z');
    clerk.type("NISSAN");
    clerk.alt('S');
    clerk.acknowledge(kit::recordNotStored);
    EXPECT_EQ(clerk.text("txtMake"), "NISSAN");
    EXPECT_EQ(fileContents(), before);

    // The typed make survived the failed save, so saving again without retyping must be enough.
    // The second row is empty because AB-1111 was added without a make.
    disk.failWrites(false);
    clerk.alt('S');
    clerk.acknowledge(texts::saved);
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::make}), QStringList({"NISSAN", ""}));
}

TEST_F(RegisterPage, MovesAndListFollowTheChosenOrder)
{
    addVehicles();
    start(2);
    clerk.click("cmd_m3");
    EXPECT_EQ(clerk.rows("Grid_page2", {1}), QStringList({"AB-1111", "MM-2222"}));
    clerk.alt('D');
    clerk.acknowledge(texts::atFirstVehicle);
    EXPECT_EQ(clerk.text("txtNum"), "AB-1111");
    // Rows count from 0, so row 1 of the list by plate is MM-2222, whose owner is 乙.
    clerk.clickCell("Grid_page2", 1, 1);
    EXPECT_EQ(clerk.text("txtName"), "乙");
    clerk.alt('C');
    clerk.acknowledge(texts::atLastVehicle);

    clerk.click("txtMake");
    clerk.press(Qt::Key_F2);
    clerk.acknowledge(kit::notWriting);
}

TEST_F(RegisterPage, CommandsThatNeedAVehicleRefuseAnEmptyRegister)
{
    start(2);
    for (const char *name : {"cmdUpd", "cmddel", "cmdNum", "cmd_K"}) {
        clerk.click(name);
        clerk.acknowledge(kit::noRecord);
    }
    EXPECT_EQ(onDisk().vehicles.count(), 0);
}

} // namespace
