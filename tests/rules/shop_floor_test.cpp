/*
 * Checks an order's way through the shop: checking a vehicle in, archiving a settled order,
 * deleting an empty one, and renaming a plate across the tables that hold it. The rules act
 * largely on current records, so the tests place those with addRecord(), first(), last() or goTo()
 * before a call and check where they stand afterwards. Success is compared in the stored books,
 * and refusals and disk failures by comparing whole files with a copy taken before.
 */
#include "rules/shop_floor.h"

#include "rules/account.h"
#include "rules/plate_change.h"
#include "store/error.h"
#include "support/books.h"
#include "tables/charge.h"
#include "tables/journal.h"

using namespace rules;
using namespace support;
using namespace tables;

namespace {

// Relies on a newly added order being the current one, since archiveOrder() and deleteOrder() are
// given no record to work on.
class ShopFloor : public BooksTest
{
protected:
    void addSettled(const QString &mark, const QString &received, const QString &owed)
    {
        // Gives AB-12 an order of 1000 that is ready to archive; the caller chooses how it was
        // settled. The total owed of 7777 matches no expected figure, so it would show up if it
        // were billed in place of the owed amount.
        addRecord(tables.openOrders, {{order::plate, "AB-12"},
                                      {order::owner, "許功蓋"},
                                      {order::companyCode, "T01"},
                                      {order::checkedIn, "2026.12.01"},
                                      {order::remarks, "下次換胎"},
                                      {order::line(24).name, "機油"},
                                      {order::line(24).factor, "0.85"},
                                      {order::total, "1000"},
                                      {open_order::taxAdded.beforeTax, "1000"},
                                      {open_order::totalOwed, "7777"},
                                      {order::settlementMark, mark},
                                      {order::payDate, "2026.12.05"},
                                      {order::payMethod, " 現金 "},
                                      {order::invoice, " XY123"},
                                      {order::received, received},
                                      {order::owed, owed}});
    }
};

TEST_F(ShopFloor, CheckInCopiesTheVehicleAndItsAccount)
{
    addRecord(tables.vehicles, {{vehicle::plate, "AB-12"},
                                {vehicle::make, "裕隆"},
                                {vehicle::model, "N16"},
                                {vehicle::year, "2004"},
                                {vehicle::engineSize, "1600"},
                                {vehicle::owner, "許功蓋"},
                                {vehicle::companyCode, "T01"}});
    addRecord(tables.vehicles, {{vehicle::plate, "ZZ-9"}});
    // The account joins a bill found by company code with a payment found by plate: 1 bill and 900
    // - 1000 = -100. The new order has no charge of its own yet, so its total owed is -100 as
    // well.
    addRecord(tables.charges,
              {{charge::plate, "CD-34"}, {charge::companyCode, "T01"}, {charge::owed, "900"}});
    addRecord(tables.charges, {{charge::plate, "AB-12"}, {charge::payment, "1000"}});

    ASSERT_EQ(checkIn(tables, "AB-12", clock.today()), CheckIn::Done);

    EXPECT_EQ(rowsOf(onDisk().openOrders,
                     {order::plate, order::make, open_order::model, open_order::year, order::engineSize,
                      order::owner, order::companyCode, order::checkedIn, open_order::previousBills,
                      open_order::previousDebt, open_order::totalOwed}),
              QStringList{"AB-12|裕隆|N16|2004|1600|許功蓋|T01|2026.12.26|1|-100|-100"});
    // ZZ-9 was added last, so check-in itself must have moved to the vehicle that it was asked
    // for.
    EXPECT_EQ(tables.vehicles[vehicle::plate], "AB-12");
    EXPECT_EQ(tables.charges.order(), charge::byCompanyAndPlate);
}

TEST_F(ShopFloor, CheckInLeavesTheRecordsThatItsOutcomeIsAbout)
{
    for (const char *plate : {"AB-12", "CD-34", "EF-56"})
        addRecord(tables.vehicles, {{vehicle::plate, plate}});
    // The new order has a blank company code and sorts before the one with Z, so going to the last
    // record would not find it.
    tables.openOrders.setOrder(open_order::byCompany);
    addRecord(tables.openOrders, {{order::plate, "EF-56"}, {order::companyCode, "Z"}});
    const auto shown = [this] { return tables.vehicles[vehicle::plate] + tables.openOrders[order::plate]; };

    EXPECT_EQ(checkIn(tables, "AB-12", clock.today()), CheckIn::Done);
    EXPECT_EQ(shown(), "AB-12AB-12") << "though it is not the last in company order";
    tables.openOrders.last();
    const auto before = fileContents();
    // CD-3 is the beginning of the registered CD-34 and must not match it. Both tables stay where
    // they were.
    EXPECT_EQ(checkIn(tables, "CD-3", clock.today()), CheckIn::NotRegistered);
    EXPECT_EQ(shown(), "AB-12EF-56");
    // The refusal leads to the order already in the shop, moving from EF-56 to AB-12.
    EXPECT_EQ(checkIn(tables, "AB-12", clock.today()), CheckIn::AlreadyInShop);
    EXPECT_EQ(shown(), "AB-12AB-12");

    disk.failWrites();
    EXPECT_THROW((void)checkIn(tables, "CD-34", clock.today()), store::Error);
    // After a failed write neither table may stay on the vehicle or order that was being added.
    EXPECT_EQ(shown(), "AB-12AB-12");
    EXPECT_EQ(fileContents(), before);
}

TEST_F(ShopFloor, ArchivingBooksWhatWasReceivedAndBillsTheRest)
{
    addRecord(tables.openOrders, {{order::plate, "STAYS-1"}});
    addRecord(tables.openOrders, {{order::plate, "STAYS-2"}});
    // Paid in full: a journal line and no bill. The second order receives nothing and gets a bill
    // of 850 but no journal line. The third takes 1200 for 1000 and gets both, its bill being a
    // credit of -200.
    addSettled("+", "1000", "0");
    ASSERT_EQ(archiveOrder(tables, clock.today()), Archiving::Done);
    addSettled("-", "0", "850");
    // The change has not been stored, and archiving must still take it in. At 85 percent, 1000
    // becomes 850 and the archive shows a discount of 150.
    tables.openOrders.set(order::discountPercent, 85); // still pending
    ASSERT_EQ(archiveOrder(tables, clock.today()), Archiving::Done);
    addSettled("-", "1200", "-200");
    ASSERT_EQ(archiveOrder(tables, clock.today()), Archiving::Done);

    // With the archived order gone, the open orders stand on the last one that remains.
    EXPECT_EQ(tables.openOrders[order::plate], "STAYS-2");
    const TableSet &books = onDisk();
    EXPECT_EQ(rowsOf(books.openOrders, {order::plate}), QStringList({"STAYS-1", "STAYS-2"}));
    EXPECT_EQ(rowsOf(books.archivedOrders,
                     {order::settlementMark, order::owed, archived_order::discountAmount,
                      archived_order::archived, order::line(24).name, order::line(24).factor}),
              QStringList({"+|||2026.12.26|機油|0.85", "-|850|150|2026.12.26|機油|0.85",
                           "-|-200||2026.12.26|機油|0.85"}));

    // The line is dated by the check-in, 12.01; the day of payment appears in the text and the day
    // of archiving in its own column.
    const QString line =
        R"(2026.12.01|B001|工廠現入|%1||2026.12.26|現場.買單.車號AB-12   日期2026.12.05發票XY123\ \現金)";
    EXPECT_EQ(rowsOf(books.journal, journal::layout().fields), QStringList({line.arg(1000), line.arg(1200)}));

    // The invoice column keeps the leading blank as typed, while the payment method in the note is
    // trimmed.
    const QString bill =
        R"(AB-12|T01|許功蓋|2026.12.01|2026.12.26|1000|%1||| XY123|現場.買單.日期2026.12.05\ \現金)";
    EXPECT_EQ(rowsOf(books.charges, {charge::plate, charge::companyCode, charge::owner, charge::date,
                                     charge::entered, charge::total, charge::owed, charge::payment,
                                     charge::paymentAllowance, charge::invoice, charge::note}),
              QStringList({bill.arg(850), bill.arg(-200)}));
}

TEST_F(ShopFloor, ARefusedOrFailedArchivingChangesNothing)
{
    EXPECT_EQ(archiveOrder(tables, clock.today()), Archiving::NoOrder);
    // A settlement mark without a pay date, or a date without a mark, does not count as settled.
    for (const Cell &half : {Cell{order::settlementMark, "+"}, Cell{order::payDate, "2026.12.26"}}) {
        addRecord(tables.openOrders, {half});
        EXPECT_EQ(archiveOrder(tables, clock.today()), Archiving::NotSettled);
    }

    // Both 400 received and 600 owed, so the archiving has to write to all four files and each can
    // be made to fail.
    addSettled("-", "400", "600");
    const auto before = fileContents();
    for (const char *file : {"carwk2.dbf", "day_amt.dbf", "carwkwk.dbf", "wkwk.dbf"}) {
        disk.failNextWriteTo(file);
        EXPECT_THROW((void)archiveOrder(tables, clock.today()), store::Error) << file;
        EXPECT_EQ(fileContents(), before) << file;
    }

    ASSERT_EQ(archiveOrder(tables, clock.today()), Archiving::Done);
    // One line after four failed attempts shows that none of them left anything pending to be
    // written with the success.
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::income}), QStringList{"400"});
    EXPECT_EQ(rowsOf(onDisk().archivedOrders, {order::plate}), QStringList{"AB-12"});
}

TEST_F(ShopFloor, OnlyAnOrderWithNothingWrittenIsDeleted)
{
    EXPECT_EQ(deleteOrder(tables), Deletion::NoOrder);
    // Neither figures without a name nor the lines of sheet 2 are looked at.
    addRecord(tables.openOrders, {{order::odometer, "5000"},
                                  {order::line(1).price, "100"},
                                  {order::line(1).name, " 機油"},
                                  {order::line(5).subtotal, "300"},
                                  {order::line(24).name, "機油"}});
    const Cell entries[] = {{order::settlementMark, "-"},
                            {order::received, "1"},
                            {order::line(1).name, "機油"},
                            {order::line(12).name, "機油"},
                            {order::remarks, "最後"}};
    for (const Cell &entry : entries) {
        addRecord(tables.openOrders, {entry});
        EXPECT_EQ(deleteOrder(tables), Deletion::WrittenOn) << entry.field.name.toString().toStdString();
    }

    tables.openOrders.first();
    disk.failNextWriteTo("wkwk.dbf");
    EXPECT_THROW((void)deleteOrder(tables), store::Error);
    // Deletion must take its mark back when the write fails, or a later store could carry it to
    // disk.
    EXPECT_FALSE(tables.openOrders.current().isMarked());
    EXPECT_EQ(deleteOrder(tables), Deletion::Done);
    EXPECT_EQ(tables.openOrders[order::remarks], "最後");
    EXPECT_EQ(onDisk().openOrders.count(), 5);
}

// AB-12 is the beginning of AB-123, so matching by prefix would rename the wrong car's rows. Each
// plate has two archived orders and two charges, which shows up a rename that stops after the
// first.
class Plates : public BooksTest
{
protected:
    Plates()
    {
        tables.vehicles.setOrder(vehicle::byPlate);
        for (const char *plate : {"AB-123", "AB-12"}) {
            addRecord(tables.vehicles, {{vehicle::plate, plate}});
            for (int twice = 0; twice < 2; ++twice) {
                addRecord(tables.archivedOrders, {{order::plate, plate}, {order::taxMarker, "營稅"}});
                addRecord(tables.charges, {{charge::plate, plate}, {charge::note, plate}});
            }
        }
    }
};

TEST_F(Plates, HistoryAndDebtFollowTheVehicle)
{
    // ZZ-99 in the shop must not block the new plate ZZ-9, which is merely its beginning.
    addRecord(tables.openOrders, {{order::plate, "ZZ-99"}});
    ASSERT_EQ(changePlate(tables, "AB-12", "ZZ-9"), PlateChange::Done);

    EXPECT_EQ(tables.vehicles[vehicle::plate], "ZZ-9");
    const TableSet &books = onDisk();
    EXPECT_EQ(rowsOf(books.vehicles, {vehicle::plate, vehicle::previousPlate}),
              QStringList({"AB-123|", "ZZ-9|AB-12"}));
    EXPECT_EQ(rowsOf(books.archivedOrders, {order::plate, order::taxMarker}),
              QStringList({"AB-123|營稅", "AB-123|營稅", "ZZ-9|營稅", "ZZ-9|營稅"}));
    // The plate column changes, but the note still reads AB-12: text that happens to hold the old
    // plate is left as written.
    EXPECT_EQ(rowsOf(books.charges, {charge::plate, charge::note}),
              QStringList({"AB-123|AB-123", "AB-123|AB-123", "ZZ-9|AB-12", "ZZ-9|AB-12"}));
}

TEST_F(Plates, RenamesThePlatesRecordsWhateverAScreenHasSelected)
{
    {
        // Both selections hide the rows to be renamed. The change must reach them and leave the
        // screen within its own selection.
        const store::Selection otherOrders(tables.archivedOrders, hasPlate("AB-123"));
        const store::Selection otherCharges(tables.charges, hasPlate("AB-123"));
        ASSERT_EQ(changePlate(tables, "AB-12", "ZZ-9"), PlateChange::Done);
        EXPECT_EQ(tables.archivedOrders[order::plate], "AB-123");
    }
    const TableSet &books = onDisk();
    EXPECT_EQ(rowsOf(books.archivedOrders, {order::plate}),
              QStringList({"AB-123", "AB-123", "ZZ-9", "ZZ-9"}));
    EXPECT_EQ(rowsOf(books.charges, {charge::plate}), QStringList({"AB-123", "AB-123", "ZZ-9", "ZZ-9"}));
}

TEST_F(Plates, ARefusedOrFailedChangeChangesNothing)
{
    addRecord(tables.openOrders, {{order::plate, "AB-123"}});
    // A vehicle still in the shop, deleted and packed, has left its plate free in the register only.
    addRecord(tables.openOrders, {{order::plate, "GONE-1"}});
    // Marks AB-123 in the register. A marked vehicle still holds its plate, so taking that plate
    // is a Duplicate below.
    tables.vehicles.goTo(1);
    tables.vehicles.setMarked(true);
    tables.vehicles.goTo(2);
    const auto before = fileContents();

    // AB-12 is taken as well, but the vehicle being in the shop is reported first. In the next
    // call AB-123 is both registered and in the shop, and Duplicate comes before NewInShop.
    EXPECT_EQ(changePlate(tables, "AB-123", "AB-12"), PlateChange::InShop);
    EXPECT_EQ(changePlate(tables, "AB-12", "AB-123"), PlateChange::Duplicate);
    EXPECT_EQ(changePlate(tables, "AB-12", "AB-12"), PlateChange::Duplicate);
    EXPECT_EQ(changePlate(tables, "", "ZZ-9"), PlateChange::NotRegistered);
    EXPECT_EQ(changePlate(tables, "AB-12", "GONE-1"), PlateChange::NewInShop);
    // A failure in the charges must also undo the new plate in the vehicles and the archived
    // orders.
    disk.failNextWriteTo("carwkwk.dbf");
    EXPECT_THROW((void)changePlate(tables, "AB-12", "ZZ-9"), store::Error);

    EXPECT_EQ(fileContents(), before);
    EXPECT_EQ(tables.vehicles[vehicle::plate], "AB-12");
}

} // namespace
