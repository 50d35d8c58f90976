/*
 * Tests the accounting page of the main window: its password lock, the booking of a journal entry
 * and the moves through the vehicle register. The fixture starts locked, and a test that needs the
 * page unlocks it first. An entry runs from Alt+A through date, code, note and amount to a save or
 * an abandonment, and closes the rest of the page meanwhile. File contents are compared before and
 * after, to show that a refused or abandoned step has written nothing.
 */
#include "accounting/accounting_test.h"
#include "accounting/texts.h"
#include "forms/button.h"
#include "tables/journal.h"
#include "tables/settings.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = accounting::texts;

namespace {

class AccountingPage : public AccountingTest
{
protected:
    void SetUp() override
    {
        addRecord(tables.vehicles, {{vehicle::plate, "A-1"}, {vehicle::owner, "王小明"}});
        addRecord(tables.vehicles, {{vehicle::plate, "B-2"}});
        // Back to A-1, the plate that expectLocked() looks for.
        tables.vehicles.first();
        addRecord(tables.journal, {{journal::date, "2026.12.01"}, {journal::income, "5000"}});
        tables.journal.setMarked(true);
        tables.journal.setOrder(journal::byDate);
        startLocked();
    }

    QList<forms::Button *> buttons() const { return clerk.find("Page3")->findChildren<forms::Button *>(); }

    QStringList usableButtons() const
    {
        QStringList names;
        for (const forms::Button *button : buttons()) {
            if (button->isEnabled() && button->isVisible())
                names << button->objectName();
        }
        return names;
    }

    // Tries the buttons of the page by click and by access key, then Space, Enter and twelve Tabs;
    // window, vehicle and files must come out unchanged. The last click returns the focus to the
    // password box, so that the caller can type on.
    void expectLocked()
    {
        EXPECT_EQ(clerk.focus(), "txtPano");
        EXPECT_EQ(usableButtons(), QStringList());
        EXPECT_EQ(shown({"txtA_date", "txtIncome", "txtPaid"}), "||");
        const auto before = fileContents();
        for (const forms::Button *button : buttons()) {
            clerk.click(button->objectName());
            if (button->accessKey() > 0)
                clerk.alt(char(button->accessKey()));
        }
        clerk.type(" \n\n" + QString(12, u'\t'));
        EXPECT_EQ(clerk.window(), "mainform");
        EXPECT_EQ(usableButtons(), QStringList());
        EXPECT_EQ(clerk.text("txtNum"), "A-1");
        EXPECT_EQ(fileContents(), before);
        clerk.click("txtPano");
    }

    QStringList journalRows() { return rowsOf(onDisk().journal, journal::layout().fields); }
};

TEST_F(AccountingPage, NothingCanBeReachedWhileLockedAndEveryPickLocksAgain)
{
    clerk.expectNothingClipped();
    expectLocked();
    unlock();
    EXPECT_EQ(clerk.focus(), "cmdCA");
    EXPECT_FALSE(clerk.isShown("txtPano"));
    EXPECT_EQ(clerk.text("txtIncome"), "5,000");
    clerk.click("cmd_3m");
    for (const char *idle : {"cmd_c14", "cmd_c15", "Command2", "cmd_3m", "cmdCB", "cmdCC"})
        EXPECT_FALSE(clerk.isEnabled(idle)) << idle;

    // Going to another page and back is enough to lock this one again.
    clerk.alt('2');
    clerk.alt('3');
    expectLocked();
}

TEST_F(AccountingPage, OnlyAnExactPasswordOpensItAndPutsItsSettingsInEffect)
{
    addRecord(tables.settings, {{setting::password, "Ab12"}});
    tables.settings.first();
    // Wrong in case, by a leading blank, by one character too many and by one too few. The last
    // would pass if only the typed part were compared.
    for (const char *wrong : {"ab12", " Ab12", "Ab123", "Ab1"}) {
        clerk.type(wrong + QString("\n\n"));
        clerk.acknowledge(texts::wrongPassword);
        EXPECT_EQ(clerk.focus(), "txtPano");
        EXPECT_EQ(clerk.text("txtPano"), "");
        EXPECT_EQ(usableButtons(), QStringList());
    }
    EXPECT_EQ(tables.settings.recordNumber(), 1);

    // Trailing blanks do not count. The record that holds the password becomes the current one, 2
    // instead of 1, and brings its settings with it.
    clerk.type("Ab12  ");
    clerk.click("cmdok");
    EXPECT_EQ(tables.settings.recordNumber(), 2);
    for (const char *launcher : {"cmd_c4", "cmd_c9"}) {
        clerk.click(launcher);
        EXPECT_EQ(clerk.window(), "inp_pw");
        clerk.click("cmdCan");
    }
}

TEST_F(AccountingPage, AnEntryLocksTheWindowAndIsBookedFromTheKeyboard)
{
    unlock();
    clerk.click("cmd_3m");
    EXPECT_EQ(clerk.text("txtsum"), "");
    clerk.alt('A');
    // Alt+2 must not leave the page during an entry; cmdCC, which abandons it, is the one button
    // left.
    clerk.alt('2');
    EXPECT_EQ(usableButtons(), QStringList{"cmdCC"});
    EXPECT_FALSE(clerk.isEnabled("cmdexit"));
    EXPECT_EQ(clerk.text("txtsum"), "5,000");

    clerk.type("20261120");
    // F2 lists the codes, and Down with Enter takes the second, A002. The later F2 with Escape
    // must leave that choice alone.
    clerk.press(Qt::Key_F2);
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    clerk.click("txtPaid_no");
    clerk.press(Qt::Key_F2);
    clerk.press(Qt::Key_Escape);
    clerk.type("十一月\n");
    // An A code closes the income box. The balance takes in the amount before it is saved: 5,000 -
    // 1,200 = 3,800.
    EXPECT_FALSE(clerk.isEnabled("txtIncome"));
    clerk.type("1200\n");
    EXPECT_EQ(clerk.text("txtsum"), "3,800");
    clerk.expectNothingClipped();

    // After the failed write the typed entry is still in its boxes, so that Alt+S can save it
    // without retyping.
    disk.failNextWriteTo("day_amt.dbf");
    clerk.type("\n");
    clerk.acknowledge(forms::texts::entryNotStored);
    EXPECT_EQ(journalRows().size(), 1);
    clerk.alt('S');
    clerk.acknowledge(texts::entrySaved);

    using namespace journal;
    EXPECT_EQ(rowsOf(onDisk().journal, {date, code, text, note, income, expense, entered}).last(),
              "2026.11.20|A002|" + tables.journalCodes.record(2)[text] + "|十一月||1200|2026.12.26");
    EXPECT_EQ(clerk.focus(), "cmdCA");
    EXPECT_EQ(clerk.text("txtsum"), "0");
    EXPECT_TRUE(clerk.isEnabled("cmd_3m"));
    EXPECT_FALSE(clerk.isEnabled("cmd_m"));
}

TEST_F(AccountingPage, AnEntryNeedsADateAKnownCodeAndAnAmountAndLeavesNoTraceWhenAbandoned)
{
    unlock();
    const auto before = fileContents();
    clerk.alt('A');
    clerk.alt('S');
    clerk.acknowledge(texts::entryIncomplete);
    clerk.fillIn("txtA_date", "\b\n");
    clerk.acknowledge(texts::noDate);
    EXPECT_EQ(clerk.focus(), "txtA_date");
    clerk.type("20261226");
    // Without a code the save stays disabled, so Enter lands on cmdCC instead.
    clerk.fillIn("txtIncome", "300\n");
    EXPECT_EQ(clerk.focus(), "cmdCC");
    // Both fill the four places of the box, which is then left without an Enter. The blank in "B02
    // " takes a place but is trimmed from the message.
    for (const char *code : {"C099", "B02 "}) {
        clerk.fillIn("txtPaid_no", code);
        clerk.acknowledge(texts::unknownJournalCode(QString(code).trimmed()));
        EXPECT_EQ(clerk.focus(), "txtPaid_no");
    }
    clerk.type("b001\n");
    EXPECT_EQ(clerk.text("txtPaid_no"), "B001");
    EXPECT_FALSE(clerk.isEnabled("txtPaid"));
    clerk.type("0\n");
    EXPECT_FALSE(clerk.isEnabled("cmdCB"));
    clerk.type("\n");
    clerk.answer(texts::abandonEntry, Answer::No);

    clerk.fillIn("txtIncome", "300\n");
    EXPECT_EQ(clerk.focus(), "cmdCB");
    clerk.alt('X');
    clerk.answer(texts::abandonEntry, Answer::Yes);
    // Abandoning must also drop the record begun in the table, not just empty the boxes.
    EXPECT_FALSE(tables.journal.isPending());
    EXPECT_EQ(fileContents(), before);
    EXPECT_TRUE(clerk.isEnabled("cmdexit"));
}

// Every statistic counts an A code by its expense and a B code by its income. What the code box refused when
// it was left, and an amount changed afterwards, the save refuses again, however often it is pressed.
TEST_F(AccountingPage, AnEntryIsSavedOnlyWithItsMoneyOnTheSideOfItsCode)
{
    unlock();
    const auto before = fileContents();
    clerk.alt('A');
    // Enter keeps the date offered, the four characters of B003 pass on to the note by themselves,
    // and 500 goes to the income.
    clerk.type("\nB003便當\n500\n");
    EXPECT_EQ(clerk.focus(), "cmdCB");
    clerk.fillIn("txtPaid_no", "A001");
    clerk.acknowledge(texts::amountOnOtherSide("A001"));
    EXPECT_EQ(clerk.focus(), "txtPaid_no");
    for (int time = 0; time < 2; ++time) {
        clerk.alt('S');
        clerk.acknowledge(texts::amountOnOtherSide("A001"));
        EXPECT_EQ(clerk.focus(), "txtPaid_no");
    }
    clerk.type("B003");
    clerk.fillIn("txtIncome", "0\n");
    EXPECT_EQ(clerk.focus(), "cmdCC");
    for (int time = 0; time < 2; ++time) {
        clerk.alt('S');
        clerk.acknowledge(texts::noJournalAmount);
        EXPECT_EQ(clerk.focus(), "txtIncome");
    }
    EXPECT_EQ(fileContents(), before);

    clerk.type("500");
    clerk.alt('S');
    clerk.acknowledge(texts::entrySaved);
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::code, journal::income, journal::expense}).last(),
              "B003|500|");
}

TEST_F(AccountingPage, TheAccountPanelMovesThroughTheRegister)
{
    unlock();
    clerk.click("cmd_3m");
    clerk.alt('D');
    clerk.acknowledge(forms::texts::atFirst);
    clerk.click("txtMake");
    clerk.press(Qt::Key_F2);
    clerk.acknowledge(forms::texts::notWriting);
    for (const auto &[letter, screen] : {std::pair{'N', "brow_b"}, {'G', "input_gk"}}) {
        clerk.alt(letter);
        EXPECT_EQ(clerk.window(), screen);
        clerk.alt('X');
    }
    clerk.alt('J');
    clerk.type("B-2\n\n");
    EXPECT_EQ(clerk.text("txtNum"), "B-2");
    // A change of page keeps the vehicle that was jumped to.
    clerk.alt('2');
    EXPECT_EQ(clerk.text("txtNum"), "B-2");
}

} // namespace
