/*
 * Works the windows without a script: one test presses the buttons it finds, screen by screen, and
 * the other plays random input drawn from a seed. Both come back through returnToIdle(), which
 * repeats backOut() until the main window is idle, so a screen with no way out fails the test. The
 * random test ends by comparing the files with the tables.
 */
#include "forms/button.h"
#include "forms/form.h"
#include "forms/tab_order.h"
#include "shell/texts.h"
#include "support/window_test.h"
#include "tables/charge.h"

#include <QMessageBox>
#include <QRandomGenerator>

using namespace support;
using namespace tables;

namespace {

constexpr int rounds = 30;
constexpr int actionsPerRound = 60;

constexpr std::array keys{Qt::Key_Return, Qt::Key_Return,    Qt::Key_Tab,    Qt::Key_Backtab,
                          Qt::Key_Escape, Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,
                          Qt::Key_Right,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_End,
                          Qt::Key_Space,  Qt::Key_F2,        Qt::Key_F7,     Qt::Key_PageDown};
// Mixes plates that fillBooks() enters with awkward input: 20260231 is no date, and 999999999999
// has twelve digits.
constexpr std::array words{"AB-1\n",  "CD-2\n", "EF-3\n", "0000\n", "1\n",      "1500\n",
                           "99999",   "-\n",    "+\n",    "85",     "20261226", "20260231",
                           "1,000\n", "B001\n", "x",      " ",      "-5\n",     "999999999999"};
// In Big5 the second byte of 許, 功 and 蓋 is a backslash, and 堃 has no code there. A widget showing
// rich text would read the third entry as markup.
constexpr std::array pastes{"許功蓋", "堃", "<b>&", "一二三四五六七八九十\n二行"};

// Presses whatever is there, and must always find the way back to the idle main window.
class HurriedClerk : public WindowTest
{
protected:
    void fillBooks()
    {
        for (const char *plate : {"AB-1", "CD-2", "EF-3"}) {
            addRecord(tables.vehicles,
                      {{vehicle::plate, plate}, {vehicle::companyCode, *plate == 'E' ? "" : "K"}});
            addRecord(tables.archivedOrders,
                      {{order::plate, plate}, {order::checkedIn, "2026.12.20"}, {order::total, "1500"}});
            addRecord(tables.charges,
                      {{charge::plate, plate}, {charge::date, "2026.12.20"}, {charge::owed, "1500"}});
        }
        addRecord(tables.openOrders, {{order::plate, "AB-1"}, {order::checkedIn, "2026.12.26"}});
    }

    template <typename List>
    auto anyOf(const List &list)
    {
        return list[random.bounded(int(list.size()))];
    }

    void clickSomething()
    {
        QList<QWidget *> controls = forms::controlsOf(Clerk::topWindow());
        const bool wantsButton = random.bounded(2) == 0;
        controls.removeIf([=](QWidget *control) {
            return !control->isEnabled() || control->visibleRegion().isEmpty()
                   || wantsButton != control->inherits("QPushButton");
        });
        if (controls.isEmpty())
            return;
        QWidget *control = anyOf(controls);
        // Half the clicks fall anywhere across the width and half in the leftmost 42 pixels. A
        // visible control is at least one pixel wide and high, so the limits for bounded() stay
        // above 0.
        const QPoint place(
            random.bounded(random.bounded(2) ? control->width() : std::min(control->width(), 42)),
            random.bounded(std::min(control->height(), 100)));
        clerk.click(control, place, random.bounded(12) == 0 ? Qt::RightButton : Qt::LeftButton);
    }

    void doSomething()
    {
        // The preview leads on to the system's print and file dialogs.
        if (!forms::Form::of(Clerk::topWindow()) || isPreview())
            return backOut(random.bounded(3) > 0);
        // Out of 20 draws, 7 click, 5 press a key, 4 type a word, 1 pastes and 3 press Alt with a
        // letter. S fills 3 of the 21 places among the letters, and Q, which asks to exit, is left
        // out.
        if (const int choice = random.bounded(20); choice < 7)
            clickSomething();
        else if (choice < 12)
            clerk.press(anyOf(keys));
        else if (choice < 16)
            typeWord(anyOf(words));
        else if (choice < 17)
            clerk.paste(anyOf(pastes));
        else
            clerk.alt(anyOf(std::string_view("ABCDFGHJKLMNPSSSUVXYZ")));
    }

    // Stops once another window comes up, so the rest of the word does not run on into it.
    void typeWord(const QString &word)
    {
        const QWidget *window = Clerk::topWindow();
        for (qsizetype i = 0; i < word.size() && Clerk::topWindow() == window; ++i)
            clerk.type(word[i]);
    }

    bool isPreview() const { return clerk.window().startsWith("print_", Qt::CaseInsensitive); }

    // One step towards the idle main window.
    void backOut(bool agrees = true)
    {
        // Yes to the exit question would close the main window and end the run, so that box gets
        // No whatever agrees says.
        if (const auto *box = qobject_cast<QMessageBox *>(Clerk::topWindow());
            box && box->button(QMessageBox::Yes)) {
            const bool isExit = box->windowTitle() == shell::texts::confirmExit.title;
            return clerk.answer(box->windowTitle(), {},
                                agrees && !isExit ? forms::Answer::Yes : forms::Answer::No);
        }
        if (forms::Button *button = wayOut(); button && !isPreview())
            return clerk.click(button, button->rect().center());
        clerk.press(Qt::Key_Escape);
    }

    static forms::Button *wayOut()
    {
        for (QWidget *control : forms::controlsOf(Clerk::topWindow())) {
            if (auto *button = qobject_cast<forms::Button *>(control);
                button && button->cancels() && forms::canTakeFocus(button))
                return button;
        }
        return nullptr;
    }

    // cmdexit is disabled while an entry is open, so the window's name alone would not prove that
    // nothing is going on.
    bool isIdle() const { return clerk.window() == "mainform" && clerk.isEnabled("cmdexit"); }

    bool returnToIdle()
    {
        for (int steps = 0; steps < 25 && !isIdle(); ++steps)
            backOut();
        return isIdle();
    }

    void pickTab(char tab)
    {
        clerk.alt(tab);
        if (tab == '3' && clerk.focus() == "txtPano")
            clerk.fillIn("txtPano", "0000\n\n");
    }

    void answerBoxes()
    {
        while (qobject_cast<QMessageBox *>(Clerk::topWindow())) {
            clerk.expectNothingClipped();
            backOut();
        }
    }

    // Presses each button that the screen at the end of this path offers, and goes on into new screens.
    void pressEveryButton(char tab, const QStringList &path)
    {
        // Replays the whole path from the idle window, since the press before may have left the
        // screen or changed it.
        const auto walk = [this, tab](const QStringList &buttons) {
            ASSERT_TRUE(returnToIdle()) << "stuck in " << clerk.window().toStdString();
            // Goes by way of another tab, so that the wanted one is entered afresh even if it was
            // already open.
            pickTab(tab == '8' ? '7' : '8');
            pickTab(tab);
            answerBoxes();
            for (const QString &button : buttons) {
                if (Clerk::topWindow()->findChild<QWidget *>(button) && clerk.isShown(button))
                    clerk.click(button);
                answerBoxes();
            }
        };
        walk(path);
        clerk.expectNothingClipped();
        // Names are kept, not widgets: the walks below close and reopen windows, and pointers to
        // their controls could dangle.
        QStringList buttons;
        for (QWidget *control : forms::controlsOf(Clerk::topWindow())) {
            if (control->inherits("QPushButton") && forms::canTakeFocus(control))
                buttons << control->objectName();
        }
        for (const QString &button : buttons) {
            walk(path + QStringList{button});
            // cmd_3m shows its screen inside the main window, so the button's name has to stand
            // for it.
            const QString screen =
                clerk.window() == "mainform" && button == "cmd_3m" ? button : clerk.window();
            // Recording a screen before going into it ends the recursion when screens lead to each
            // other. The list is shared by the tabs, so a screen reachable from two of them is
            // explored from the first only.
            if (screen != "mainform" && !isPreview() && !screensSeen.contains(screen)) {
                screensSeen << screen;
                pressEveryButton(tab, path + QStringList{button});
            }
        }
    }

    QStringList screensSeen;
    QRandomGenerator random;
};

class Seeded : public HurriedClerk, public testing::WithParamInterface<quint32>
{
};

TEST_F(HurriedClerk, EveryButtonOfANewFolderLeadsSomewhereAndBack)
{
    start();
    for (const char tab : std::string_view("12345678"))
        pressEveryButton(tab, {});
    EXPECT_THAT(screensSeen, testing::IsSupersetOf({"input_g", "brow_b", "input_gk", "wkf12", "brow_a_c"}));
}

// Random keys and clicks, with the disk failing now and then. The same seed gives the same run.
TEST_P(Seeded, NeverCrashesOrGetsStuckAndLeavesSoundFiles)
{
    random.seed(GetParam());
    fillBooks();
    start();
    for (int round = 0; round < rounds; ++round) {
        pickTab(anyOf(std::string_view("111233333456788")));
        // In about one round of six all writes fail, and go on failing until the clerk is back at
        // the idle window, so the way out has to work with a failing disk too.
        disk.failWrites(random.bounded(6) == 0);
        for (int action = 0; action < actionsPerRound; ++action)
            doSomething();

        ASSERT_TRUE(returnToIdle()) << "stuck in " << clerk.window().toStdString() << " in round " << round;
        disk.failWrites(false);
    }

    // Rows still waiting in memory must reach the disk first, or the two sides below could differ
    // for that reason alone.
    tables.database.storePendingRows();
    const std::vector<store::Field> fields{order::plate, order::total, order::owed};
    const auto books = [&fields](const TableSet &set) {
        return rowsOf(set.openOrders, fields) + rowsOf(set.archivedOrders, fields)
               + rowsOf(set.charges, fields) + rowsOf(set.vehicles, {vehicle::plate, vehicle::diagnosis});
    };
    EXPECT_EQ(books(onDisk()), books(tables));
}

// Range() leaves out its end, so the seeds are 1 to 8, each giving 30 rounds of 60 actions, 1,800
// in all.
INSTANTIATE_TEST_SUITE_P(HurriedClerk, Seeded, testing::Range(1U, 9U));

} // namespace
