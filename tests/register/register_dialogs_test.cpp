/*
 * Drives the vehicle register and the dialogs opened from it: the search, the editable list, the
 * change of plate and the viewer of past orders. SetUp files three vehicles and starts on the
 * first, and small helpers play the repeated keys or add past orders. Results are read from the
 * controls and from the tables on disk, or by comparing file contents before and after. Orders and
 * charges refer to a vehicle by its plate, so the plate tests look at those tables too.
 */
#include "billwidgets/texts.h"
#include "forms/texts.h"
#include "register/texts.h"
#include "support/gui_thread.h"
#include "support/window_test.h"
#include "tables/charge.h"

#include <QCoreApplication>
#include <QWheelEvent>

using namespace support;
using namespace tables;
namespace texts = registry::texts;

namespace {

class RegisterDialogs : public WindowTest
{
protected:
    void SetUp() override
    {
        // Two plates share 123-AB, so a search for 3-ab has two hits. Only XY-9 has a company
        // code, a mobile number and an address, so those searches have one hit each.
        addRecord(tables.vehicles,
                  {{vehicle::plate, "123-AB"}, {vehicle::owner, "乙"}, {vehicle::make, "Ford"}});
        addRecord(tables.vehicles,
                  {{vehicle::plate, "123-ABC"}, {vehicle::owner, "許功蓋"}, {vehicle::make, "Toyota"}});
        addRecord(tables.vehicles, {{vehicle::plate, "XY-9"},
                                    {vehicle::companyCode, "K1"},
                                    {vehicle::mobile, "0912345678"},
                                    {vehicle::address, "台中市西屯區"}});
        // The tests rely on starting at 123-AB.
        tables.vehicles.first();
        start(2);
    }

    // Types count from 1: type 1 needs only the first Down, and each higher number one Down more.
    void search(int type, const QString &key)
    {
        clerk.click("cmdFindb");
        clerk.press(Qt::Key_Up);
        clerk.press(Qt::Key_Down);
        for (int i = 1; i < type; ++i)
            clerk.press(Qt::Key_Down);
        clerk.type("\n");
        clerk.switchToChinese();
        clerk.type(key + "\n\n");
    }

    void addVisit(const QString &plate, const QString &date, const QString &item)
    {
        addRecord(tables.archivedOrders, {{order::plate, plate},
                                          {order::checkedIn, date},
                                          {order::line(24).name, item},
                                          {order::payMethod, "支票"}});
    }

    void changePlate(const QString &plate)
    {
        clerk.click("cmdNum");
        clerk.type(plate + "\n\n");
    }
};

TEST_F(RegisterDialogs, EachSearchTypeFindsItsVehicle)
{
    // Neighbouring cases expect different vehicles, and the first expects another than the
    // starting one, so a search that stays put cannot pass.
    const std::vector<std::tuple<int, QString, QString>> cases{
        {1, "y-9", "XY-9"},  {2, "toyota", "123-ABC"}, {4, "k1", "XY-9"},  {3, "許功蓋", "123-ABC"},
        {5, "2345", "XY-9"}, {3, "乙", "123-AB"},      {6, "西屯", "XY-9"}};
    for (const auto &[type, key, plate] : cases) {
        search(type, key);
        EXPECT_EQ(clerk.text("txtNum"), plate) << type;
    }

    search(3, "a"); // the second byte of 乙
    clerk.acknowledge(texts::notFound);
    // A search without a hit leaves the page on the vehicle found last.
    EXPECT_EQ(clerk.text("txtNum"), "XY-9");
}

TEST_F(RegisterDialogs, ASearchTypeChosenByWheelSetsTheInputMethod)
{
    clerk.click("cmdFindb");
    EXPECT_FALSE(clerk.isInputMethodOn());
    onGuiThread([types = clerk.find("FindType")] {
        // One notch of the wheel; the negative sign turns it down the list.
        QWheelEvent turn({}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                         false);
        QCoreApplication::sendEvent(types, &turn);
    });
    EXPECT_EQ(clerk.focus(), "FindKey");
    EXPECT_TRUE(clerk.isInputMethodOn());
}

TEST_F(RegisterDialogs, SeveralHitsAreListedAndEscGoesBack)
{
    // Puts the page on XY-9, which is not among the hits, so that Escape can be seen to return to
    // it.
    clerk.alt('V');
    search(1, "3-ab");
    EXPECT_EQ(clerk.rows("Grid1", {1, 3}), QStringList({"123-AB|乙", "123-ABC|許功蓋"}));
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.text("txtNum"), "XY-9");

    search(1, "3-ab");
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtNum"), "123-ABC");
    // Choosing a hit must not leave the page's own grid limited to the hits.
    EXPECT_EQ(clerk.rows("Grid_page2").size(), 3);
}

TEST_F(RegisterDialogs, TheGridCorrectsMarksAndSortsButKeepsThePlates)
{
    clerk.click("cmdBrow");
    clerk.expectNothingClipped();
    // Each Enter goes one column on: Z9 becomes the company code, QQ is turned away by the plate
    // column, and 丙 becomes the owner.
    clerk.type("z9\nQQ\n丙\n");
    // Marks XY-9 for deletion, which the asterisk shows in the last check. It must come before the
    // sort, which moves that vehicle to another row.
    clerk.clickCell("Grid1", 2, 0);
    clerk.click("cmdbb");
    EXPECT_FALSE(clerk.isEnabled("cmdbb"));
    EXPECT_EQ(clerk.rows("Grid1", {1, 2}), QStringList({"|123-ABC", "K1|XY-9", "Z9|123-AB"}));
    EXPECT_EQ(clerk.text("txt_ac2") + "/" + clerk.text("txt_ac1"), "2/3");

    // After the sort by company code the top row is 123-ABC, whose code is empty, so 丁 goes to
    // that vehicle. The page then shows it too, while the file keeps its old order.
    clerk.clickCell("Grid1", 0, 3);
    clerk.type("丁");
    clerk.alt('X');
    EXPECT_EQ(clerk.text("txtName"), "丁");
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate, vehicle::owner}),
              QStringList({"123-AB|丙", "123-ABC|丁", "*XY-9|"}));
}

// Cells take exactly what the page's boxes take: codes in capitals, digits under their masks.
TEST_F(RegisterDialogs, TheGridTakesWhatThePageBoxesTake)
{
    clerk.click("cmdBrow");
    clerk.clickCell("Grid1", 0, 1);
    clerk.type("b9");
    clerk.clickCell("Grid1", 0, 6);
    // The letters are refused with a tip, but the cell still takes the 12 typed next.
    clerk.type("ab");
    EXPECT_EQ(clerk.tip(), forms::texts::digitsRule(4));
    clerk.type("12");
    clerk.clickCell("Grid1", 0, 8);
    // The x is skipped and the number is stored as ten bare digits, without the mask's dash.
    clerk.type("02x27001234");
    clerk.clickCell("Grid1", 1, 1);
    clerk.paste(" k7");
    clerk.clickCell("Grid1", 0, 1);
    clerk.alt('X');
    EXPECT_EQ(rowsOf(onDisk().vehicles,
                     {vehicle::plate, vehicle::companyCode, vehicle::engineSize, vehicle::phone1}),
              QStringList({"123-AB|B9|12|0227001234", "123-ABC|K7||", "XY-9|K1||"}));
}

// " 123-ab" would stand beside 123-AB, and check-in could find neither by the other.
TEST_F(RegisterDialogs, APlateTypedWithABlankFirstIsTheSamePlate)
{
    clerk.alt('A');
    clerk.type(" 123-ab\n\n");
    clerk.acknowledge(texts::plateExists);
    changePlate(" 123-abc");
    clerk.acknowledge(texts::newPlateTaken);
    clerk.alt('X');
    clerk.alt('A');
    // Eight characters fill the plate box, which moves on by itself, so one Enter is enough where
    // a shorter plate takes two.
    clerk.type("klm-5566\n");
    EXPECT_EQ(clerk.text("txtNum"), "KLM-5566") << "eight characters and one Enter";
}

TEST_F(RegisterDialogs, ANewPlateTakesHistoryAndDebtsAlong)
{
    addVisit("123-AB", "2026.01.05", "機油");
    addRecord(tables.charges, {{charge::plate, "123-AB"}, {charge::owed, "500"}});
    // Typed in small letters, yet it must arrive in capitals on the page, in the past orders and
    // in the charges.
    changePlate("new-1");
    clerk.acknowledge(texts::plateChanged);

    EXPECT_EQ(clerk.text("txtNum") + "|" + clerk.text("txtNum_r"), "NEW-1|123-AB");
    EXPECT_EQ(rowsOf(onDisk().archivedOrders, {order::plate}), QStringList({"NEW-1"}));
    EXPECT_EQ(rowsOf(onDisk().charges, {charge::plate}), QStringList({"NEW-1"}));
}

TEST_F(RegisterDialogs, ARefusedOrFailedPlateChangeChangesNothing)
{
    // The charge gives the change of 123-AB a second table to carry along; the open order keeps
    // 123-ABC in the shop.
    addRecord(tables.charges, {{charge::plate, "123-AB"}});
    addRecord(tables.openOrders, {{order::plate, "123-ABC"}});
    const auto before = fileContents();

    changePlate("xy-9");
    clerk.acknowledge(texts::newPlateTaken);
    clerk.expectNothingClipped();
    // With this write failing, no table may be left holding the new plate, which the comparison at
    // the end would show. The dialog is still open after the first refusal, so the next plate is
    // typed straight in.
    disk.failNextWriteTo("carwkwk.dbf");
    clerk.type("new-1\n\n");
    clerk.acknowledge(forms::texts::notStored);
    clerk.alt('X');
    EXPECT_EQ(clerk.text("txtNum"), "123-AB");

    // Goes on to 123-ABC, whose open order forbids a change of plate.
    clerk.alt('C');
    changePlate("new-1");
    clerk.acknowledge(texts::plateInShop);
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(fileContents(), before);
}

// The vehicle that left this plate in the shop has been deleted and packed, so only the open order holds it.
TEST_F(RegisterDialogs, ANewPlateThatIsInTheShopIsRefusedAndAnotherTried)
{
    addRecord(tables.openOrders, {{order::plate, "GONE-1"}});
    const auto before = fileContents();
    changePlate("gone-1");
    clerk.acknowledge(texts::newPlateInShop);
    EXPECT_EQ(clerk.focus(), "txt_w2");
    EXPECT_EQ(fileContents(), before);

    // GONE-12 begins with the plate in the shop but is a different one, so it must be accepted:
    // plates are compared whole.
    clerk.type("gone-12\n\n");
    clerk.acknowledge(texts::plateChanged);
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::plate, vehicle::previousPlate}),
              QStringList({"GONE-12|123-AB", "123-ABC|", "XY-9|"}));
    EXPECT_EQ(rowsOf(onDisk().openOrders, {order::plate}), QStringList({"GONE-1"}));
}

TEST_F(RegisterDialogs, TheViewerStepsThroughOnePlatesOrdersByDate)
{
    // Added out of date order and with another plate between, so that stepping by record number
    // would show the wrong order.
    addVisit("123-AB", "2026.03.01", "晚");
    addVisit("123-ABC", "2026.04.01", "別輛");
    addVisit("123-AB", "2025.12.31", "早");
    clerk.click("cmd_K");
    clerk.expectNothingClipped();
    const QWidget *lastName = clerk.find("TxtAA24");
    // The visible part must equal the whole box, or the last line is cut off at the edge.
    EXPECT_EQ(lastName->visibleRegion().boundingRect(), lastName->rect());
    constexpr int frameAndMargins = 6;
    EXPECT_GT(lastName->width(),
              lastName->fontMetrics().horizontalAdvance(QString(25, u'品')) + frameAndMargins);
    const auto shown = [this] {
        // txt4 is the order's record number and txt3 the count for this plate. 晚 was added first
        // of two orders and reads 1/2; 早 is the third record and reads 3/2.
        return clerk.text("TxtAA24") + clerk.text("txt4") + "/" + clerk.text("txt3");
    };
    EXPECT_EQ(shown(), "晚1/2");
    EXPECT_FALSE(clerk.isEnabled("cmdNext_a"));

    clerk.click("Command1");
    EXPECT_TRUE(clerk.isShown("Text89"));
    clerk.alt('D');
    EXPECT_FALSE(clerk.isShown("Text89"));
    // 早 is already the oldest, so this step brings a message and the order on view stays.
    clerk.alt('D');
    clerk.acknowledge(billwidgets::texts::atOldestOrder);
    EXPECT_EQ(shown(), "早3/2");
    EXPECT_FALSE(clerk.isEnabled("Command4")) << "each row of buttons has its own state";

    // The same step down the list is dropped by Escape and taken by Enter. Escape must come first,
    // as the second run starts from the order it leaves on view.
    for (const auto &[key, expected] : {std::pair{Qt::Key_Escape, "早3/2"}, {Qt::Key_Return, "晚1/2"}}) {
        clerk.click("cmdBro");
        clerk.press(Qt::Key_Down);
        clerk.press(key);
        EXPECT_EQ(shown(), expected);
    }
    clerk.alt('C');
    clerk.acknowledge(billwidgets::texts::atNewestOrder);
    clerk.alt('X');
    EXPECT_EQ(tables.archivedOrders.size(), 3);
}

// Run on a small screen too, where the lines scroll.
TEST_F(RegisterDialogs, TheViewerShowsEachOrderFromItsFirstLine)
{
    addVisit("123-AB", "2025.12.31", "早");
    addVisit("123-AB", "2026.03.01", "晚");
    clerk.click("cmd_K");
    // The limit of 30 ends the loop if the box cannot be reached by Tab, and the check below then
    // fails.
    for (int tab = 0; tab < 30 && clerk.focus() != "TxtAA24"; ++tab)
        clerk.press(Qt::Key_Tab);
    ASSERT_EQ(clerk.focus(), "TxtAA24");
    const auto wholeOnView = [this](const char *name) {
        const QWidget *box = clerk.find(name);
        return box->visibleRegion().boundingRect() == box->rect();
    };
    EXPECT_TRUE(wholeOnView("TxtAA24"));
    clerk.alt('D');
    EXPECT_EQ(clerk.text("TxtAA24"), "早");
    // The focus was on the last line, so the lines must scroll back to the top for the new order.
    EXPECT_TRUE(wholeOnView("txtAa1"));
    clerk.alt('X');
}

// It is built once and shown again for each car: nothing of the last showing may remain. Run on a small
// screen too, where the lines scroll.
TEST_F(RegisterDialogs, TheViewerOpensAfreshEachTime)
{
    addVisit("123-AB", "2025.12.31", "早");
    addVisit("123-AB", "2026.03.01", "晚");
    addVisit("123-ABC", "2026.04.01", "別輛");
    const auto shown = [this] {
        return clerk.text("TxtAA24") + clerk.text("txt4") + "/" + clerk.text("txt3");
    };
    const auto wholeOnView = [this](const char *name) {
        const QWidget *box = clerk.find(name);
        return box->visibleRegion().boundingRect() == box->rect();
    };
    clerk.click("cmd_K");
    // Noted at the first opening, to be compared after a showing that ends with the focus
    // elsewhere.
    const QString firstFocus = clerk.focus();
    clerk.alt('D');
    clerk.alt('C');
    clerk.click("Command1");
    for (int tab = 0; tab < 30 && clerk.focus() != "TxtAA24"; ++tab)
        clerk.press(Qt::Key_Tab);
    // Makes sure that the first showing really left buttons, text and focus changed; otherwise the
    // checks after reopening would prove nothing.
    ASSERT_TRUE(clerk.isEnabled("cmdNext_a") && clerk.isShown("Text89"));
    clerk.alt('X');

    clerk.click("cmd_K");
    EXPECT_EQ(shown(), "晚2/2");
    EXPECT_EQ(clerk.focus(), firstFocus);
    EXPECT_FALSE(clerk.isEnabled("cmdNext_a") || clerk.isEnabled("Command6") || clerk.isShown("Text89"));
    EXPECT_TRUE(wholeOnView("txtAa1"));
    clerk.alt('X');

    // Steps the page to 123-ABC, which has a single order, the third record. The next step reaches
    // XY-9, which has none, and lbl_g1 must appear only there.
    clerk.alt('C');
    clerk.click("cmd_K");
    EXPECT_EQ(shown(), "別輛3/1");
    EXPECT_FALSE(clerk.isShown("lbl_g1"));
    clerk.alt('X');
    clerk.alt('C');
    clerk.click("cmd_K");
    EXPECT_EQ(shown(), "0/0");
    EXPECT_TRUE(clerk.isShown("lbl_g1"));
    clerk.alt('X');
    EXPECT_EQ(tables.archivedOrders.size(), 3);
    EXPECT_EQ(clerk.text("txtNum"), "XY-9");
}

TEST_F(RegisterDialogs, TheViewerSaysWhenThereIsNoHistory)
{
    // SetUp adds no past orders, so the viewer opens empty for 123-AB, and a click on lbl_g1
    // closes it.
    clerk.click("cmd_K");
    EXPECT_FALSE(clerk.isEnabled("cmdTop"));
    clerk.click("lbl_g1");
    EXPECT_EQ(clerk.window(), "mainform");
}

} // namespace
