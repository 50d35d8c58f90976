/*
 * Opens the accounting screens from their launchers on empty books, so that no screen may count on
 * a first record. One test follows each launcher to its window and back; the other leaves a day of
 * each period blank and expects a refusal.
 */
#include "accounting/accounting_test.h"
#include "accounting/texts.h"

namespace {

using Launchers = AccountingTest;

TEST_F(Launchers, EachOpensItsScreenOnEmptyBooks)
{
    startUnlocked();
    const std::vector<std::pair<QString, QString>> screens{
        {"cmd_c5", "inp_ac"},  {"cmd_c7", "del_a"},     {"cmd_c6", "inp_ap"}, {"cmd_c13", "inp_ap_x"},
        {"cmd_c1", "amtfm"},   {"cmd_c10", "amt_sum"},  {"cmd_c8", "del_b"},  {"cmd_c16", "amt_p"},
        {"cmd_c3", "input_c"}, {"cmd_c11", "input_cb"}, {"cmd_c2", "inp_nt"}, {"cmd_c4", "inp_pw"},
        {"cmd_c9", "inp_pw"},  {"cmd_c12", "j_a"}};
    for (const auto &[launcher, screen] : screens) {
        clerk.click(launcher);
        EXPECT_EQ(clerk.window(), screen);
        clerk.expectNothingClipped();
        clerk.alt('X');
        // This is an ASSERT because with a screen still open the next launchers would be clicked
        // in the wrong window.
        ASSERT_EQ(clerk.window(), "mainform");
    }
}

TEST_F(Launchers, EveryScreenOfAPeriodRefusesADayLeftBlank)
{
    startUnlocked();
    const std::vector<std::pair<QString, QString>> screens{
        {"cmd_c7", "txt_nt"},  {"cmd_c8", "txt_nt"},  {"cmd_c10", "txt_nt"}, {"cmd_c2", "txt_nt"},
        {"cmd_c16", "txt_ap"}, {"cmd_c11", "txt_ap"}, {"cmd_c6", "txt_ap"},  {"cmd_c13", "txt_ap"}};
    for (const auto &[launcher, stem] : screens) {
        for (const char *end : {"1", "2"}) {
            // The screen is opened anew for each box, since Alt+X closes it below. Stem and end
            // join to a name such as txt_nt1.
            clerk.click(launcher);
            clerk.fillIn(stem + end, "\b\n");
            clerk.acknowledge(accounting::texts::noDate);
            EXPECT_EQ(clerk.focus(), stem + end) << launcher.toStdString();
            // The way out leaves the box too, and is told the same; then it closes the screen all the same.
            clerk.alt('X');
            clerk.acknowledge(accounting::texts::noDate);
            ASSERT_EQ(clerk.window(), "mainform") << launcher.toStdString();
        }
    }
}

} // namespace
