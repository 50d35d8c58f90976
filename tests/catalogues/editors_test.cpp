/*
 * Drives the catalogue editors through a simulated clerk and compares what the windows show with
 * what the tables hold on disk. A test seeds its records before start, opens an editor by its
 * launcher button, types into the grid and leaves by a button or an Alt letter. Grid rows come
 * back in display order, while rowsOf over onDisk gives record order, so the same suppliers read
 * Bosch, Denso, Valeo on screen and Denso, Bosch, Valeo on disk. A leading * in a stored row is
 * its mark.
 */
#include "forms/texts.h"
#include "support/window_test.h"
#include "tables/journal.h"
#include "tables/lookup.h"

using namespace support;
using namespace tables;
namespace kit = forms::texts;

namespace {

class CatalogueEditors : public WindowTest
{
protected:
    // Seeds the names out of alphabetical order so that a mix-up of display and record order
    // shows. It also starts the program, so any other seeding has to come before this call.
    void openSuppliers()
    {
        for (const char *name : {"Denso", "Bosch", "Valeo"})
            addRecord(tables.suppliers, {{supplier::name, name}});
        start(4);
        clerk.click("cmd_aea");
    }

    // Reads from disk, so an edit still held in the window does not show up here.
    QStringList storedSuppliers() { return rowsOf(onDisk().suppliers, {supplier::name}); }
};

TEST_F(CatalogueEditors, ANameTypedOverAPlaceholderSurvivesLeavingAtOnce)
{
    struct Case {
        QString launcher, window, placeholder;
        // A function rather than a reference, because the table has to be looked up anew in each
        // set that onDisk returns.
        std::function<store::Table &(TableSet &)> table;
        store::Text field;
    };
    std::vector<Case> cases{
        {"Command13", "workeform", " ke", [](TableSet & set) -> auto &{return set.mechanics;
}
, mechanic::name
} // namespace
, {"cmd_aea", "wk_aea", "  aea", [](TableSet &set) -> auto &{return set.suppliers;
}
, supplier::name
}
,
{
    "cmd_beb", "wk_beb", " beb", [](TableSet & set) -> auto &
    {
        return set.units;
    }
    , unit::name
}
}
;
// Adds one case per catalogue, both ends included. A key of 3 would give cmd_wkf3, wkf3 and a
// placeholder ending in a_f3.
for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key) {
    const QString number = QString::number(key);
        cases.push_back({"cmd_wkf" + number, "wkf" + number, "     a_f" + number,
                         [key](TableSet &set) -> auto & { return set.catalogue(key);
}
, catalogue::name(key)
});
}

start(4);
for (const Case &editor : cases) {
    SCOPED_TRACE(editor.window.toStdString());
    clerk.click(editor.launcher);
    ASSERT_EQ(clerk.window(), editor.window);
    clerk.expectNothingClipped();
    clerk.click("Cmd_app");
    // The placeholder starts with a blank and sorts to the top of the grid, though its record is
    // the last one on disk.
    EXPECT_EQ(clerk.rows("Grid1", {1}).value(0), editor.placeholder);
    EXPECT_EQ(rowsOf(editor.table(onDisk()), {editor.field}).last(), editor.placeholder);
    clerk.type("新名");
    // No Enter was typed, so the button itself has to finish the cell and store the row before the
    // window goes.
    clerk.click("Command2");
    EXPECT_EQ(rowsOf(editor.table(onDisk()), {editor.field}).last(), "新名");
}
}

TEST_F(CatalogueEditors, TheShopFloorOffersEachNewEntryUnderItsOwnKey)
{
    struct Case {
        QString launcher, typed, box;
        // Number of the function key that opens the list for the box, which is also the
        // catalogue's own key in the cases added by the loop.
        int key;
        QString picked;
    };
    // Latin letters sort before the Chinese names of a new shop, so each list opens on the new entry.
    std::vector<Case> cases{{"Command13", "Ann\n7", "txtWorke", 2, "7"},
                            {"cmd_aea", "Denso", "txtXaa1", 2, "Denso"},
                            {"cmd_beb", "set", "txtKaa1", 2, "set"}};
    for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key) {
        const QString name = "Item " + QString::number(key);
        cases.push_back({"cmd_wkf" + QString::number(key), name, "txtAa1", key, name});
    }
    addRecord(tables.openOrders, {{order::plate, "AB-1111"}, {order::checkedIn, "2026.12.20"}});
    start(4);
    for (const Case &entry : cases) {
        clerk.click(entry.launcher);
        clerk.click("Cmd_app");
        clerk.type(entry.typed);
        clerk.alt('X');
    }

    clerk.alt('1');
    clerk.alt('A');
    for (const Case &entry : cases) {
        clerk.click(entry.box);
        // Key 2 gives F1 + 2 - 1, that is F2.
        clerk.press(Qt::Key(Qt::Key_F1 + entry.key - 1));
        clerk.type("\n");
        EXPECT_EQ(clerk.text(entry.box), entry.picked);
    }
}

TEST_F(CatalogueEditors, MarkedRowsStayUntilTheEditorIsClosedWithAPack)
{
    openSuppliers();
    EXPECT_EQ(clerk.rows("Grid1"), QStringList({"Bosch", "Denso", "Valeo"}));
    // This is the record number and not the row: Bosch is shown first but was stored second.
    EXPECT_EQ(clerk.text("txt_ac2"), "2");
    clerk.clickCell("Grid1", 1, 0);
    clerk.click("Cmd_app");
    // The total does not yet count the appended row; it reads 4 after the store and sort below.
    EXPECT_EQ(clerk.text("txt_ac1"), "3");
    clerk.type("NGK");
    clerk.alt('S');
    // Read while the message is still open: the mark and the new name are on disk before success
    // is announced.
    EXPECT_EQ(storedSuppliers(), QStringList({"*Denso", "Bosch", "Valeo", "NGK"}));
    clerk.acknowledge(kit::storedAndSorted);
    EXPECT_EQ(clerk.rows("Grid1"), QStringList({"Bosch", "Denso", "NGK", "Valeo"}));
    EXPECT_EQ(clerk.text("txt_ac2") + "/" + clerk.text("txt_ac1"), "2/4");
    clerk.click("Command2");
    EXPECT_EQ(storedSuppliers().first(), "*Denso");

    clerk.click("cmd_aea");
    // Row 3 of the sorted list is Valeo. Denso still carries the mark from the first visit, so the
    // pack on Alt+X removes both.
    clerk.clickCell("Grid1", 3, 0);
    clerk.alt('X');
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(storedSuppliers(), QStringList({"Bosch", "NGK"}));
}

TEST_F(CatalogueEditors, EnterAfterANewEntryStaysOnItsRecord)
{
    addRecord(tables.mechanics, {{mechanic::name, "林"}, {mechanic::code, "1"}});
    openSuppliers();
    for (int press = 0; press < 3; ++press)
        clerk.click("Cmd_app");
    // The grid has one column to type in, so Enter has nowhere further to go and each name
    // replaces the one before. Only 聲寶 remains, and the other two appended records keep their
    // placeholders.
    clerk.type("大同\n東元\n聲寶\n");
    clerk.click("Command2");
    EXPECT_EQ(storedSuppliers(), QStringList({"Denso", "Bosch", "Valeo", "  aea", "  aea", "聲寶"}));

    clerk.click("Command13");
    clerk.click("Cmd_app");
    // Here Enter goes from the name to the code of the same record.
    clerk.type("陳志強\n3\n");
    clerk.click("Command2");
    EXPECT_EQ(rowsOf(onDisk().mechanics, {mechanic::name, mechanic::code}),
              QStringList({"林|1", "陳志強|3"}));
}

TEST_F(CatalogueEditors, MechanicsAreListedByTheirCode)
{
    start(4);
    clerk.click("Command13");
    clerk.press(Qt::Key_Down);
    clerk.type("Ann\n2");
    clerk.press(Qt::Key_Down);
    // Three Chinese characters fill the name cell, so the 1 lands in the code without an Enter,
    // which the shorter Ann needed.
    clerk.type("陳大明1");
    clerk.click("Cmd_app");
    EXPECT_EQ(clerk.rows("Grid1"), QStringList({" ke|", "陳大明|1", "Ann|2"}));
}

TEST_F(CatalogueEditors, OnlyTheTextsOfJournalCodesCanBeChanged)
{
    start(4);
    clerk.click("cmd_item");
    clerk.expectNothingClipped();
    // find throws for a control that is not there, which is how the missing buttons are checked.
    EXPECT_THROW(clerk.find("Cmd_app"), std::runtime_error);
    EXPECT_THROW(clerk.find("cmdCan"), std::runtime_error);
    clerk.press(Qt::Key_End);
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Left);
    clerk.type(" 雜項\nZ999");
    clerk.alt('S');
    clerk.acknowledge(kit::storedAndSorted);

    const QStringList rows = rowsOf(onDisk().journalCodes, {journal_code::code, journal_code::text});
    // 36 rows ending in B012 mean that Down on the last row appended nothing and that Z999, typed
    // in the code column, was dropped.
    EXPECT_EQ(rows.size(), 36);
    EXPECT_EQ(rows.last(), "B012| 雜項");
}

TEST_F(CatalogueEditors, AChangedJournalCodeTextReachesTheStatisticsAndNewEntries)
{
    start(4);
    clerk.click("cmd_item");
    // The cursor starts on the first code, A001, so typing at once replaces its text.
    clerk.type("零件費");
    clerk.click("Command2");

    clerk.alt('3');
    clerk.type("0000");
    clerk.click("cmdok");
    clerk.click("cmd_c10");
    EXPECT_EQ(clerk.text("txt25"), "[A001]零件費");
    clerk.click("cmdCan");

    clerk.click("cmdCA");
    clerk.click("txtPaid_no");
    clerk.press(Qt::Key_F2);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtPaiditem"), "零件費");
}

TEST_F(CatalogueEditors, NoCommandClaimsSuccessOrClosesAfterAFailedStore)
{
    openSuppliers();
    disk.failWrites();
    clerk.type("Aisin");
    // The loop reaches the next button only because the window stayed open after the failure; the
    // last one must not append a row either.
    for (const char *button : {"Command1", "cmdCan", "Cmd_app"}) {
        clerk.click(button);
        clerk.acknowledge(kit::notStored);
        EXPECT_EQ(clerk.rows("Grid1"), QStringList({"Aisin", "Denso", "Valeo"})) << button;
    }
    disk.failWrites(false);
    clerk.alt('X');
    // Aisin was typed over Bosch, the first row shown, which is the second record on disk.
    EXPECT_EQ(storedSuppliers(), QStringList({"Denso", "Aisin", "Valeo"}));
}

// Orders store only the code, so two mechanics with one code could not be told apart on any of them.
TEST_F(CatalogueEditors, AMechanicsCodeThatAnotherHasIsRefusedAloud)
{
    addRecord(tables.mechanics, {{mechanic::name, "林"}, {mechanic::code, "1"}});
    addRecord(tables.mechanics, {{mechanic::name, "王"}, {mechanic::code, "2"}});
    start(4);
    clerk.click("Command13");
    clerk.click("Cmd_app");
    clerk.type("陳\n2\n");
    EXPECT_EQ(clerk.tip(), kit::taken("2"));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        clerk.press(key);
        EXPECT_EQ(clerk.tip(), kit::taken("2"));
    }
    clerk.alt('S');
    EXPECT_EQ(clerk.tip(), kit::taken("2"));
    EXPECT_EQ(clerk.window(), "workeform");
    // The new record is on disk with an empty code: the refused 2 was not written by the arrows or
    // by Alt+S.
    EXPECT_EQ(rowsOf(onDisk().mechanics, {mechanic::code}), QStringList({"1", "2", ""}));

    clerk.type("3\n");
    clerk.press(Qt::Key_Down); // onto 林, the row below as shown
    clerk.type("1\n");         // he keeps his own code
    clerk.click("Cmd_app");
    clerk.click("Cmd_app"); // a row without a code picks nothing
    clerk.click("Command2");
    // Two rows without a code stand side by side, since a blank does not count as taken.
    EXPECT_EQ(rowsOf(onDisk().mechanics, {mechanic::name, mechanic::code}),
              QStringList({"林|1", "王|2", "陳|3", " ke|", " ke|"}));
    EXPECT_EQ(clerk.tip(), "");
}

// The keys with which a text edit once seemed to be lost: none of them drops it, wherever the edit ends.
TEST_F(CatalogueEditors, AJournalCodeTextSurvivesKeysTypedInTheCodeColumn)
{
    start(4);
    clerk.click("cmd_item");
    // Entry row - 1 serves each round: a click on the code of the same row, Tab, and a click on
    // the code of the row below.
    const std::vector<std::function<void(int row)>> intoTheCode{
        [this](int row) { clerk.clickCell("Grid1", row, 2); },
        [this](int) { clerk.press(Qt::Key_Tab); },
        [this](int row) { clerk.clickCell("Grid1", row + 1, 2); },
    };
    // Rows count from 0, so rounds 1 to 3 change A002 to A004, while A001 and A005 show that the
    // neighbours are untouched.
    for (int row = 1; row <= 3; ++row) {
        // The round before ended on the last row, so the count of Downs needs the top as its
        // start.
        clerk.press(Qt::Key_Home);
        clerk.press(Qt::Key_Left);
        for (int down = 0; down < row; ++down)
            clerk.press(Qt::Key_Down);
        clerk.switchToChinese();
        clerk.type("新");
        clerk.compose("字"); // left unfinished
        intoTheCode.at(size_t(row - 1))(row);
        clerk.type("a9");
        // End goes with Ctrl to reach the last row, where the two Downs that follow must not
        // append one.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_End, Qt::Key_Down, Qt::Key_Down})
            clerk.press(key, key == Qt::Key_End ? Qt::ControlModifier : Qt::NoModifier);
    }
    clerk.alt('S');
    clerk.acknowledge(kit::storedAndSorted);
    EXPECT_EQ(rowsOf(onDisk().journalCodes, {journal_code::code, journal_code::text}).mid(0, 5),
              QStringList({"A001|零件材料", "A002|新字", "A003|新字", "A004|新字", "A005|員工薪資"}));
}

} // namespace
