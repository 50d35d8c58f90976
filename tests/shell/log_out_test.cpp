/*
 * Calls the main window's prepareLogOut() while something is typed and checks whether the log-out
 * may go ahead, what reaches the files and what stays on screen. Whiteboard and diagnosis text is
 * stored on the spot; an open order, payment, special change or settings edit holds the log-out
 * up.
 */
#include "shell/main_window.h"
#include "shell/texts.h"
#include "support/window_test.h"
#include "tables/charge.h"
#include "tables/order.h"
#include "tables/side_files.h"

using namespace support;
using namespace tables;
using forms::Answer;

namespace {

class LogOut : public WindowTest
{
protected:
    void SetUp() override
    {
        for (store::Table *table : {&tables.vehicles, &tables.openOrders, &tables.archivedOrders})
            addRecord(*table, {{vehicle::plate, "A-1"}});
        addRecord(tables.charges, {{charge::plate, "A-1"}, {charge::owed, "500"}});
        start();
    }

    // mayInterfere is what the callback will answer. goesAhead changes only when prepareLogOut()
    // returns, so it keeps its old value while a question is on screen.
    void request(bool mayInterfere = true)
    {
        open([=, this](QWidget *window) {
            goesAhead = static_cast<shell::MainWindow *>(window)->prepareLogOut([=] { return mayInterfere; });
        });
    }

    void unlock()
    {
        clerk.alt('3');
        clerk.type("0000\n\n");
    }

    // The screen on top holds the log-out up once this has been typed, and nothing of it is stored.
    void expectHeldUpAfter(const std::function<void()> &typing)
    {
        // The first request proves that nothing but the typing holds the log-out up, and the
        // snapshot comes after it so that anything it stored does not count.
        request();
        EXPECT_TRUE(goesAhead);
        const auto before = fileContents();
        typing();
        request();
        EXPECT_FALSE(goesAhead);
        // With a callback that says no, the same typing no longer stops the log-out.
        request(false);
        EXPECT_TRUE(goesAhead);
        EXPECT_EQ(fileContents(), before);
    }

    bool goesAhead = false;
};

TEST_F(LogOut, StoresTextThatNeedsNoSaveButtonAndLetsTheClerkTypeOn)
{
    clerk.type("叫機油");
    request();
    EXPECT_TRUE(goesAhead);
    EXPECT_EQ(rowsOf(onDisk().memos, {memo::whiteboard}), QStringList{"叫機油"});

    clerk.alt('1');
    clerk.click("cmdB1");
    clerk.switchToChinese();
    clerk.type("冷車");
    // Text still being composed in the input method has to be stored too, and the ! typed
    // afterwards shows that focus and cursor stayed in place.
    clerk.compose("異音");
    request();
    EXPECT_TRUE(goesAhead);
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::diagnosis}), QStringList{"冷車異音"});
    clerk.type("!");
    EXPECT_EQ(clerk.text("edt_moo"), "冷車異音!");
}

TEST_F(LogOut, AsksAboutTextThatCannotBeStored)
{
    clerk.type("叫機油");
    disk.failWrites();
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        request();
        clerk.answer(shell::texts::exitUnstored, answer);
        EXPECT_EQ(goesAhead, answer == Answer::Yes);
        EXPECT_EQ(clerk.text("Edit_cc"), "叫機油");
    }
}

TEST_F(LogOut, WaitsForAnOrder)
{
    clerk.alt('1');
    expectHeldUpAfter([this] {
        clerk.alt('A');
        clerk.type("機油\n");
    });
}

TEST_F(LogOut, WaitsForAPayment)
{
    unlock();
    clerk.click("cmd_3m");
    clerk.alt('L');
    expectHeldUpAfter([this] { clerk.type("300"); });
}

TEST_F(LogOut, WaitsForASpecialChange)
{
    unlock();
    clerk.click("cmd_c12");
    clerk.type("A-1\n\n");
    expectHeldUpAfter([this] {
        clerk.alt('A');
        clerk.type("oil\n");
    });
}

TEST_F(LogOut, WaitsForTheSettings)
{
    unlock();
    clerk.click("cmd_c4");
    expectHeldUpAfter([this] {
        clerk.click("cmdUpd");
        clerk.fillIn("txtPana", "x\n");
    });
}

} // namespace
