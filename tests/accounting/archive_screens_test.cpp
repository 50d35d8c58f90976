/*
 * Drives the screens for archived orders (the grid, the turnover, the purge and the history
 * prints) and the print of charges, as a clerk would with keys and clicks. SetUp() archives five
 * orders whose dates lie on or just beside the limits of the periods under test. Each has a letter
 * in its remarks, so a short string such as "acd" tells which orders are left and in what order.
 */
#include "accounting/accounting_test.h"
#include "accounting/texts.h"
#include "tables/charge.h"

using namespace support;
using namespace tables;
namespace texts = accounting::texts;

namespace {

class ArchiveScreens : public AccountingTest
{
protected:
    void SetUp() override
    {
        // The amounts agree with each other: 10000 - 1000 discount - 200 allowance - 3000 received
        // = 5800 owed.
        addOrder("a", "AB-1", "2026.12.26", "2026.12.26",
                 {{order::settlementMark, "-"},
                  {order::total, "10000"},
                  {archived_order::discountAmount, "1000"},
                  {order::allowance, "200"},
                  {order::received, "3000"},
                  {order::owed, "5800"}});
        addOrder("b", "AB-1", "2025.12.26", "2026.12.20", {{order::total, "7"}});
        addOrder("c", "AB-12", "2026.11.27", "2026.11.28",
                 {{order::settlementMark, "+"}, {order::total, "500"}, {order::received, "500"}});
        addOrder("d", "AB-1", "2025.12.25", "2026.12.21", {});
        addOrder("e", "ZZ-9", "2026.11.26", "2026.12.01", {{order::total, "90"}});
        startUnlocked();
    }

    void addOrder(const QString &letter, const QString &plate, const QString &checkedIn,
                  const QString &archived, std::vector<Cell> cells)
    {
        cells.insert(cells.end(), {{order::remarks, letter},
                                   {order::plate, plate},
                                   {order::checkedIn, checkedIn},
                                   {archived_order::archived, archived}});
        addRecord(tables.archivedOrders, cells);
    }

    // The letters in stored order; an asterisk stands before a record that is marked for deletion
    // but not packed yet.
    QString stored() { return rowsOf(onDisk().archivedOrders, {order::remarks}).join(""); }
    QString extracted()
    {
        // The extract has the fields of the archive, so the archive's layout opens it once the
        // name is exchanged.
        store::Layout layout = archived_order::layout();
        layout.name = archived_order::extractName;
        return rowsOf(onDisk().database.open(layout), {order::remarks}).join("");
    }
};

TEST_F(ArchiveScreens, TheGridOnlyMarksAndPacks)
{
    clerk.click("cmd_c5");
    clerk.expectNothingClipped();
    // By check-in: d and b in December 2025, then e, c and a.
    EXPECT_EQ(clerk.rows("Grid1", {17}).join(""), "dbeca");
    EXPECT_EQ(shown({"txt_ac2", "txt_ac1"}), "1|5");
    clerk.clickCell("Grid1", 0, 17);
    // Typing into the remarks of d must change nothing; stored() below still has its letter.
    clerk.type("x\n");

    clerk.click("cmddd");
    // Now by archive date: c on 11.28, e on 12.01, b on 12.20, d on 12.21, a on 12.26.
    EXPECT_EQ(clerk.rows("Grid1", {17}).join(""), "cebda");
    EXPECT_FALSE(clerk.isEnabled("cmddd"));
    clerk.clickCell("Grid1", 1, 0);
    clerk.alt('X');
    // Row 1 was e in this order. Leaving with Alt+X keeps the mark and the record.
    EXPECT_EQ(stored(), "abcd*e");

    clerk.click("cmd_c5");
    // The grid opens by check-in again, so row 1 is b this time. Packing removes b together with
    // e, marked earlier.
    clerk.clickCell("Grid1", 1, 0);
    clerk.alt('M');
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(stored(), "acd");
}

TEST_F(ArchiveScreens, TheTurnoverCoversThirtyDaysOfCheckIns)
{
    const QStringList figures{"txt_aa", "txt_ab", "txt_ba", "txt_bb", "txt_cb", "txt_bc", "txt_bd"};
    clerk.click("cmd_c2");
    EXPECT_EQ(shown(figures), "||||||");
    clerk.type("\n\n\n");
    clerk.expectNothingClipped();
    // Orders a and c: 10000 + 500 in total, 3000 + 500 received, and one order owing 5800. The
    // thirty days run from 11.27 to 12.26, so c is just inside. Order e came in on 11.26 and is
    // left out, although it was archived within the period.
    EXPECT_EQ(shown(figures), "2|10,500|1|5,800|3,500|200|1,000");

    clerk.fillIn("txt_nt2", "20260101\n");
    EXPECT_EQ(shown(figures), "||||||");
}

TEST_F(ArchiveScreens, APurgeGoesByCheckInAndClosingPurgesNothing)
{
    const auto before = fileContents();
    clerk.click("cmd_c7");
    // Eight digits fill a date box and lead on to the next. The second Enter closes the window
    // without purging.
    clerk.type("2025122620261126\n\n");
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(fileContents(), before);

    clerk.click("cmd_c7");
    clerk.type("2025122620261126\n");
    EXPECT_EQ(clerk.text("txt_aa"), "2");
    clerk.click("cmd_del");
    clerk.acknowledge(texts::purged);
    // Both limits belong to the period: b came in on its first day and e on its last, while d and
    // c lie one day outside. By archive date nothing would have been purged, as the earliest is
    // 2026.11.28.
    EXPECT_EQ(stored(), "acd");
}

TEST_F(ArchiveScreens, EachHistoryPrintPreviewsOneYearOfTheWholePlate)
{
    for (const auto &[launcher, report] : {std::pair{"cmd_c6", "print_bb_p2"}, {"cmd_c13", "print_bb"}}) {
        clerk.click(launcher);
        clerk.expectNothingClipped();
        // Small letters find the plate too.
        clerk.type("ab-1\n\n\n");
        EXPECT_EQ(clerk.text("txt_aa"), "2");
        // The year reaches back to b's check-in on 2025.12.26; d is one day too old, and c belongs
        // to AB-12, which merely begins alike. The extract is in order of check-in, not in stored
        // order.
        EXPECT_EQ(extracted(), "ba");
        clerk.type("\n");
        EXPECT_EQ(clerk.window(), report);
        clerk.press(Qt::Key_Escape);
        EXPECT_FALSE(clerk.isEnabled("cmd_p"));
        clerk.alt('X');
    }
}

TEST_F(ArchiveScreens, AHistorySearchThatFindsNothingStopsThePrint)
{
    clerk.click("cmd_c6");
    clerk.click("cmd_p");
    clerk.acknowledge(texts::noHistoryTaken);
    clerk.type("AB-12\n\n\n");
    // "AB" begins two of the plates but is none of them, so nothing is found.
    clerk.fillIn("txt_apnum", "AB\n\n\n");
    clerk.acknowledge(texts::noHistory);
    EXPECT_FALSE(clerk.isEnabled("cmd_p"));
    clerk.click("cmd_p");
    EXPECT_EQ(clerk.window(), "inp_ap") << "finding nothing has been told of";
    EXPECT_EQ(clerk.text("txt_aa"), "1");
    // The failed search leaves the earlier count and extract as they were.
    EXPECT_EQ(extracted(), "c");

    // One day after c's check-in, so the plate has a history but none in this period.
    clerk.fillIn("txt_apnum", "AB-12\n20261128");
    clerk.click("cmdntend");
    EXPECT_EQ(extracted(), "");
    clerk.acknowledge(texts::noHistoryInPeriod);
    EXPECT_EQ(clerk.window(), "mainform");
}

TEST_F(ArchiveScreens, TheChargePrintListsItsPeriodByCompanyAndPlate)
{
    for (const QStringList &bill : {QStringList{"K1", "B", "2026.12.26"},
                                    {"", "Z", "2026.11.26"},
                                    {"", "Y", "2026.11.25"},
                                    {"K1", "A", "2026.12.01"}})
        addRecord(tables.charges,
                  {{charge::companyCode, bill[0]}, {charge::plate, bill[1]}, {charge::date, bill[2]}});

    clerk.click("cmd_c11");
    clerk.expectNothingClipped();
    clerk.type("\n");
    clerk.click("Cmd_p"); // leaving the box enables it
    EXPECT_EQ(clerk.window(), "print_cb");
    QString plates;
    // Read through the program's own table and not from the disk, because the preview's selection
    // and order are in force there while it is open.
    for (int position = 0; position < tables.charges.size(); ++position)
        plates += tables.charges.at(position)[charge::plate];
    // The bill without a company comes first, then K1's by plate. Y, dated 11.25, is a day too
    // early.
    EXPECT_EQ(plates, "ZAB");
    clerk.press(Qt::Key_Escape);

    clerk.fillIn("txt_ap1", "20261227\n");
    clerk.acknowledge(texts::noChargesInPeriod);
    clerk.alt('X');
    // Closing has lifted the selection: all four bills are visible again.
    EXPECT_EQ(tables.charges.size(), 4);
}

} // namespace
