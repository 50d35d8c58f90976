/*
 * Checks the folder of tables as a whole: what a new one holds, that it opens unchanged, and that
 * a damaged, claimed, replaced or unwritable one is refused with a telling message. Most tests use
 * the fixture's real folder and compare fileContents() before and after, so a refusal that still
 * wrote something fails too. Faults and power cuts are played on a MemoryDisk, whose files can be
 * spoiled or cut short at will.
 */
#include "support/books.h"
#include "support/memory_disk.h"
#include "tables/charge.h"
#include "tables/journal.h"
#include "tables/lookup.h"
#include "tables/settings.h"
#include "tables/side_files.h"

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
    // Rows count from 0: A024 in row 23, B001 in row 24 and B012 in row 35 fit 24 A codes followed
    // by 12 B codes, 36 in all.
    EXPECT_TRUE(codes[23].startsWith("A024|") && codes[35].startsWith("B012|"));
    EXPECT_EQ(codes[24], "B001|工廠現入");
    for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key)
        EXPECT_GT(books.catalogue(key).count(), 1) << key;
    EXPECT_EQ(books.vehicles.count() + books.charges.count() + books.cards.count(), 0);
}

TEST_F(DataFolder, HasRoomForTheLargestOrder)
{
    const order::Line line = order::line(order::lineCount);
    // Quantity times price is 999.9 × 99999 = 99989000.1, and 24 times that is 2399736002.4, here
    // without its fraction. The amount is beyond a 32-bit integer, and the minus sign needs a
    // column of its own.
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
    // A second disk and database on the same folder, so the tables are opened afresh from the
    // files and not taken from the fixture's memory.
    store::LocalDisk realDisk(folder.path());
    store::Database reopened(realDisk);
    store::Table &units = TableSet::open(reopened).units;
    units.setOrder(unit::byName);
    const store::Selection selection(units, store::contains({unit::name}, "公"));
    EXPECT_TRUE(units.next());
    // Flushes whatever browsing may have marked as changed; without this a stray change could stay
    // in memory and escape the comparison below.
    reopened.storePendingRows();
    EXPECT_TRUE(fileContents() == before);
}

TEST_F(DataFolder, WithAFaultIsRefusedByNameAndLeftAlone)
{
    // Each entry pairs the text the error must contain with the damage that provokes it. HasSubstr
    // minds case, so the spelling of the names counts.
    const std::pair<const char *, std::function<void(Files &)>> faults[] = {
        {"wk_f7.dbf", [](Files &files) { files.remove("wk_f7.dbf"); }},
        {"hol.fpt", [](Files &files) { files.remove("hol.fpt"); }},
        {"cardtb.dbf",
         [](Files &files) {
             // Leaves a lone memo file, its name in capitals. Even this remnant must not count as
             // an absent set of tables, or a new one might be made over it.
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
        // A damaged folder is still a present one; only opening it fails.
        EXPECT_FALSE(TableSet::isAbsentFrom(reopened));
        EXPECT_THAT(errorOf([&] { TableSet::open(reopened); }), HasSubstr(named));
        EXPECT_TRUE(faulty.files() == files) << named;
    }
}

TEST_F(DataFolder, AdmitsOneCopyOfTheProgramAtATime)
{
    // The temporary disk dies at the end of the statement, so a claim that succeeds is given up at
    // once.
    const auto start = [this] { store::LocalDisk(folder.path()).claim(); };
    {
        // The inner scope ends the first claim, after which the same start must succeed.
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
    // Declared after the file and letGo, so the thread is joined before either is destroyed. The
    // rename below has to keep trying for about 60 ms until the file is back within reach.
    const std::jthread scanner([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        letGo();
    });
    EXPECT_EQ(errorOf([&] { disk.rename("beb.dbf", "beb.old"); }), "");
}

TEST_F(DataFolder, RestoredUnderTheRunningProgramIsNotWritten)
{
    support::addRecord(tables.journal, {{journal::code, "B001"}, {journal::income, "500"}});
    const Files books = fileContents();
    // The backup comes back as new files, in a folder of its own where the system lets one be renamed.
    const QString away = folder.path() + ".away";
#ifdef Q_OS_WIN
    ASSERT_TRUE(QDir().mkdir(away));
    for (const QString &name : books.keys())
        ASSERT_TRUE(QFile::rename(folder.filePath(name), away + "/" + name));
#else
    ASSERT_TRUE(QDir().rename(folder.path(), away));
    ASSERT_TRUE(QDir().mkdir(folder.path()));
#endif
    // The copies have the same names and bytes as the originals, so comparing contents could not
    // reveal the exchange; only the files themselves are different.
    for (const QString &name : books.keys())
        ASSERT_TRUE(QFile::copy(away + "/" + name, folder.filePath(name)));

    // An appended row, a pack and a row with a memo, since each may reach the disk in its own way
    // and all must be refused.
    const std::function<void()> writes[] = {
        [this] {
            support::addRecord(tables.journal, {{journal::code, "B001"}, {journal::income, "70"}});
        },
        [this] {
            tables.units.setMarked(true);
            tables.units.pack();
        },
        [this] {
            support::addRecord(tables.cards, {{card::memo, "long"}});
        },
    };
    for (const auto &write : writes) {
        EXPECT_THAT(errorOf(write), HasSubstr("重新啟動"));
        EXPECT_TRUE(fileContents() == books);
    }
    // The originals must be untouched as well: a write through a file still open from before the
    // move would land here and not in the restored folder.
    QDir folderAway(away);
    for (const QString &name : books.keys()) {
        QFile file(folderAway.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == books[name]) << name.toStdString();
    }
    // This folder lies beside the fixture's own, not inside it, so it is removed here.
    folderAway.removeRecursively();
}

#ifdef Q_OS_UNIX
TEST_F(DataFolder, KeepsATablesPermissionsThroughAPackAndRefusesALink)
{
    const QString file = folder.filePath("beb.dbf");
    // Run as root, a table that may only be read is written all the same.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const QFile::Permissions permissions : {QFile::ReadOwner | QFile::WriteOwner, readOnly}) {
        // Anyone but root would be refused the write, so the read-only round is for root alone.
        if (permissions == readOnly && geteuid() != 0)
            continue;
        ASSERT_TRUE(QFile::setPermissions(file, permissions));
        tables.units.setMarked(true);
        tables.units.pack();
        // Qt also reports the current user's rights, which were not part of what was set; they are
        // masked out before comparing.
        EXPECT_EQ(QFileInfo(file).permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser),
                  permissions);
    }

    // The rename must come first, as it frees the name that the link then takes.
    ASSERT_TRUE(QFile::rename(file, file + ".real") && QFile::link(file + ".real", file));
    EXPECT_THAT(errorOf([&] { onDisk(); }), HasSubstr("beb.dbf：這是連結"));
}

TEST_F(DataFolder, ThatCannotBeWrittenIsRefused)
{
    // Others need reading here, and entering on the folder below, because the test may go on as a
    // user who does not own the files.
    const auto readable = QFile::ReadOwner | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("cardtb.dbf"), readable));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), readable | QFile::ExeOwner | QFile::ExeOther));
    // Permissions do not bind root.
    constexpr uid_t nobody = 65534;
    const uid_t user = geteuid();
    if (user == 0 && seteuid(nobody) != 0)
        GTEST_SKIP() << "cannot give up root's rights";

    EXPECT_THAT(errorOf([&] { store::LocalDisk(folder.path()).claim(); }), HasSubstr("無法寫入"));
    // The table can be read but not written, and loading it is already refused, before any work
    // could be lost.
    EXPECT_THAT(errorOf([&] { disk.load("cardtb.dbf"); }), HasSubstr("cardtb.dbf"));

    // Only the effective user was changed, so root can return to it; for an ordinary user this
    // changes nothing. It precedes the next line, which needs the owner's rights to make the
    // folder writable again for its removal.
    EXPECT_EQ(seteuid(user), 0);
    QFile::setPermissions(folder.path(), readable | QFile::WriteOwner | QFile::ExeOwner);
}
#endif

TEST(NewDataFolder, IsMadeWholeOrNotAtAll)
{
    // Each round lets creation get further before the disk fails, so the break is tried at every
    // step in turn. The loop ends with the first round in which no failure occurred, or as soon as
    // an expectation fails.
    for (int passes = 0; !testing::Test::HasFailure(); ++passes) {
        MemoryDisk disk;
        store::Database database(disk);
        disk.failAfter(passes);
        const bool succeeded = errorOf([&] { TableSet::create(database, "0000"); }).empty();
        for (int variant = 0; variant < 3; ++variant) {
            MemoryDisk restarted(disk.afterPowerCut(variant));
            store::Database reopened(restarted);
            // After a failed creation an empty disk is fine, but if any file survived, the whole
            // set must open. After a reported success not even an empty disk is excused.
            if (succeeded || !restarted.files().isEmpty()) {
                EXPECT_EQ(TableSet::open(reopened).journalCodes.count(), 36) << passes;
            }
        }
        if (!disk.hasFailed())
            break;
    }
}

} // namespace
