/*
 * Drives the settlement boxes of one order by keystrokes, and checks both what the window shows
 * and what reaches the disk. The fixture puts a single order of 1005 on the floor before the
 * window starts. Alt+Z then opens the boxes for settling, Alt+S saves them, and a mark that
 * contradicts the amounts is refused. Refusals are checked against a snapshot of the files,
 * successes by reading the tables back from disk.
 */
#include "shop_floor_test.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = shopfloor::texts;

namespace {

class SettlementPanel : public ShopFloorTest
{
protected:
    void SetUp() override
    {
        // The line holds only a name, a quantity and a price, so the 1005 due is worked out by the
        // window and not read from the record.
        addOrder("A", itemLines(1, "1005"));
        start(1);
    }
};

TEST_F(SettlementPanel, PayingTheRoundedAmountShownSettlesAndBarsFurtherItems)
{
    clerk.alt('Z');
    clerk.type("+\n\n\n50");
    // Half of 1005 is 502.5, shown as 503. Paying that 503 must leave nothing owed.
    EXPECT_EQ(clerk.text("txtInsm"), "503");
    clerk.type("\n\n503\n\n");
    clerk.acknowledge(texts::saved);
    EXPECT_EQ(
        rowsOf(onDisk().openOrders, {order::settlementMark, order::payDate, order::received, order::owed}),
        QStringList({"+|2026.12.26|503|"}));

    clerk.alt('A');
    clerk.acknowledge(texts::alreadySettled);
    EXPECT_FALSE(clerk.isEnabled("cmdSave_a"));
}

TEST_F(SettlementPanel, AMarkThatContradictsTheAmountIsTakenBackAndNothingIsSaved)
{
    const auto before = fileContents();
    clerk.alt('Z');
    // The received amount is not visited, is left by saving, or is not visited again after a discount.
    for (const auto &[keys, message] :
         {std::pair("+", texts::paidButOwing), std::pair("+\n\n\n\n\n\n900", texts::paidButOwing),
          std::pair("-\n\n\n\n\n\n1005", texts::onAccountButPaid), std::pair("-", texts::onAccountButPaid),
          std::pair("+\n\n\n9", texts::paidButOwing)}) {
        clerk.type(keys);
        clerk.alt('S');
        clerk.acknowledge(message);
        EXPECT_EQ(clerk.focus(), "txtInman");
        EXPECT_EQ(clerk.text("txtInman"), "");
    }
    clerk.type("x");
    clerk.acknowledge(texts::unknownMark);
    clerk.alt('S');
    clerk.acknowledge(texts::unknownMark);
    clerk.type("\n");
    clerk.answer(texts::abandon, Answer::Yes);
    EXPECT_EQ(shown({"txtInman", "txtDate_3", "txtIntt"}), "||");
    EXPECT_EQ(fileContents(), before);
}

TEST_F(SettlementPanel, APrepaymentIsSavedWithoutAMark)
{
    clerk.alt('Z');
    // An empty mark must be left by Enter, so the received amount is seven Enters away instead of
    // six. 1005 less 500 leaves 505 owed.
    clerk.type("\n\n\n\n\n\n\n500");
    save();
    EXPECT_EQ(rowsOf(onDisk().openOrders, {order::settlementMark, order::received, order::owed}),
              QStringList({"|500|505"}));
}

TEST_F(SettlementPanel, ThePayDateLiesBetweenCheckInAndToday)
{
    clerk.alt('Z');
    clerk.type("-");
    // The order was checked in on 2026.12.20 and today is 2026.12.26, so each date misses by one
    // day. The check-in day itself is accepted below.
    for (const char *date : {"20261219", "20261227"}) {
        clerk.type(date);
        clerk.acknowledge(texts::implausiblePayDate);
        EXPECT_EQ(clerk.text("txtDate_3"), "");
        clerk.press(Qt::Key_Up);
    }
    clerk.type("20261220");
    // No Enter was typed: the eighth digit completes the date and moves the focus on.
    EXPECT_EQ(clerk.focus(), "txtAb_33");
    EXPECT_EQ(clerk.text("txtDate_3"), "2026.12.20");
}

TEST_F(SettlementPanel, WhileBrowsingEnterRunsThroughTheBoxesAndProposesNoPayDate)
{
    clerk.click("txtInman");
    clerk.type("\n\n\n\n\n\n\n\n");
    EXPECT_EQ(clerk.focus(), "cmdA1");
    EXPECT_EQ(clerk.text("txtDate_3"), "");
}

} // namespace
