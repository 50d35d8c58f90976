/*
 * Tests the editable grid on a dialog full of cards: typing, moving, marking, appending, sorting
 * and storing. The typed text stays in the grid until its row is left, and then the row is stored
 * and, if an order is set, put in its new place. The tests therefore compare shown, which reads
 * the names in display order, with stored, which reads the disk in record order. Most tests open
 * the dialog through show, which sorts by name; a few open it themselves and keep record order.
 */
#include "forms/dialog.h"
#include "forms/grid.h"
#include "forms/layout.h"
#include "forms/look.h"
#include "forms/table_buttons.h"
#include "support/gui_thread.h"
#include "support/window_test.h"
#include "tables/side_files.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

using namespace forms;
using namespace support;
using namespace tables;

namespace {

// Numbers the columns as the grid's model does. The marks stand in front of the configured
// columns, so the first of those is 1, and the rest must follow the order given in CardsDialog.
enum Column { Mark, Name, Phone, Created, Trade, Relation };

class CardsDialog : public Dialog
{
public:
    // With no storeRow the grid stores changed rows itself; a test can pass an action to take that
    // over.
    CardsDialog(QWidget *parent, store::Table &cards, Action storeRow = {})
        : Dialog(parent, {.name = "cards"})
    {
        setContent(
            column({new Grid("grid", cards,
                             {.columns = {{"姓名", card::name},
                                          {"電話", card::phone1, Format::digits("99-99999999")},
                                          {"建檔", card::created},
                                          {.header = "行業", .field = card::trade, .isReadOnly = true},
                                          latin({"關係", card::relation})},
                              .isEditable = true,
                              .hasMarks = true,
                              .appends = true,
                              .storeRow = std::move(storeRow)}),
                    row({recordCounter(cards), stretch(),
                         sortButtons(cards, {{"sort", "排序", card::byTrade}}), closeButton("close")})}));
    }
};

class EditableGrid : public WindowTest
{
protected:
    // An empty list adds nothing, so a test can seed its own cards first or start with an empty
    // table. The order is set before the dialog opens, so its first row is the first by name.
    void show(const QStringList &names = {"Bob", "Dan", "Fay"})
    {
        for (const QString &name : names)
            addRecord(tables.cards, {{card::name, name}});
        tables.cards.setOrder(card::byName);
        open([this](QWidget *parent) { CardsDialog(parent, tables.cards).exec(); });
    }

    void press(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            clerk.press(key);
    }

    QTableView *view() const { return qobject_cast<QTableView *>(clerk.find("grid")); }
    QStringList shown() const { return clerk.rows("grid", {Name}); }
    // Gives one string per record, with several fields joined by | and a * in front of a marked
    // record. Re-sorting the grid does not change this order.
    QStringList stored(const std::vector<store::Field> &fields = {card::name})
    {
        return rowsOf(onDisk().cards, fields);
    }
};

TEST_F(EditableGrid, TypingReplacesACellAndLeavingTheRowStoresAndResortsIt)
{
    show();
    // Enter finishes the cell but stays in the row, so Eve is on screen while the disk still has
    // Bob and the row keeps its place.
    clerk.type("Eve\n");
    EXPECT_EQ(shown(), QStringList({"Eve", "Dan", "Fay"}));
    EXPECT_EQ(stored(), QStringList({"Bob", "Dan", "Fay"}));

    clerk.press(Qt::Key_Down);
    EXPECT_EQ(stored(), QStringList({"Eve", "Dan", "Fay"}));
    EXPECT_EQ(shown(), QStringList({"Dan", "Eve", "Fay"}));
    EXPECT_EQ(view()->currentIndex().row(), 0) << "on Dan, which stood below";
    // Dan is in the first row now but is still the second record, and the counter shows the
    // record.
    EXPECT_EQ(clerk.text("txt_ac2"), "2");
}

TEST_F(EditableGrid, EscOrASecondClickStartsAnEditAndEscTakesItBack)
{
    show();
    // Esc opens the cell with its text kept, and End puts the caret behind it, so by turns Bob
    // into Bobby.
    press({Qt::Key_Escape, Qt::Key_End});
    clerk.type("by");
    clerk.clickCell("grid", 1, Name);
    // The first click only goes to the cell and the second starts the edit. Home then works within
    // the text and gives E-Dan.
    clerk.clickCell("grid", 1, Name);
    clerk.press(Qt::Key_Home);
    clerk.type("E-");
    clerk.press(Qt::Key_Down);
    clerk.type("Oops");
    // Takes back Oops, so Fay is what Alt+X finds in the row.
    clerk.press(Qt::Key_Escape);
    clerk.alt('X');
    EXPECT_EQ(stored(), QStringList({"Bobby", "E-Dan", "Fay"}));
}

TEST_F(EditableGrid, ChineseIsComposedFromTheFirstKeyAndStaysInItsCell)
{
    show();
    clerk.compose("ㄒ");
    clerk.type("許功");
    clerk.compose("蓋");
    // The click ends an unfinished composition: 蓋 must stay in the cell that is left and not turn
    // up in Dan's.
    clerk.clickCell("grid", 1, Name);

    clerk.compose("錯");
    clerk.press(Qt::Key_Escape);
    press({Qt::Key_Escape, Qt::Key_Down});

    // Finishing this fills the cell, which must not carry the cursor any further.
    clerk.compose("歐陽小明");
    // The four characters already fill the name. Enter must move one cell, to the phone; had
    // filling the cell moved the cursor as well, the 02 would miss it.
    clerk.type("\n02");
    clerk.alt('X');
    EXPECT_EQ(stored({card::name, card::phone1}), QStringList({"許功蓋|", "Dan|", "歐陽小明|02"}));
}

TEST_F(EditableGrid, MasksHoldAndAFullCellMovesOnOnlyWithinItsRow)
{
    show({"Bob", "Dan"});
    clerk.press(Qt::Key_Right);
    EXPECT_FALSE(clerk.isInputMethodOn());
    // The mask drops the x. The ten digits fill the cell and carry the cursor on to the date.
    clerk.type("02x27001234");
    // 30 February fills the mask but is no date, so neither the full cell nor Down lets the cursor
    // go.
    clerk.type("20260230");
    clerk.press(Qt::Key_Down);
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(0, Created)) << "an impossible date";
    clerk.type("20260228");
    // The text typed into the read-only column is lost, and Enter goes on to the last one.
    clerk.type("readonly\n");
    EXPECT_FALSE(clerk.isInputMethodOn());
    clerk.switchToChinese();
    // The cell takes four of the six characters. Being last in the row, it keeps the cursor even
    // after two more Enters.
    clerk.type("高中同學好友");
    clerk.type("\n\n");
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(0, Relation));
    clerk.press(Qt::Key_Down);

    EXPECT_EQ(clerk.rows("grid"), QStringList({"Bob|02-27001234|2026.02.28||高中同學", "Dan||||"}));
    // The dash belongs to the mask on screen and is not stored.
    EXPECT_EQ(stored({card::phone1}), QStringList({"0227001234", ""}));
}

TEST_F(EditableGrid, AFullCellStaysBeforeOneThatHoldsSomething)
{
    addRecord(tables.cards, {{card::name, "Bob"}, {card::phone1, "0227001234"}});
    show({});
    // The name holds 8 characters, so Robert 1 remains. The cursor does not move on to a phone
    // that is already filled, so the 23 is lost and cannot overwrite it.
    clerk.type("Robert 123");
    clerk.alt('X');
    EXPECT_EQ(stored({card::name, card::phone1}), QStringList{"Robert 1|0227001234"});
}

TEST_F(EditableGrid, TabGoesAlongTheRowEditingOrNotAndLeavesFromItsEnds)
{
    show();
    // Four Tabs go from the name to the relation, stopping at the read-only column on the way, so
    // the x belongs to the relation.
    clerk.type("Amy\t\t\t\tx");
    EXPECT_EQ(clerk.focus(), "grid");
    clerk.type("\t");
    EXPECT_EQ(clerk.focus(), "sort");
    // The first step back enters the grid from the sort button. Five more pass the relation,
    // trade, date, phone and name and leave at the front; the mark column is no stop.
    for (int back = 0; back <= Relation; ++back) {
        EXPECT_EQ(clerk.focus(), back == 0 ? "sort" : "grid");
        clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    EXPECT_EQ(clerk.focus(), "close");
    clerk.alt('X');
    EXPECT_EQ(stored({card::name, card::relation}), QStringList({"Amy|x", "Dan|", "Fay|"}));
}

TEST_F(EditableGrid, AKeyForACellThatCannotBeChangedIsRefusedAloudAndLandsNowhere)
{
    show();
    clerk.type("Amy\t\t\t");
    clerk.type("x");
    EXPECT_EQ(clerk.tip(), "這一欄不能更改。");
    // Moving on clears the tip, and the y goes into the next cell that can be changed.
    clerk.type("\ty");
    EXPECT_EQ(clerk.tip(), "");
    clerk.alt('X');
    EXPECT_EQ(stored({card::name, card::trade, card::relation}), QStringList({"Amy||y", "Dan||", "Fay||"}));
}

TEST_F(EditableGrid, BothClicksOfADoubleClickActOnTheRecordThatTheFirstHit)
{
    show();
    const auto doubleClick = [this](int row, int column) {
        clerk.doubleClick(view()->viewport(),
                          view()->visualRect(view()->model()->index(row, column)).center());
    };
    // Each time the first click stores a name that then sorts past the row that was hit.
    clerk.type("Zoe");
    // Row 1 is Dan when the click lands. Storing Zoe moves Fay into that row, yet the second click
    // must open Dan, which gives XDan.
    doubleClick(1, Name);
    clerk.press(Qt::Key_End);
    clerk.press(Qt::Key_Home);
    clerk.type("X");
    // The same with a mark: the first click stores XDan, which moves down past Fay. Both clicks
    // act on Fay, marking and unmarking, so no * is left.
    doubleClick(1, Mark);
    clerk.alt('X');
    EXPECT_EQ(stored(), QStringList({"Zoe", "XDan", "Fay"}));
}

TEST_F(EditableGrid, AClickOrTheSpaceBarTurnsTheMarkBlackAndBack)
{
    show();
    const auto colourAt = [this](int row, int column) {
        QColor colour;
        // Widgets can be grabbed on the GUI thread only, so the pixel is read there and handed
        // back.
        onGuiThread([&, grid = view()] {
            const QPoint centre = grid->visualRect(grid->model()->index(row, column)).center();
            colour = grid->viewport()->grab().toImage().pixelColor(centre);
        });
        return colour;
    };
    EXPECT_EQ(colourAt(0, Mark), Qt::white) << "not hidden by the row's highlight";
    clerk.press(Qt::Key_Space); // in the name, which it leaves alone
    EXPECT_EQ(colourAt(0, Mark), Qt::black);
    clerk.clickCell("grid", 0, Mark);
    EXPECT_EQ(colourAt(0, Mark), Qt::white);
    clerk.clickCell("grid", 0, Mark);
    EXPECT_EQ(colourAt(0, Mark), Qt::black);
    clerk.clickCell("grid", 1, Mark);
    // Bob has no date, so the centre of this cell shows the line and no text.
    EXPECT_EQ(colourAt(0, Created), colour::alert) << "struck through, for when the mark is out of view";
    clerk.clickCell("grid", 1, Mark);
    // Down goes from Dan to Fay, so the marks end up on the first and third record.
    press({Qt::Key_Down, Qt::Key_Space});
    clerk.alt('X');
    EXPECT_EQ(stored(), QStringList({"*Bob", "Dan", "*Fay"}));
}

// Within the text of an edit the space bar is a blank; anywhere else it marks, and never wipes a name out.
TEST_F(EditableGrid, TheSpaceBarMarksUnlessItIsTypedWithinTheTextOfAnEdit)
{
    struct Case {
        QString before; // typed on the row's name before the space bar and X; ⎋ is Esc, ⇥ End, → Right
        QString stored;
    };
    // Two spaces mark and unmark, so the second case has no *. After a lone Esc the whole text is
    // still selected, so the space marks and X replaces the name. In the fourth the cursor is on
    // the phone, whose mask refuses the X.
    const Case cases[] = {{"", "*X"},    {" ", "X"},       {"⎋", "*X"},
                          {"→", "*Dan"}, {"Ben", "Ben X"}, {"⎋⇥", "Fay X"}};
    for (const char *name : {"Amy", "Bob", "Cy", "Dan", "Eve", "Fay"})
        addRecord(tables.cards, {{card::name, name}});
    // No order is set, unlike in show. A name changed to X keeps its row, and case number, row and
    // record stay the same.
    open([this](QWidget *parent) { CardsDialog(parent, tables.cards).exec(); });
    QStringList expected;
    for (int row = 0; row < int(std::size(cases)); ++row) {
        clerk.clickCell("grid", row, Name);
        for (const QChar key : cases[row].before)
            key == u'⎋'   ? clerk.press(Qt::Key_Escape)
            : key == u'⇥' ? clerk.press(Qt::Key_End)
            : key == u'→' ? clerk.press(Qt::Key_Right)
                          : clerk.type(key);
        clerk.press(Qt::Key_Space);
        clerk.type("X");
        expected << cases[row].stored;
    }
    clerk.alt('X');
    EXPECT_EQ(stored(), expected);
}

TEST_F(EditableGrid, DownOnTheLastRowAppendsAndKeepsTheNewRowInView)
{
    show({});
    // There is no record to type into, so these keys must vanish without creating one.
    clerk.type("no row yet");
    for (int number = 10; number < 40; ++number) {
        clerk.press(Qt::Key_Down);
        clerk.type(QString::number(number) + "\n");
    }
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->visualRect(view()->currentIndex())));
    // Down appends one more card, and Up leaves it blank. It is the last record on disk but sorts
    // to the top of the grid.
    press({Qt::Key_Down, Qt::Key_Up});
    // 10 to 39 make thirty cards, so index 28 is 38 and the blank card follows 39.
    EXPECT_EQ(stored().mid(28), QStringList({"38", "39", ""}));
    EXPECT_EQ(shown().mid(0, 2), QStringList({"", "10"}));
}

TEST_F(EditableGrid, AGridOverSomeRowsNeverAppends)
{
    for (const char *name : {"Bob", "Dan", "Fay"})
        addRecord(tables.cards, {{card::name, name}});
    open([this](QWidget *parent) {
        // The selection must outlive the dialog. It is declared before exec, which returns only
        // when the dialog closes.
        const store::Selection some(tables.cards,
                                    [](const store::Record &row) { return row[card::name] != "Fay"; });
        CardsDialog(parent, tables.cards).exec();
    });
    // The first Down reaches Dan, the last row shown; the other two would append a card in a grid
    // over the whole table.
    press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(shown(), QStringList({"Bob", "Dan"}));
    clerk.alt('X');
    EXPECT_EQ(stored(), QStringList({"Bob", "Dan", "Fay"}));
}

TEST_F(EditableGrid, DownHeldOnStopsAtTheLastRow)
{
    show();
    for (int repeat = 0; repeat < 5; ++repeat) {
        onGuiThread([grid = view()] {
            // The last argument marks the event as a repeat of a held key. Two repeats reach the
            // last row, and the other three must not append as a fresh press would.
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Down, {}, {}, true);
            QCoreApplication::sendEvent(grid, &held);
        });
    }
    EXPECT_EQ(view()->currentIndex().row(), 2);
    EXPECT_EQ(shown(), QStringList({"Bob", "Dan", "Fay"}));
}

TEST_F(EditableGrid, TypingAndASortBringTheirRowIntoView)
{
    QStringList names;
    // Stored from 49 down to 10, so record order is the reverse of the order shown, and forty rows
    // need scrolling.
    for (int number = 49; number >= 10; --number)
        names << QString::number(number);
    show(names);
    QScrollBar *bar = view()->verticalScrollBar();
    // Covers a key that starts an edit, a key within it, and a sort. Typed over 10, the name
    // becomes 01 and still sorts first, so its row belongs at the very top.
    const Action actions[] = {[this] { clerk.type("0"); }, [this] { clerk.type("1"); },
                              [this] { clerk.click("sort"); }};
    for (const Action &action : actions) {
        onGuiThread([bar] { bar->setValue(bar->maximum()); });
        ASSERT_GT(bar->value(), 0);
        action();
        EXPECT_EQ(bar->value(), 0);
    }
    // The sort button hands the focus back to the grid.
    EXPECT_EQ(clerk.focus(), "grid");
}

// Wherever the grid stores a changed row, the screen's own store does it, and nothing else stores it first.
TEST_F(EditableGrid, AScreenThatStoresItsRowItselfStoresEachChangedRowThatIsLeft)
{
    for (const char *name : {"Bob", "Dan", "Fay"})
        addRecord(tables.cards, {{card::name, name}});
    QStringList storedBy;
    open([&](QWidget *parent) {
        CardsDialog(parent, tables.cards, [&] {
            storedBy << tables.cards[card::name];
            // The action has to store the row itself, as the grid leaves that to it.
            tables.cards.store();
        }).exec();
    });
    const std::pair<const char *, Action> leavings[] = {
        {"Amy", [this] { clerk.press(Qt::Key_Down); }},
        {"Cat", [this] { clerk.press(Qt::Key_Up); }},
        {"Eve", [this] { clerk.clickCell("grid", 0, Name); }},
        {"Gus", [this] { clerk.press(Qt::Key_Down); }},
        {"Ian", [this] { clerk.click("sort"); }},
        {"Kim", [this] { clerk.alt('X'); }},
    };
    for (const auto &[name, leave] : leavings) {
        clerk.type(QString(name) + "\n");
        // Enter went on to the phone. Going back to the name makes the next round type into the
        // name column again.
        press({Qt::Key_Backtab});
        leave();
    }
    // Each name appears once, so no way out skips the action or runs it twice.
    EXPECT_EQ(storedBy, QStringList({"Amy", "Cat", "Eve", "Gus", "Ian", "Kim"}));
    EXPECT_EQ(clerk.window(), "mainform");
}

TEST_F(EditableGrid, ARowThatCannotBeStoredStaysUntilItIsStoredOrGivenUp)
{
    show();
    disk.failWrites();
    clerk.type("Amy");
    // The failed store holds the cursor in the row, so Alt+X below meets the same unsaved Amy and
    // has to ask.
    clerk.press(Qt::Key_Down);
    clerk.acknowledge(texts::notStored);
    clerk.alt('X');
    clerk.acknowledge(texts::notStored);
    clerk.answer(texts::abandonUnstored, Answer::No);
    EXPECT_EQ(shown(), QStringList({"Amy", "Dan", "Fay"}));

    disk.failWrites(false);
    // With writing possible again, moving to Dan stores Amy, which leaves Cat as the one change
    // that can be lost below.
    clerk.clickCell("grid", 1, Name);
    disk.failWrites();
    clerk.type("Cat");
    clerk.alt('X');
    clerk.acknowledge(texts::notStored);
    clerk.answer(texts::abandonUnstored, Answer::Yes);
    EXPECT_EQ(clerk.window(), "mainform");
    // Giving up must also clear the change from the table, or a later store could still write Cat.
    EXPECT_FALSE(tables.cards.isPending());
    disk.failWrites(false);
    EXPECT_EQ(stored(), QStringList({"Amy", "Dan", "Fay"}));
}

} // namespace
