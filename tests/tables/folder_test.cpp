#include "support/books.h"
#include "support/memory_disk.h"
#include "tables/charge.h"
#include "tables/journal.h"
#include "tables/lookup.h"
#include "tables/settings.h"

#include <thread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace tables;
using support::errorOf;
using support::Files;
using support::MemoryDisk;
using testing::HasSubstr;

namespace {

using DataFolder = support::BooksTest;

TEST_F(DataFolder, StartsWithSettingsCodesAndListsButNoCustomers)
{
    const TableSet &books = onDisk();
    EXPECT_EQ(fileContents().keys().filter(".dbf").size(), 25);
    EXPECT_EQ(support::rowsOf(books.settings, {setting::password, setting::taxRate, setting::printMode}),
              QStringList{"0000|0.05|1"});
    EXPECT_EQ(books.settings[setting::upperHint], setting::referenceUpperHint);
    EXPECT_EQ(books.settings[setting::lowerHint], setting::referenceLowerHint);

    const QStringList codes = support::rowsOf(books.journalCodes, {journal_code::code, journal_code::text});
    ASSERT_EQ(codes.size(), 36);
    EXPECT_TRUE(codes[23].startsWith("A024|") && codes[35].startsWith("B012|"));
    EXPECT_EQ(codes[24], "B001|工廠現入");
    for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key)
        EXPECT_GT(books.catalogue(key).count(), 1) << key;
    EXPECT_EQ(books.vehicles.count() + books.charges.count() + books.cards.count(), 0);
}

TEST_F(DataFolder, HasRoomForTheLargestOrder)
{
    const order::Line line = order::line(order::lineCount);
    const QString total = "-2399736002";
    for (store::Table *table : {&tables.openOrders, &tables.archivedOrders}) {
        EXPECT_NO_THROW(support::addRecord(*table, {{line.quantity, "999.9"},
                                                    {line.price, "99999"},
                                                    {line.factor, "0.99"},
                                                    {line.subtotal, "-99989000"},
                                                    {order::odometer, "99999999"},
                                                    {order::total, total}}));
    }
    EXPECT_NO_THROW(support::addRecord(tables.charges, {{charge::owed, total}, {charge::payment, total}}));
}

TEST_F(DataFolder, IsNotChangedByOpeningAndBrowsing)
{
    const Files before = fileContents();
    store::LocalDisk realDisk(folder.path());
    store::Database reopened(realDisk);
    store::Table &units = TableSet::open(reopened).units;
    units.setOrder(unit::byName);
    const store::Selection selection(units, store::contains({unit::name}, "公"));
    EXPECT_TRUE(units.next());
    reopened.storePendingRows();
    EXPECT_TRUE(fileContents() == before);
}

TEST_F(DataFolder, WithAFaultIsRefusedByNameAndLeftAlone)
{
    const std::pair<const char *, std::function<void(Files &)>> faults[] = {
        {"wk_f7.dbf", [](Files &files) { files.remove("wk_f7.dbf"); }},
        {"hol.fpt", [](Files &files) { files.remove("hol.fpt"); }},
        {"cardtb.dbf",
         [](Files &files) {
             files = {{"CARDTB.FPT", files["cardtb.fpt"]}};
         }},
        {"ntb_24", [](Files &files) { files["wkwk.dbf"].replace("NTB_24", "NTB_25"); }},
        {"item.dbf", [](Files &files) { files["item.dbf"].chop(2); }},
        {"PASS.DBF", [](Files &files) { files["PASS.DBF"] = files.value("pass.dbf"); }},
    };
    for (const auto &[named, spoil] : faults) {
        Files files = fileContents();
        spoil(files);
        MemoryDisk faulty(files);
        store::Database reopened(faulty);
        EXPECT_FALSE(TableSet::isAbsentFrom(reopened));
        EXPECT_THAT(errorOf([&] { TableSet::open(reopened); }), HasSubstr(named));
        EXPECT_TRUE(faulty.files() == files) << named;
    }
}

TEST_F(DataFolder, AdmitsOneCopyOfTheProgramAtATime)
{
    const auto start = [this] { store::LocalDisk(folder.path()).claim(); };
    {
        store::LocalDisk first(folder.path());
        first.claim();
        EXPECT_THAT(errorOf(start), HasSubstr("執行中"));
    }
    EXPECT_EQ(errorOf(start), "");
}

TEST_F(DataFolder, WaitsForAFileThatIsOutOfReachForAMoment)
{
    // Windows refuses to rename a file that is open, as in a virus scanner; elsewhere it has to be away.
    QFile held(folder.filePath("beb.dbf"));
#ifdef Q_OS_WIN
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    const auto letGo = [&] { held.close(); };
#else
    ASSERT_TRUE(held.rename(folder.filePath("away")));
    const auto letGo = [&] { held.rename(folder.filePath("beb.dbf")); };
#endif
    const std::jthread scanner([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        letGo();
    });
    EXPECT_EQ(errorOf([&] { disk.rename("beb.dbf", "beb.old"); }), "");
}

#ifdef Q_OS_UNIX
TEST_F(DataFolder, KeepsATablesPermissionsThroughAPackAndRefusesALink)
{
    const QString file = folder.filePath("beb.dbf");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    const auto permissions = QFile::permissions(file);
    tables.units.setMarked(true);
    tables.units.pack();
    EXPECT_EQ(QFile::permissions(file), permissions);

    ASSERT_TRUE(QFile::rename(file, file + ".real") && QFile::link(file + ".real", file));
    EXPECT_THAT(errorOf([&] { onDisk(); }), HasSubstr("beb.dbf：這是連結"));
}

TEST_F(DataFolder, ThatCannotBeWrittenIsRefused)
{
    const auto readable = QFile::ReadOwner | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("cardtb.dbf"), readable));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), readable | QFile::ExeOwner | QFile::ExeOther));
    // Permissions do not bind root.
    constexpr uid_t nobody = 65534;
    const uid_t user = geteuid();
    if (user == 0 && seteuid(nobody) != 0)
        GTEST_SKIP() << "cannot give up root's rights";

    EXPECT_THAT(errorOf([&] { store::LocalDisk(folder.path()).claim(); }), HasSubstr("無法寫入"));
    EXPECT_THAT(errorOf([&] { disk.load("cardtb.dbf"); }), HasSubstr("cardtb.dbf"));

    EXPECT_EQ(seteuid(user), 0);
    QFile::setPermissions(folder.path(), readable | QFile::WriteOwner | QFile::ExeOwner);
}
#endif

TEST(NewDataFolder, IsMadeWholeOrNotAtAll)
{
    for (int passes = 0; !testing::Test::HasFailure(); ++passes) {
        MemoryDisk disk;
        store::Database database(disk);
        disk.failAfter(passes);
        const bool succeeded = errorOf([&] { TableSet::create(database, "0000"); }).empty();
        for (int variant = 0; variant < 3; ++variant) {
            MemoryDisk restarted(disk.afterPowerCut(variant));
            store::Database reopened(restarted);
            if (succeeded || !restarted.files().isEmpty()) {
                EXPECT_EQ(TableSet::open(reopened).journalCodes.count(), 36) << passes;
            }
        }
        if (!disk.hasFailed())
            break;
    }
}

} // namespace
