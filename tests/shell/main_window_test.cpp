/*
 * Plays a clerk at the main window who picks pages, exits, writes on the whiteboard and opens the
 * about screens. The whiteboard, Edit_cc, is stored on Alt+S, on leaving its page and on a
 * confirmed exit. When leaving or exiting cannot store it, a notice comes first and then a
 * question: No keeps the text and the page, Yes lets the text go.
 */
#include "forms/texts.h"
#include "shell/texts.h"
#include "support/window_test.h"
#include "tables/side_files.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = shell::texts;

namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, OpensOnTheWelcomePageAndNamesThePagePicked)
{
    start();
    EXPECT_TRUE(clerk.isShown("Page5"));
    EXPECT_EQ(clerk.text("lbldate") + clerk.text("lbldow") + clerk.text("lbltime"),
              "2026.12.26星 期 六( 09:30:05 )");
    EXPECT_FALSE(clerk.isShown("lblB"));
    clerk.expectNothingClipped();

    clerk.press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(clerk.isShown("lblg"));
    clerk.alt('2');
    EXPECT_TRUE(clerk.isShown("lblB"));
    EXPECT_FALSE(clerk.isShown("lblg"));
}

TEST_F(MainWindow, OnlyAConfirmedExitEndsItAndThatStoresTheWhiteboard)
{
    start();
    clerk.type("週六公休\n\t叫機油");
    // Closing the window from outside must neither end the program nor ask: Alt+Q reaches the main
    // window right after it.
    clerk.closeWindow();
    clerk.alt('Q');
    clerk.answer(texts::confirmExit, Answer::No);
    EXPECT_EQ(clerk.window(), "mainform");

    clerk.alt('Q');
    clerk.answer(texts::confirmExit, Answer::Yes);
    EXPECT_EQ(clerk.window(), "");
    EXPECT_EQ(rowsOf(onDisk().memos, {memo::whiteboard}), QStringList({"週六公休\n\t叫機油"}));
}

TEST_F(MainWindow, AWhiteboardThatCannotBeStoredStaysOnScreenAndDoesNotTrapTheClerk)
{
    addRecord(tables.memos, {{memo::whiteboard, "舊"}});
    start();
    clerk.type("新");
    disk.failWrites();
    clerk.alt('S');
    clerk.acknowledge(forms::texts::notStored);

    // No returns to the main window with the text intact, and the second pass has to go through
    // the same boxes again before Yes ends it.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        EXPECT_EQ(clerk.text("Edit_cc"), "舊新");
        clerk.alt('Q');
        clerk.answer(texts::confirmExit, Answer::Yes);
        clerk.acknowledge(forms::texts::notStored);
        clerk.answer(texts::exitUnstored, answer);
    }
    EXPECT_EQ(clerk.window(), "");
}

TEST_F(MainWindow, LeavingThePageStoresTheWhiteboardOrAsksWhetherToGiveItUp)
{
    start();
    clerk.type("舊");
    clerk.alt('2');
    EXPECT_EQ(rowsOf(onDisk().memos, {memo::whiteboard}), QStringList({"舊"}));

    clerk.alt('8');
    clerk.switchToChinese();
    clerk.type("新");
    disk.failWrites();
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        EXPECT_EQ(clerk.focus() + clerk.text("Edit_cc"), "Edit_cc舊新");
        clerk.alt('2');
        clerk.acknowledge(forms::texts::notStored);
        clerk.answer(forms::texts::abandonUnstored, answer);
    }
    EXPECT_TRUE(clerk.isShown("lblB"));
    clerk.alt('8');
    // Once given up, 新 is gone and the stored text shows again.
    EXPECT_EQ(clerk.text("Edit_cc"), "舊");
}

TEST_F(MainWindow, TheWhiteboardBelongsToTheFirstMemoInTheFileAndSurvivesHiding)
{
    addRecord(tables.memos, {{memo::whiteboard, "一"}, {memo::created, "2026.05.01"}});
    addRecord(tables.memos, {{memo::summary, "二"}, {memo::created, "2026.01.01"}});
    // By creation 二 comes first, and page 7 shows it, yet the whiteboard stays with 一, the first
    // record in the file.
    tables.memos.setOrder(memo::byCreation);
    start(2);
    clerk.alt('8');
    clerk.type("!");
    // The unsaved ! has to survive hiding the box with one button and showing it again with the
    // other.
    clerk.click("Cmd_cccc");
    EXPECT_FALSE(clerk.isShown("Edit_cc"));
    clerk.click("Cmd_c1");
    clerk.alt('S');
    EXPECT_EQ(rowsOf(onDisk().memos, {memo::whiteboard}), QStringList({"一!", ""}));
    EXPECT_EQ(clerk.text("Edit_cc"), "一!");
    clerk.alt('7');
    EXPECT_EQ(clerk.text("txtA_1"), "二");
}

TEST_F(MainWindow, TheAboutScreensOpenOneOverAnother)
{
    start();
    clerk.click("cmd_t1");
    clerk.expectNothingClipped();
    const QSize size = Clerk::topWindow()->size();
    // Alt+X must bring back brow_a each time, since the next button is on it.
    for (const auto &[button, screen] : {std::pair{"cmdFiles", "brow_a_b"}, {"cmdNotes", "brow_a_c"}}) {
        clerk.click(button);
        EXPECT_EQ(clerk.window(), screen);
        EXPECT_EQ(Clerk::topWindow()->size(), size);
        clerk.expectNothingClipped();
        clerk.alt('X');
        EXPECT_EQ(clerk.window(), "brow_a");
    }
}

} // namespace
