/*
 * Works the customer card page through its keys, searches, sort buttons and grid editor, then
 * reads the card table back from disk. Most tests start from the three cards of startWithCards,
 * whose names, trades and addresses each sort differently, so the order of the rows tells which
 * sort is in force. The position shown by place is the record number in the file and not the row
 * in the sorted grid. Dates of 2026.12.26 come from the test clock, which sets them apart from the
 * older dates of the prepared cards.
 */
#include "cards/marking.h"
#include "cards/texts.h"
#include "support/window_test.h"
#include "tables/side_files.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = cards::texts;

namespace {

class CardPage : public WindowTest
{
protected:
    void startWithCards()
    {
        const auto add = [this](const char *name, const char *trade, const char *address, const char *phone) {
            addRecord(tables.cards, {{card::name, name},
                                     {card::trade, trade},
                                     {card::address, address},
                                     {card::mobile, phone},
                                     {card::created, "2020.01.02"},
                                     {card::updated, "2021.03.04"}});
        };
        add("MAY", "Tyres", "1 Main St", "0911000111");
        add("ZOE", "Glass", "3 Main St", "0922000222");
        add("ANN", "Paint", "2 Hill Rd", "0933000333");
        // Adding leaves the last card current, so the table goes back to MAY before the page
        // opens.
        tables.cards.first();
        start(5);
    }

    // The type counts from 0.
    void search(int type, const QString &key)
    {
        clerk.alt('J');
        // The search opens in the key box, and Backtab goes back to the list of types. No type is
        // chosen there yet, so type 0 already takes one Down. The Enter before the key returns to
        // the key box.
        clerk.press(Qt::Key_Backtab);
        for (int step = 0; step <= type; ++step)
            clerk.press(Qt::Key_Down);
        clerk.type("\n" + key);
        clerk.click("cmdOk");
    }

    QStringList names() const { return clerk.rows("Grid1", {1}); }
    QString place() const
    {
        return clerk.text("txtHona") + " " + clerk.text("txt_ac1") + "/" + clerk.text("txt_ac2");
    }
};

TEST_F(CardPage, ACardIsAddedFromTheKeyboardAlone)
{
    start(5);
    clerk.alt('A');
    clerk.switchToChinese();
    // In Big5 the second byte of each of these three characters is 0x5C, the backslash, which
    // makes the name a hard case for code that handles single bytes.
    clerk.type("許功蓋\n\n");
    clerk.type("阿蓋\n");
    EXPECT_TRUE(clerk.isShown("lblindex"));
    // The phone numbers need no Enter, as a box goes on by itself after ten digits. In the last
    // box Enter stays in the text as a line break, which the stored row shows.
    clerk.type("輪胎\n廠商\n"
               "0912345678"
               "0227001111"
               "0227002222"
               "0227003333"
               "0227004444"
               "大同輪胎行\n台北市\n經理\n12345678\n一\n二\n三\n四\n月結\n九折");
    EXPECT_FALSE(clerk.isShown("lblindex"));
    // The dash is only for display; the file holds the bare digits.
    EXPECT_EQ(clerk.text("txtHo43"), "0912-345678");
    clerk.expectNothingClipped();
    clerk.alt('S');
    clerk.acknowledge(texts::cardSaved);

    EXPECT_EQ(place(), "許功蓋 1/1");
    EXPECT_EQ(rowsOf(onDisk().cards, card::layout().fields),
              QStringList({"許功蓋|阿蓋|輪胎|廠商|0912345678|0227001111|0227002222|0227003333|0227004444|"
                           "大同輪胎行|台北市|經理|12345678|一|二|三|四|2026.12.26|2026.12.26|月結\n九折"}));
}

TEST_F(CardPage, OnlyASavedEditChangesTheCardAndItsUpdateDate)
{
    startWithCards();
    // Alt+V goes to the last card, ANN, the only one whose nickname and update date may differ at
    // the end.
    clerk.alt('V');
    clerk.alt('Z');
    clerk.type("Annie");
    clerk.alt('S');
    clerk.acknowledge(texts::cardSaved);
    clerk.alt('C');
    clerk.acknowledge(texts::atLastCard);

    clerk.alt('A');
    clerk.type("new\n\n");
    // The new card already counts while it is being typed. Cancelling drops it and shows the first
    // card, not the one that was shown before.
    EXPECT_EQ(place(), "NEW 4/4");
    clerk.alt('X');
    clerk.answer(texts::abandonCard, Answer::Yes);
    EXPECT_EQ(place(), "MAY 1/3");
    clerk.alt('D');
    clerk.acknowledge(texts::atFirstCard);

    EXPECT_EQ(
        rowsOf(onDisk().cards, {card::nickname, card::created, card::updated}),
        QStringList({"|2020.01.02|2021.03.04", "|2020.01.02|2021.03.04", "Annie|2020.01.02|2026.12.26"}));
}

TEST_F(CardPage, AMarkedCardIsSortedAndHoldsItsNameUntilThePack)
{
    startWithCards();
    turnMark(clerk, "H 刪除");
    clerk.click("cmd_n2");
    // Sorted by trade: Glass, Paint, Tyres. The marked MAY keeps its place among them, and ZOE is
    // still record 2.
    EXPECT_EQ(names(), QStringList({"ZOE", "ANN", "MAY"}));
    EXPECT_EQ(place(), "ZOE 2/3");
    clerk.alt('A');
    clerk.type("may\n\n");
    // The refusal also leads to the card that holds the name, which is why the deleted label
    // appears and the recall below works on MAY.
    clerk.acknowledge(texts::nameExists);
    EXPECT_TRUE(clerk.isShown("lblDel"));
    turnMark(clerk, "H 救回");

    clerk.click("cmd_n3");
    // Sorted by address, so Alt+V now ends at ZOE, and ZOE is the card that the pack removes.
    EXPECT_EQ(names(), QStringList({"MAY", "ANN", "ZOE"}));
    clerk.alt('V');
    turnMark(clerk, "H 刪除");
    clerk.click("cmd_n1");
    clerk.acknowledge(texts::cardsPacked);
    // ANN comes first by name but is record 2 of the file.
    EXPECT_EQ(place(), "ANN 2/2");
    EXPECT_EQ(rowsOf(onDisk().cards, {card::name}), QStringList({"MAY", "ANN"}));
}

TEST_F(CardPage, EachKindOfSearchLooksInItsOwnField)
{
    startWithCards();
    clerk.alt('J');
    EXPECT_TRUE(clerk.isInputMethodOn());
    clerk.expectNothingClipped();
    clerk.press(Qt::Key_Escape);

    // The key may stand anywhere in the field and in any case: "nn" finds ANN.
    search(0, "nn");
    EXPECT_EQ(place(), "ANN 3/3");
    search(1, "glass");
    EXPECT_EQ(place(), "ZOE 2/3");
    // No card has "main" in this field, and a failed search leaves the shown card alone.
    search(2, "main");
    clerk.acknowledge(texts::cardNotFound);
    EXPECT_EQ(place(), "ZOE 2/3");
    search(3, "main");
    // Two addresses match, so the hits are listed and Enter takes the first.
    EXPECT_EQ(clerk.rows("Grid1", {1, 7}), QStringList({"MAY|0911000111", "ZOE|0922000222"}));
    clerk.type("\n");
    EXPECT_EQ(place(), "MAY 1/3");
    search(4, "000333");
    EXPECT_EQ(place(), "ANN 3/3");
}

TEST_F(CardPage, TheGridChangesCardsWithoutAddingOrDatingThem)
{
    startWithCards();
    clerk.alt('N');
    clerk.expectNothingClipped();
    clerk.click("cmdbb");
    EXPECT_FALSE(clerk.isEnabled("cmdbb"));
    // Row 2 is MAY, the last one once cmdbb has sorted by trade. Down must not append a row there,
    // so the number still goes to MAY.
    clerk.clickCell("Grid1", 2, 7);
    clerk.press(Qt::Key_Down);
    clerk.type("0227001234");
    // A click in column 0 marks the card, which the star in the stored row shows. The update date
    // stays, as the grid does not set it.
    clerk.clickCell("Grid1", 2, 0);
    clerk.alt('X');

    EXPECT_EQ(names(), QStringList({"ZOE", "ANN", "MAY"}));
    EXPECT_EQ(clerk.text("txtHo53"), "02-27001234");
    EXPECT_TRUE(clerk.isShown("lblDel"));
    EXPECT_EQ(rowsOf(onDisk().cards, {card::phone1, card::updated}),
              QStringList({"*0227001234|2021.03.04", "|2021.03.04", "|2021.03.04"}));
}

// " 陳先生" would stand beside 陳先生 and never be found by the name that the clerk types.
TEST_F(CardPage, ANameNeverBeginsWithABlankOnThePageOrInTheGrid)
{
    startWithCards();
    clerk.alt('A');
    clerk.type(" lin\n\n");
    EXPECT_EQ(clerk.text("txtHona"), "LIN");
    clerk.click("txtHona");
    clerk.paste(" 陳先生");
    clerk.alt('S');
    clerk.acknowledge(texts::cardSaved);

    clerk.alt('N');
    clerk.clickCell("Grid1", 1, 1);
    // Pasting passes by the checks on single keys, so it is tried in both places. The tab and the
    // blank in front go, the blank inside stays.
    clerk.paste("\t 林 小姐");
    // Going to another cell completes the edit before the grid is closed.
    clerk.clickCell("Grid1", 0, 1);
    clerk.alt('X');
    EXPECT_EQ(rowsOf(onDisk().cards, {card::name}), QStringList({"MAY", "林 小姐", "ANN", "陳先生"}));
}

} // namespace
