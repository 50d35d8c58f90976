#include "shop_floor_test.h"
#include "tables/lookup.h"
#include "tables/settings.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = shopfloor::texts;

namespace {

using ItemEntry = ShopFloorTest;

TEST_F(ItemEntry, LeavingAFactorShowsTheTotalsAndSavingNeverStoresOldOnes)
{
    tables.settings.set(setting::taxRate, store::Decimal(5) / 100);
    addOrder("A", {{order::allowance, "900"}});
    start(1);

    clerk.alt('A');
    clerk.type("機油\n\n2\n\n1500\n80工資\n\n1\n\n600\n");
    EXPECT_EQ(shown({"txtNtb_1", "txtNtb_2", "txtNt"}), "2,400||2,400");
    clerk.type("\n");
    // Less the 900 allowance, 3,000 leaves 2,100. With tax on top, 5% adds 105 and makes 2,205;
    // with tax included, 2,100 / 1.05 gives 2,000 and 100 tax.
    EXPECT_EQ(shown({"txtNt", "txtNtx_3", "txtNtra", "txtNtr", "txtNtx_3kk", "txtNtrakk", "txtNtrkk"}),
              "3,000|2,100|105|2,205|2,000|100|2,100");
    // The new price is saved without an Enter: 2,400 + 700 = 3,100 must be stored, not the 3,000
    // shown before.
    clerk.fillIn("txtNta_2", "700");
    save();
    EXPECT_EQ(rowsOf(onDisk().openOrders, {order::line(2).price, order::total}), QStringList({"700|3100"}));
}

TEST_F(ItemEntry, TheLongestEntriesOfALineShowWhole)
{
    addOrder("A", itemLines(12, "1"));
    start(1);
    clerk.alt('A');
    // A box that is full passes the focus on by itself, so the 25-character name, 999.9 and 公升
    // need no Enter.
    clerk.type(QString("變速箱油封").repeated(5) + "PX-1350\n999.9");
    clerk.switchToChinese();
    clerk.type("公升999\n\n");
    EXPECT_EQ(clerk.focus(), "txtAa2");

    constexpr int margins = 7;
    for (const char *name : {"txtAa1", "txtXaa1", "txtQty_1", "txtKaa1", "txtNta_1", "txtNtb_1"}) {
        const QWidget *box = clerk.find(name);
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(clerk.text(name)) + margins) << name;
    }
    clerk.expectNothingClipped();
}

TEST_F(ItemEntry, TheSecondSheetNeedsAFullFirstOneAndClosesTheHeader)
{
    addOrder("A", itemLines(11, "1"));
    start(1);
    clerk.alt('A');
    clerk.click("txtAa12");

    clerk.alt('U');
    clerk.acknowledge(texts::firstSheetNotFull);
    // The twelfth line counts as filled while it is still unsaved.
    clerk.type("輪胎");
    clerk.alt('U');
    EXPECT_EQ(clerk.focus(), "TxtAA13");
    for (const char *name : {"txtDatee", "txtKm", "txtkm_h", "txtWorke", "txtWorke2", "txtAb1", "Cmd_p2"})
        EXPECT_FALSE(clerk.isEnabled(name)) << name;

    save();
    EXPECT_TRUE(clerk.isEnabled("txtKm"));
    clerk.alt('A');
    EXPECT_EQ(clerk.focus(), "TxtAA13");
    clerk.alt('Y');
    EXPECT_EQ(clerk.focus(), "txtAa1");
    EXPECT_TRUE(clerk.isEnabled("txtKm"));
}

// Sheet 1 was emptied after sheet 2 was written: what sheet 2 bills can still be seen and taken off.
TEST_F(ItemEntry, TheSecondSheetOpensForWhatItBills)
{
    std::vector<Cell> cells = itemLines(1, "300");
    const order::Line billed = order::line(14);
    cells.insert(cells.end(), {{billed.quantity, "1"}, {billed.price, "500"}, {billed.subtotal, "500"}});
    addOrder("B", {{order::line(24).name, "輪胎"}});
    addOrder("A", cells);
    start(1);

    clerk.alt('U');
    EXPECT_EQ(clerk.focus(), "TxtAA13");
    EXPECT_FALSE(clerk.isEnabled("Cmd_p2"));
    EXPECT_EQ(shown({"txtQty_14", "txtNta_14", "txtNtb_14"}), "1.0|500|500");
    clerk.alt('A');
    clerk.fillIn("txtQty_14", "\b");
    save();
    EXPECT_EQ(rowsOf(onDisk().openOrders, {billed.subtotal, order::total}).last(), "|300");

    clerk.alt('Y');
    clerk.alt('U');
    clerk.acknowledge(texts::firstSheetNotFull);
    clerk.alt('F');
    clerk.alt('U');
    EXPECT_EQ(clerk.text("TxtAA24"), "輪胎");
}

TEST_F(ItemEntry, FunctionKeysPickOnlyInTheirBoxesOwnMode)
{
    offerOnly(tables.catalogue(3), {{catalogue::name(3), "機油"}});
    addOrder("A");
    start(1);
    const auto press = [this](const char *box, Qt::Key key) {
        clerk.click(box);
        clerk.press(key);
    };

    press("txtAa1", Qt::Key_F3);
    clerk.acknowledge(texts::notEnteringItems);
    press("txtKaa1", Qt::Key_F2);
    clerk.acknowledge(forms::texts::notWriting);

    clerk.alt('A');
    clerk.type("手打");
    clerk.press(Qt::Key_F3);
    // Escape leaves the list without a pick, so the typed name stays.
    clerk.press(Qt::Key_Escape);
    press("txtAb1", Qt::Key_F3);
    clerk.type("\n");
    EXPECT_EQ(shown({"txtAa1", "txtAb1"}), "手打|機油");
    // Entering items does not let this box pick, as it belongs to another mode.
    press("txtAb_3", Qt::Key_F2);
    clerk.acknowledge(forms::texts::notWriting);
}

TEST_F(ItemEntry, AFailedSaveKeepsTheTypingAndTheLockUntilItIsGivenUp)
{
    addOrder("A");
    start(1);
    const auto before = fileContents();
    clerk.alt('A');
    clerk.type("機油");
    clerk.alt('X');
    clerk.answer(texts::abandon, Answer::No);
    EXPECT_EQ(clerk.focus(), "txtAa1");

    disk.failNextWriteTo("wkwk.dbf");
    clerk.alt('S');
    clerk.acknowledge(forms::texts::entryNotStored);
    EXPECT_EQ(clerk.text("txtAa1"), "機油");
    // The entry is still open after the failed save, so these buttons stay barred until it is
    // saved or given up.
    for (const char *name : {"cmdA1", "cmdA4", "cmdA6", "cmdB3", "cmdNext_a", "cmdexit"})
        EXPECT_FALSE(clerk.isEnabled(name)) << name;

    clerk.type("\n");
    clerk.answer(texts::abandon, Answer::Yes);
    EXPECT_EQ(clerk.text("txtAa1"), "");
    EXPECT_FALSE(clerk.isShown("txtye_1"));
    EXPECT_EQ(fileContents(), before);
}

} // namespace
