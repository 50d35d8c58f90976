/*
 * Tests the behaviour that forms share: moving the focus, leave rules, buttons, pick lists,
 * message boxes, the input method and the key prompt. The Form fixture builds one dialog and
 * writes to a log when the first box is left and when a button acts, so a test can compare the
 * order of both. A test changes what leaving does by setting rule before the clerk moves. The
 * Controls tests build their own contents through show or open instead. Windows that a test opens,
 * moves or destroys by itself go through onGuiThread.
 */
#include "forms/binder.h"
#include "forms/box.h"
#include "forms/choice.h"
#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/long_text_box.h"
#include "forms/prompt.h"
#include "forms/texts.h"
#include "forms/trial_dialog.h"
#include "store/error.h"
#include "support/gui_thread.h"
#include "tables/lookup.h"
#include "tables/side_files.h"
#include "tables/vehicle.h"

#include <QMenu>
#include <QScrollBar>

using namespace forms;
using namespace support;

namespace {

// Shared by the rules that show it and the checks that acknowledge it, so both sides name the same
// message.
const Message notice{Icon::Stop, "title", "text"};

// Two boxes and three buttons. 確定 needs something in the first box, whose leave rule the test supplies.
class Form : public TrialTest
{
protected:
    // The box pointers are set while the contents are built. The lambdas capture this and read the
    // pointers later, so they may be handed out before second exists.
    void SetUp() override
    {
        show([this] {
            const Lookup units{
                tables.units, tables::unit::byName, {{"", tables::unit::name}}, tables::unit::name};
            first = new Box("first", {.format = Format::text(4),
                                      .writable = always,
                                      .ime = Ime::On,
                                      .hasEditMenu = true,
                                      .onLeave = [this] { leaveFirst(); },
                                      .onFunctionKey = pickOnF2(units)});
            second = new Box("second", {.writable = always});
            // Asks the box at the time of the call, so the answer follows what has been typed
            // since the form was built.
            const auto filled = [this] { return !first->isBlank(); };
            return Items{
                first,
                new Button("ok", "\\<S 確定", logs("ok"), {.enabled = filled, .role = Button::Role::Confirm}),
                second, new Button("plain", "\\<P 列印", logs("plain")),
                new Button("cancel", "\\<X 放棄", logs("cancel"), {.role = Button::Role::Cancel})};
        });
    }

    // The returned action reads the box when the button acts, so the log shows the text as it
    // stood after leaving and not as it was at set-up.
    Action logs(const QString &name)
    {
        return [this, name] { log << name + ":" + first->textValue(); };
    }

    void leaveFirst()
    {
        // Logged before the rule runs, so a rule that refuses or throws still leaves its trace.
        log << "left";
        if (rule)
            rule();
    }

    Box *first = nullptr;
    Box *second = nullptr;
    // Empty unless a test sets it, and then leaving the first box has no effect but the log entry.
    Action rule;
    QStringList log;
};

TEST_F(Form, EnterChoosesTheNextControlAfterTheLeaveRule)
{
    // With the first box blank 確定 is disabled, so Enter passes over it to the second box. Once an
    // a is typed, the same key stops at 確定.
    clerk.type("\n");
    EXPECT_EQ(clerk.focus(), "second");
    clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    clerk.type("a\n");
    EXPECT_EQ(clerk.focus(), "ok");
    clerk.type("\n");
    EXPECT_EQ(log, QStringList({"left", "left", "ok:a"}));
}

TEST_F(Form, AValueThatCannotBeReadIsNamedAndKeepsTheClerkOnlyWhereItStopsTheWork)
{
    const auto spoilt = [] {
        throw store::UnreadableValue("t.dbf", "第 2 筆資料的欄位 amount 存的是「***」，不是可以讀的數字。",
                                     "***");
    };
    // Thrown out of the leave rule, the error is shown and the focus stays in the box.
    rule = spoilt;
    clerk.type("a\n");
    clerk.acknowledge(texts::unreadableValue.title, "t.dbf：第 2 筆資料的欄位 amount");
    EXPECT_EQ(clerk.focus(), "first");

    // Here the rule handles the error itself: tellIfUnreadable shows the message and returns
    // false, nothing is thrown further, and Enter goes on to 確定.
    rule = [this, spoilt] { EXPECT_FALSE(tellIfUnreadable(dialog, spoilt)); };
    clerk.type("\n");
    clerk.acknowledge(texts::unreadableValue.title, "t.dbf：第 2 筆資料的欄位 amount");
    EXPECT_EQ(clerk.focus(), "ok");
}

TEST_F(Form, ABoxTypedFullMovesOn)
{
    // The box takes 4 places and a Chinese character uses two. 許a fills 3 and stays; the b makes 4
    // and moves on.
    clerk.type("許a");
    EXPECT_EQ(clerk.focus(), "first");
    clerk.type("b");
    EXPECT_EQ(clerk.focus(), "ok");
}

TEST_F(Form, EnteringABoxSelectsItsTextSoThatTypingReplacesIt)
{
    clerk.type("ab\n");
    // Coming back by a click selects the old ab, so the c replaces it instead of joining it.
    clerk.click("first");
    clerk.type("c");
    EXPECT_EQ(clerk.text("first"), "c");
}

TEST_F(Form, AButtonActsOnlyAfterTheBoxIsCommittedAndLeft)
{
    clerk.type("a");
    // 乙 is still being composed when Alt+P arrives. The log shows a乙, so the composition is taken
    // into the box first, then the leave rule runs, then the button acts.
    clerk.compose("乙");
    clerk.alt('P');
    clerk.fillIn("first", "b");
    clerk.click("plain");
    EXPECT_EQ(log, QStringList({"left", "plain:a乙", "left", "plain:b"}));
}

TEST_F(Form, PressingADisabledConfirmButtonCountsIfLeavingEnablesIt)
{
    // The box is blank, so the press runs the leave rule, finds the button still disabled and
    // leaves the focus where it was. That is the first left in the log.
    clerk.click("ok");
    EXPECT_EQ(clerk.focus(), "first");
    clerk.type("a");
    clerk.click("ok");
    EXPECT_EQ(log, QStringList({"left", "left", "ok:a"}));
}

TEST_F(Form, AButtonThatLeavingDisablesDoesNotAct)
{
    clerk.type("a\n");
    // Empties the box again. Alt+S then counts as leaving, but 確定 is disabled by then, so the log
    // gains a left and no ok.
    clerk.fillIn("first", "\b");
    clerk.alt('S');
    EXPECT_EQ(log, QStringList({"left", "left"}));
}

TEST_F(Form, ARefusalStopsEveryButtonButCancel)
{
    rule = [this] {
        tell(dialog, notice);
        // A refusal holds back the button that caused the leaving and puts the focus where the
        // rule says. The cancel button runs the same rule and shows the same notice, yet still
        // acts.
        refuseAndFocus(second);
    };
    clerk.click("plain");
    clerk.acknowledge(notice);
    EXPECT_EQ(clerk.focus(), "second");

    clerk.click("first");
    clerk.alt('X');
    clerk.acknowledge(notice);
    EXPECT_EQ(log, QStringList({"left", "left", "cancel:"}));
}

TEST_F(Form, ARuleThatOnlyGuidesTheFocusLetsTheButtonAct)
{
    // Unlike a refusal, sendFocus only names a target. Enter follows it to the second box, while
    // Alt+P still performs its button.
    rule = [this] { sendFocus(second); };
    clerk.type("a\n");
    EXPECT_EQ(clerk.focus(), "second");
    clerk.click("first");
    clerk.alt('P');
    EXPECT_EQ(log, QStringList({"left", "left", "plain:a"}));
}

TEST_F(Form, AClickWinsOverWhereTheLeaveRuleSendsTheFocusButARefusalHoldsIt)
{
    struct Case {
        bool refuses;
        bool clicks; // into the second box, else Enter
        QString focus;
    };
    const Case cases[] = {
        {false, false, "plain"}, {false, true, "second"}, {true, true, "first"}, {true, false, "first"}};
    for (const Case &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.refuses << entry.clicks);
        // The guiding rule points to a button that neither Enter nor the click would choose by
        // itself, so the focus tells which of them won.
        rule = [this, entry] { entry.refuses ? refuseAndFocus(first) : sendFocus(clerk.find("plain")); };
        clerk.fillIn("first", "a");
        entry.clicks ? clerk.click("second") : clerk.type("\n");
        EXPECT_EQ(clerk.focus(), entry.focus);
        // Cleared so that filling the box in the next round does not meet the rule of this one.
        rule = {};
    }
}

TEST_F(Form, OtherWindowsAreNoLeavingAndOnlyOwnDialogsReactivate)
{
    clerk.type("a");
    clerk.click("first", Qt::RightButton);
    EXPECT_EQ(clerk.window(), "remouse");
    clerk.press(Qt::Key_Escape);
    onGuiThread([this] { tell(dialog, notice); });
    clerk.acknowledge(notice);
    // A window without the dialog as its parent plays the part of another program.
    std::unique_ptr<QWidget> otherProgram;
    onGuiThread([&] { otherProgram = std::make_unique<QWidget>(nullptr, Qt::Tool), otherProgram->show(); });
    // A widget has to be destroyed on the GUI thread, so it is not left to the end of the test
    // body.
    onGuiThread([&] { otherProgram.reset(); });
    clerk.type("b");
    // The message box accounts for the one activation; the edit menu and the foreign window add
    // none. The pick list opened below makes it two.
    EXPECT_EQ(dialog->activations, 1);

    clerk.press(Qt::Key_F2);
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(dialog->activations, 2);
    EXPECT_EQ(clerk.text("first"), "ab");
    // An empty log means that neither the menu, the message, the other window nor the list counted
    // as leaving the box.
    EXPECT_EQ(log, QStringList());
}

TEST_F(Form, APickIsCutToTheBoxAndTheCloseBoxChoosesToo)
{
    // The predicate holds for every record, so the pack empties the table and F2 has nothing to
    // list.
    tables.units.pack([](const store::Record &) { return true; });
    clerk.press(Qt::Key_F2);
    EXPECT_EQ(clerk.window(), "trial") << "an empty list opens nothing";

    addRecord(tables.units, {{tables::unit::name, "a公升裝"}});
    clerk.press(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(clerk.window(), "trial");
    clerk.press(Qt::Key_F2);
    clerk.closeWindow();
    // The pick a公升裝 is cut at 4 places: a and 公 take 3, and 升 would need 2 more, so it is left out
    // whole.
    EXPECT_EQ(clerk.text("first"), "a公");
}

TEST_F(Form, KeysTypedAheadReachTheListAndThenTheBoxAgainBehindThePick)
{
    tables.units.pack([](const store::Record &) { return true; });
    for (const char *name : {"a", "b", "c", "d"})
        addRecord(tables.units, {{tables::unit::name, name}});
    // The keys after F2 are queued before the list is open. Two Downs go from a to c, Return picks
    // it, and the 7 lands in the box behind the pick.
    clerk.typeAhead({Qt::Key_F2, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_7});
    EXPECT_EQ(clerk.text("first"), "c7");

    clerk.press(Qt::Key_F2);
    // Return picks a, which replaces c7. Down then leaves the box for 確定 and the last Return
    // presses it, so one left comes before ok:a.
    clerk.typeAhead({Qt::Key_Return, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(log, QStringList({"left", "ok:a"}));
}

TEST_F(Form, KeysTypedAheadNeverAnswerAMessageBox)
{
    rule = [this] { tell(dialog, notice); };
    // The first Return leaves the box and brings up the notice. The second Return and the space
    // would dismiss it, or press 確定 afterwards, if they were not thrown away.
    clerk.typeAhead({Qt::Key_A, Qt::Key_Return, Qt::Key_Return, Qt::Key_Space});
    clerk.acknowledge(notice);
    EXPECT_EQ(log, QStringList{"left"});
}

TEST_F(Form, TheSecondClickOfADoubleClickReachesNoWindowBehind)
{
    QWidget *behind = clerk.find("plain");
    onGuiThread([this] {
        TrialDialog front(dialog);
        front.setContent(column({front.closeButton("close")}));
        // exec runs its own event loop, and the test goes on while this dialog is open.
        front.exec();
    });
    QWidget *close = clerk.find("close");
    onGuiThread([=] {
        QWidget *front = close->window();
        // Moves the front window until its close button lies exactly over 列印, so a second click
        // that fell through would press that button.
        front->move(front->pos() + behind->mapToGlobal(QPoint()) - close->mapToGlobal(QPoint()));
    });
    clerk.doubleClick(close, {5, 5});
    EXPECT_EQ(clerk.window(), "trial");
    EXPECT_EQ(log, QStringList());
    // An ordinary click afterwards must still work, so no more than the tail of the double click
    // may be swallowed.
    clerk.click("plain");
    EXPECT_EQ(log, QStringList({"left", "plain:"}));
}

TEST_F(Form, ADialogWithoutACloseBoxIgnoresEscAndTheWindowManager)
{
    // Esc and a close request would each end an ordinary QDialog.
    clerk.press(Qt::Key_Escape);
    clerk.closeWindow();
    EXPECT_EQ(clerk.window(), "trial");
}

TEST_F(Form, TheEditMenuWorksOnTheBoxAndOnlyWhereOffered)
{
    const auto choose = [this](char letter) {
        clerk.click("first", Qt::RightButton);
        clerk.type(QString(letter));
    };
    clerk.type("ab");
    // The letters select the whole text, cut it and, further down, paste it back.
    choose('s');
    choose('t');
    EXPECT_EQ(clerk.text("first"), "");
    choose('p');
    EXPECT_EQ(clerk.text("first"), "ab");
    // The second box was built without hasEditMenu, so a right click opens nothing.
    clerk.click("second", Qt::RightButton);
    EXPECT_EQ(clerk.window(), "trial");
}

using Controls = TrialTest;

TEST_F(Controls, OfTwoButtonsWithOneLetterAnEnabledOneActs)
{
    int presses = 0;
    show([&] {
        // The idle button comes first with the same letter and must not swallow it. Of the two
        // enabled ones just one may act, hence a count of 1 and not 2.
        return Items{idleButton("idle", "\\<X 甲"), new Button("one", "\\<X 乙", [&] { ++presses; }),
                     new Button("two", "\\<X 丙", [&] { ++presses; })};
    });
    clerk.alt('X');
    EXPECT_EQ(presses, 1);
}

TEST_F(Controls, TheInputMethodFollowsTheBoxesAndCanBeSwitchedOn)
{
    show([] {
        Items boxes;
        for (const Ime ime : {Ime::On, Ime::Unchanged, Ime::Off, Ime::Unchanged})
            boxes.emplace_back(new Box("box", {.writable = always, .ime = ime}));
        boxes.emplace_back(
            new Box("amount", {.format = Format::number("999"), .writable = always, .ime = Ime::On}));
        return boxes;
    });
    // Unchanged keeps the state of the box before it, so the four boxes give on, on, off, off. The
    // number box stays off although it asks for Ime::On.
    for (const bool expected : {true, true, false, false, false}) {
        EXPECT_EQ(clerk.isInputMethodOn(), expected);
        clerk.type("\t");
    }
    // The fifth Tab above went round to the first box; two more reach the third, which switches
    // the input method off on entry.
    clerk.type("\t\t");
    clerk.switchToChinese();
    EXPECT_TRUE(clerk.isInputMethodOn());
}

TEST_F(Controls, ScrollBarsHaveNoMenuOfTheirOwn)
{
    store::Table &vehicles = tables.vehicles;
    // Forty records and forty line breaks are enough to give both controls a scroll bar.
    for (int number = 0; number < 40; ++number)
        addRecord(vehicles, {{tables::vehicle::plate, QString::number(number)},
                             {tables::vehicle::diagnosis, QString(40, u'\n')}});
    show([&] {
        const Binder bind{vehicles, always};
        return Items{bind.longText("memo", tables::vehicle::diagnosis, {.hasEditMenu = true}),
                     new Grid("grid", vehicles, {.columns = {{"", tables::vehicle::plate, {}}}})};
    });
    for (const char *name : {"memo", "grid"}) {
        QScrollBar *bar = static_cast<QAbstractScrollArea *>(clerk.find(name))->verticalScrollBar();
        // Without a visible bar the right click would prove nothing.
        ASSERT_TRUE(bar->isVisible()) << name;
        clerk.click(bar, bar->rect().center(), Qt::RightButton);
        EXPECT_EQ(clerk.window(), "trial") << name;
    }
    // The text itself still offers its menu, so only the bar is kept from having one.
    clerk.click("memo", Qt::RightButton);
    EXPECT_EQ(clerk.window(), "remouse");
    clerk.press(Qt::Key_Escape);
}

TEST_F(Controls, TextsArePlain)
{
    show([] {
        return Items{named("marked", label("<b>甲</b>")), named("bare", label("甲")),
                     new Button("pack", "重整&關閉", {})};
    });
    // Shown letter by letter, the tags make the label several times as wide as 甲 alone; read as
    // markup they would take no room.
    EXPECT_GT(clerk.find("marked")->sizeHint().width(), 3 * clerk.find("bare")->sizeHint().width());
    // Qt reads a single & as the mark of a shortcut letter, so the button doubles it to have it
    // displayed.
    EXPECT_EQ(clerk.text("pack"), "重整&&關閉");

    onGuiThread([this] { tell(dialog, {Icon::None, "title", "<b>買 單 日 期<小 於>"}); });
    // qt_msgbox_label is the name Qt gives to the text label inside a message box.
    EXPECT_EQ(clerk.find("qt_msgbox_label")->property("textFormat").value<Qt::TextFormat>(), Qt::PlainText);
    clerk.acknowledge("title", "<小於>");
}

TEST_F(Controls, ThePromptReturnsCapitalsAndCannotBeConfirmedBlank)
{
    QString key;
    const auto ask = [&](QWidget *parent) { key = promptForKey(parent, "車號"); };
    open(ask);
    // Blanks do not count as a key, so Enter finds no enabled confirm button and goes on to
    // cancel.
    clerk.type("  \n");
    EXPECT_EQ(clerk.focus(), "cmdCancel");
    clerk.fillIn("txtInput", "abcd-123\n");
    EXPECT_EQ(key, "ABCD-123");

    open(ask);
    clerk.type("x");
    clerk.press(Qt::Key_Escape);
    // Esc must return an empty key in spite of the x typed, and it overwrites the ABCD-123 of the
    // first prompt.
    EXPECT_EQ(key, "");
}

TEST_F(Controls, ThePromptDropsBlanksBeforeTheKeyAndAFullKeyNeedsOneEnter)
{
    QString key;
    const auto ask = [&](QWidget *parent) { key = promptForKey(parent, "車號"); };
    // A key of 8 characters fills the box and moves on by itself, so one Enter confirms. AB 1234
    // has 7 and needs two. Blanks in front are dropped first and do not use up room.
    for (const char *typed : {" klm-5566\n", "klm-5566\n", "[  ab 1234]\n\n"}) {
        SCOPED_TRACE(typed);
        open(ask);
        const QString keys(typed);
        // Brackets stand for pasting: the text between them goes in at once, without the [ and the
        // ]. Anything else is typed up to the line break, and the Enters follow separately.
        keys.startsWith(u'[') ? clerk.paste(keys.section(u']', 0, 0).mid(1))
                              : clerk.type(keys.section(u'\n', 0, 0));
        clerk.type(keys.mid(keys.indexOf(u'\n')));
        EXPECT_EQ(key, keys.startsWith(u'[') ? "AB 1234" : "KLM-5566");
    }
}

using UnstorableText = TrialTest;

TEST_F(UnstorableText, IsDroppedOnlyWithConsentByEveryWayOut)
{
    show([this] {
        // Every attempt to store the text fails, so each button meets the question whether to give
        // it up.
        const auto fail = [](const QString &) { throw store::Error("磁碟已滿"); };
        return Items{
            new LongTextBox("memo", tables.memos, tables::memo::body, {.writable = always, .write = fail}),
            new Button("plain", "\\<P 列印", [] {}),
            new Button("cancel", "\\<X 放棄", [] {}, {.role = Button::Role::Cancel})};
    });
    for (const char *button : {"plain", "cancel"}) {
        clerk.fillIn("memo", "冷車異音");
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            // Holds before both answers: at first because the text was just filled in, and the
            // second time because No kept the text and the focus.
            EXPECT_EQ(clerk.focus() + clerk.text("memo"), "memo冷車異音");
            clerk.click(button);
            clerk.acknowledge(texts::notStored);
            clerk.answer(texts::abandonUnstored, answer);
        }
        // After Yes the box is empty and the focus is on the button, so the joined string is just
        // the button's name.
        EXPECT_EQ(clerk.focus() + clerk.text("memo"), button);
    }
}

} // namespace
