/*
 * Drives the journal screens by simulated clicks and keys, and checks what they show against what
 * reaches the files. A fixture books five entries, lettered a to e in their notes, so that an
 * order or a selection reads as a short string. The tables that the running screens work on keep
 * their order and selection after a screen closes; the files are looked at separately through
 * onDisk(). Tests that spoil a stored field do so after the window has started, and open their
 * dialogs directly on the set from onDisk().
 */
#include "accounting/accounting_test.h"
#include "accounting/journal_grid.h"
#include "accounting/journal_statistics_dialog.h"
#include "accounting/period_print_dialog.h"
#include "accounting/texts.h"
#include "forms/texts.h"
#include "tables/journal.h"

using namespace support;
using namespace tables;
namespace texts = accounting::texts;

namespace {

class JournalScreens : public AccountingTest
{
protected:
    void SetUp() override
    {
        // date, entered, code, income, expense; the note is the row's letter
        const std::vector<QStringList> entries{{"2026.12.26", "2026.12.01", "B001", "5000", ""},
                                               {"2026.11.26", "2026.12.26", "A024", "70", "1200"},
                                               {"2026.11.25", "2026.12.02", "B002", "", "300"},
                                               {"2026.12.01", "2026.12.03", "A024", "", "8000"},
                                               {"2026.12.27", "2026.12.04", "B012", "40", ""}};
        // The rows give a different string for each order: cbdae by date, bdace by code, acdeb by
        // day of entry. Row b also has an income of 70 under an A code, which the grid's totals
        // count and the statistics do not.
        for (QChar letter = u'a'; const QStringList &entry : entries) {
            addRecord(tables.journal, {{journal::date, entry[0]},
                                       {journal::entered, entry[1]},
                                       {journal::code, entry[2]},
                                       {journal::income, entry[3]},
                                       {journal::expense, entry[4]},
                                       {journal::note, letter}});
            ++letter.unicode();
        }
        startUnlocked();
    }

    QString listed() { return clerk.rows("Grid1", {7}).join(""); }
    // Rows come in record order, a marked one with a star: "abcd*e" means that e is marked but
    // still in the file.
    QString stored() { return rowsOf(onDisk().journal, {journal::note}).join(""); }
    // Walks the shared table by position, so it follows the order and selection that a screen has
    // set or left behind: "adb" is three rows in order of entry.
    QString selected() const
    {
        QString notes;
        for (int position = 0; position < tables.journal.size(); ++position)
            notes += tables.journal.at(position)[journal::note];
        return notes;
    }
};

TEST_F(JournalScreens, TheGridOpensOnTheLatestEntryAndSortsThreeWays)
{
    clerk.click("cmd_c1");
    clerk.expectNothingClipped();
    EXPECT_EQ(listed(), "cbdae");
    // The sums take both sides of all five rows, whatever the code: 5000 + 70 + 40 = 5,110 and
    // 1200 + 300 + 8000 = 9,500, which leaves -4,390.
    EXPECT_EQ(shown({"txt_ac2", "txt_ac1", "txtAsum", "txtBsum", "txtCsum"}), "5|5|5,110|9,500|-4,390");

    clerk.click("cmdbb");
    EXPECT_EQ(listed(), "bdace");
    clerk.click("Command1");
    EXPECT_EQ(listed(), "acdeb");
    // This box holds a record number, not a position. Sorting by entry goes to the last row, b,
    // which is record 2; on opening it was e, record 5.
    EXPECT_EQ(clerk.text("txt_ac2"), "2");
    clerk.alt('X');
    EXPECT_EQ(selected(), "acdeb");
}

TEST_F(JournalScreens, CorrectionsAndMarksReachTheFileAndTheTotalsFollowWhatIsStored)
{
    clerk.click("cmd_c1");
    clerk.clickCell("Grid1", 0, 2);
    clerk.type("20200101\n"); // the day of entry cannot be changed
    clerk.clickCell("Grid1", 0, 6);
    clerk.type("350\n");
    EXPECT_EQ(clerk.text("txtBsum"), "9,500") << "not stored yet";
    // Leaving the row stores it, and the click in column 0 marks row d. The sum becomes 9,500 -
    // 300 + 350 = 9,550, so a marked row still counts.
    clerk.clickCell("Grid1", 2, 0);
    EXPECT_EQ(shown({"txtAsum", "txtBsum", "txtCsum"}), "5,110|9,550|-4,440");
    clerk.clickCell("Grid1", 2, 6);
    clerk.type("8999\n");
    // A sort button stores the open edit before it reorders: 9,550 - 8000 + 8999 = 10,549. By
    // code, d is the second row, hence row 1 below.
    clerk.click("cmdbb");
    EXPECT_EQ(shown({"txtAsum", "txtBsum", "txtCsum"}), "5,110|10,549|-5,439");
    clerk.clickCell("Grid1", 1, 6);
    clerk.type("8000\n");
    clerk.click("Command1");
    EXPECT_EQ(clerk.text("txtBsum"), "9,550");
    clerk.alt('X');
    // Records 3 and 4 are c and d. The day of entry of c has survived the typing over it, and
    // Alt+X has left the marked d in the file.
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::entered, journal::expense}).mid(2, 2),
              QStringList({"2026.12.02|350", "*2026.12.03|8000"}));

    clerk.click("cmd_c1");
    EXPECT_EQ(clerk.text("txtBsum"), "9,550");
    clerk.click("Command1");
    // By entry the first row is a. Unlike Alt+X, cmdcan_1 removes marked rows on its way out: a
    // goes, and so does d, marked in the earlier visit.
    clerk.clickCell("Grid1", 0, 0);
    clerk.click("cmdcan_1");
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(stored(), "bce");
    EXPECT_EQ(selected(), "cbe");
}

TEST_F(JournalScreens, ACodeIsCorrectedInCapitals)
{
    clerk.click("cmd_c1");
    clerk.clickCell("Grid1", 0, 3);
    clerk.type("b001\n");
    clerk.alt('X');
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::code, journal::note}).at(2), "B001|c");
}

// A row's money is not moved to the side that its code does not take, where no statistic would count it. An
// old row that has money there may keep it, and a row may go from one side to the other through holding
// nothing.
TEST_F(JournalScreens, ACellRefusesWhatWouldTakeARowsMoneyOutOfEveryStatistic)
{
    clerk.click("cmd_c1");
    ASSERT_EQ(listed(), "cbdae");
    // By date, row 3 is a (B001, income 5000) and row 2 is d (A024, expense 8000). The first case
    // would strand the 5000 under an A code; the other two would put 10 on the side that the code
    // does not take.
    const std::tuple<int, int, const char *, QString> refused[] = {
        {3, 3, "A001", texts::amountOnOtherSide("A001").text},
        {3, 6, "10", texts::amountOnOtherSide("B001").text},
        {2, 5, "10", texts::amountOnOtherSide("A024").text},
    };
    for (const auto &[row, column, typed, refusal] : refused) {
        clerk.clickCell("Grid1", row, column);
        clerk.type(QString(typed) + "\n");
        EXPECT_EQ(clerk.tip(), refusal) << typed;
        clerk.press(Qt::Key_Up);
        EXPECT_EQ(clerk.tip(), refusal) << typed;
        clerk.press(Qt::Key_Escape);
    }
    // Row a, B001 with an income, becomes an expense; row b, an A024 with an income beside its expense, may
    // keep or lose the income.
    clerk.clickCell("Grid1", 3, 5);
    // The income has to go first: with the 5000 still there, A001 would be refused as above. Only
    // an empty row may change sides.
    clerk.type("0\n");
    clerk.clickCell("Grid1", 3, 3);
    clerk.type("A001\n");
    clerk.clickCell("Grid1", 3, 6);
    clerk.type("5000\n");
    clerk.clickCell("Grid1", 1, 5);
    clerk.type("71\n");
    EXPECT_EQ(clerk.tip(), "");
    clerk.alt('X');
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::code, journal::income, journal::expense}).mid(0, 2),
              QStringList({"A001||5000", "A024|71|1200"}));
}

// Without a date a row lies in no period, and under a code that the code list lacks its money enters no
// statistic. The cells refuse both as the entry panel does, and neither a move nor a button gets past them.
// What a row already holds it may keep.
TEST_F(JournalScreens, ACellRefusesABlankDateAndAnUnknownCodeButARowKeepsWhatItHas)
{
    // A blank date sorts before the others, so f is row 0 and e moves down to row 5.
    addRecord(tables.journal, {{journal::code, "X9"}, {journal::income, "10"}, {journal::note, "f"}});
    clerk.click("cmd_c1");
    ASSERT_EQ(listed(), "fcbdae");
    const std::tuple<int, const char *, QString> refused[] = {
        {1, "\b", texts::noDate.text},
        {3, "C001", texts::unknownJournalCode("C001").text},
        {3, "\b", texts::unknownJournalCode("").text},
    };
    // Each wrong value meets five attempts to leave the cell: Enter, Up, a click on another row, a
    // sort button and the closing button. After them the order is unchanged and e, record 5, is
    // still the current row.
    for (const auto &[column, typed, refusal] : refused) {
        clerk.clickCell("Grid1", 5, column);
        clerk.type(QString(typed) + "\n");
        EXPECT_EQ(clerk.tip(), refusal) << typed;
        clerk.press(Qt::Key_Up);
        EXPECT_EQ(clerk.tip(), refusal) << typed;
        clerk.clickCell("Grid1", 0, 6);
        EXPECT_EQ(clerk.tip(), refusal) << typed;
        clerk.click("cmdbb");
        EXPECT_EQ(clerk.tip(), refusal) << typed;
        clerk.click("cmdcan_1");
        EXPECT_EQ(clerk.tip(), refusal) << typed;
        EXPECT_EQ(clerk.window(), "amtfm");
        EXPECT_EQ(listed(), "fcbdae");
        EXPECT_EQ(clerk.text("txt_ac2"), "5");
        clerk.press(Qt::Key_Escape); // takes the edit back
    }

    clerk.clickCell("Grid1", 5, 1);
    // One run of keys crosses three cells: the date, an Enter past the day of entry, then the
    // code.
    clerk.type("20261228\n\nb001\n");
    EXPECT_EQ(clerk.tip(), "");
    clerk.clickCell("Grid1", 0, 5);
    clerk.type("20\n");
    clerk.clickCell("Grid1", 0, 1);
    clerk.type("\b\n"); // it had no date to take away
    clerk.press(Qt::Key_Down);
    EXPECT_EQ(clerk.tip(), "");
    clerk.alt('X');
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::date, journal::code, journal::income, journal::note}).mid(4),
              QStringList({"2026.12.28|B001|40|e", "|X9|20|f"}));
}

TEST_F(JournalScreens, TheStatisticsSumEachCodeOverThirtyOneDays)
{
    clerk.click("cmd_c10");
    // The period offered ends today and includes both ends: 5 days of November and 26 of December
    // make 31.
    EXPECT_EQ(shown({"txt_ac1", "txt_nt1", "txt_nt2", "txtAAA"}), "5|2026.11.26|2026.12.26|");
    for (const auto &[box, code] : {std::pair{"txt25", "A001"}, {"txt48", "A024"}, {"txt60", "B012"}})
        EXPECT_EQ(clerk.text(box).mid(1, 4), code);

    clerk.click("cmdnt1");
    clerk.expectNothingClipped();
    // Rows c (11.25) and e (12.27) fall outside. A024 adds the expenses of b and d, 1200 + 8000 =
    // 9,200; the income of 70 on b is left out, so the difference is 5,000 - 9,200 = -4,200.
    EXPECT_EQ(shown({"txtA024", "tA024", "txtB001", "tB001", "tB002", "tB012"}), "9,200|2|5,000|1||");
    EXPECT_EQ(shown({"txtAAA", "tAAA", "txtBBB", "tBBB", "txtm"}), "9,200|2|5,000|1|-4,200");

    // A start later than the end makes an empty period, and the old figures must not stay beside
    // the new dates.
    clerk.fillIn("txt_nt1", "20261227");
    clerk.click("cmdnt1");
    EXPECT_EQ(shown({"txtA024", "tA024", "txtAAA", "tAAA", "txtBBB", "txtm"}), "|||||");
}

TEST_F(JournalScreens, AValueThatCannotBeReadIsShownSoAndNamedInsteadOfTheTotals)
{
    spoil("day_amt.dbf", tables.journal, 2, journal::expense, "*********");
    spoil("day_amt.dbf", tables.journal, 3, journal::date, "2026x3q1");
    TableSet &books = onDisk();
    const auto before = fileContents();
    const QString title = forms::texts::unreadableValue.title;

    open([&](QWidget *parent) { accounting::JournalGrid(parent, books).exec(); });
    clerk.acknowledge(title, "day_amt.dbf：第 2 筆資料的欄位 paid 存的是「*********」");
    EXPECT_EQ(clerk.rows("Grid1", {1, 6, 7}),
              QStringList({"2026.11.26|無法讀取：*********|b", "2026.12.01|8,000|d", "2026.12.26|0|a",
                           "2026.12.27|0|e", "無法讀取：2026x3q1|300|c"}));
    EXPECT_EQ(shown({"txtAsum", "txtBsum", "txtCsum"}), "||");
    clerk.alt('X');
    // Showing an unreadable field must not write it back in another form.
    EXPECT_TRUE(fileContents() == before);

    open([&](QWidget *parent) { accounting::JournalStatisticsDialog(parent, books, clock.today()).exec(); });
    clerk.click("cmdnt1");
    clerk.acknowledge(title, "day_amt.dbf：第 2 筆資料的欄位 paid");
    EXPECT_EQ(shown({"txtA024", "txtAAA", "txtBBB", "txtm"}), "|||");
    // From 12.26 on, row b is outside and its amount is not needed. The date of c can be placed
    // neither inside nor outside a period, so record 3 is now the one named.
    clerk.fillIn("txt_nt1", "20261226");
    clerk.click("cmdnt1");
    clerk.acknowledge(title, "day_amt.dbf：第 3 筆資料的欄位 a_date 存的是「2026x3q1」");
    clerk.alt('X');

    // Once they are typed anew, everything adds up again.
    open([&](QWidget *parent) { accounting::JournalGrid(parent, books).exec(); });
    clerk.acknowledge(title, "第 2 筆");
    clerk.clickCell("Grid1", 0, 6);
    clerk.type("1200\n");
    // The unreadable date sorted last, so c is row 4 here.
    clerk.clickCell("Grid1", 4, 1);
    clerk.type("20261125\n");
    clerk.alt('X');
    open([&](QWidget *parent) { accounting::JournalGrid(parent, books).exec(); });
    EXPECT_EQ(shown({"txtAsum", "txtBsum", "txtCsum"}), "5,110|9,500|-4,390");
    clerk.alt('X');
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::date, journal::expense}).mid(1, 2),
              QStringList({"2026.11.26|1200", "2026.11.25|300"}));
}

TEST_F(JournalScreens, APurgeRemovesWhatItCountedAndRefusesAPeriodWithoutAnEnd)
{
    tables.journal.goTo(5);
    tables.journal.setMarked(true);
    tables.journal.store();

    clerk.click("cmd_c8");
    clerk.expectNothingClipped();
    EXPECT_EQ(shown({"txt_nt1", "txt_nt2"}), "2022.12.26|2022.12.26");
    EXPECT_FALSE(clerk.isEnabled("cmd_del"));
    // Each day is typed back after its refusal, so that just one box is blank at a time.
    for (const char *day : {"txt_nt1", "txt_nt2"}) {
        clerk.fillIn(day, "\b");
        clerk.click("cmdnt1");
        clerk.acknowledge(texts::noDate);
        EXPECT_EQ(clerk.focus(), day);
        EXPECT_FALSE(clerk.isEnabled("cmd_del"));
        clerk.type("20221226");
    }
    // Eight digits fill the first box and the rest run on into the second. Rows b and d lie on the
    // two ends and both count. The boxes are then closed, so that the rows deleted are those that
    // were counted.
    clerk.fillIn("txt_nt1", "2026112620261201\n");
    EXPECT_EQ(clerk.text("txt_aa"), "2");
    EXPECT_FALSE(clerk.isEnabled("txt_nt1") || clerk.isEnabled("txt_nt2") || clerk.isEnabled("cmdnt1"));
    EXPECT_EQ(clerk.focus(), "cmdntend");

    // A failed deletion must keep the period as well as the rows, since the second click repeats
    // it without a new count.
    disk.failWrites();
    clerk.click("cmd_del");
    clerk.acknowledge(forms::texts::notStored);
    disk.failWrites(false);
    EXPECT_EQ(stored(), "abcd*e");

    // The entry marked in the browse is outside the period and waits for the browse's own pack.
    clerk.click("cmd_del");
    clerk.acknowledge(texts::purged);
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(stored(), "ac*e");
}

TEST_F(JournalScreens, ThePrintListsThePeriodLastTakenInTheJournalsOrder)
{
    // Set before the screen opens, to show that the print follows it: a, d, b, where the date
    // would give b, d, a.
    tables.journal.setOrder(journal::byEntryDate);
    clerk.click("cmd_c16");
    clerk.expectNothingClipped();
    EXPECT_FALSE(clerk.isEnabled("Cmd_p"));
    clerk.alt('P');
    clerk.acknowledge(texts::noPeriodTaken);
    clerk.type("\n\n");
    EXPECT_EQ(clerk.text("txt_aa"), "3");

    clerk.click("txt_ap1");
    // Seven digits are no date, so the print still takes the three rows of the last complete
    // period.
    clerk.type("2026121"); // not yet a new period
    clerk.alt('P');
    EXPECT_EQ(clerk.window(), "print_amt");
    EXPECT_EQ(selected(), "adb");
    clerk.press(Qt::Key_Escape);
    EXPECT_FALSE(clerk.isEnabled("Cmd_p"));

    clerk.fillIn("txt_ap2", "20260101");
    clerk.acknowledge(texts::noEntriesInPeriod);
    EXPECT_EQ(clerk.text("txt_aa"), "");
    EXPECT_FALSE(clerk.isEnabled("Cmd_p"));
    clerk.alt('P');
    EXPECT_EQ(clerk.window(), "amt_p") << "the empty period has been told of";
    clerk.alt('X');
    // Closing lifts the selection but leaves the order of entry in place.
    EXPECT_EQ(selected(), "acdeb");
}

TEST_F(JournalScreens, APeriodWithADateThatCannotBeReadIsNotTaken)
{
    spoil("day_amt.dbf", tables.journal, 3, journal::date, "2026x3q1");
    TableSet &books = onDisk();
    open([&](QWidget *parent) {
        accounting::PeriodPrintDialog(parent, books, clock.today(), accounting::PeriodPrintDialog::journal)
            .exec();
    });
    clerk.type("\n\n");
    clerk.acknowledge(forms::texts::unreadableValue.title, "day_amt.dbf：第 3 筆資料的欄位 a_date");
    EXPECT_EQ(clerk.text("txt_aa"), "");
    EXPECT_FALSE(clerk.isEnabled("Cmd_p"));
    // The failed attempt must not leave the table cut down to a part of its rows.
    EXPECT_EQ(books.journal.size(), 5);
    clerk.alt('X'); // leaving the box takes the period once more
    clerk.acknowledge(forms::texts::unreadableValue.title, "第 3 筆");
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(books.journal.size(), 5);
}

} // namespace
