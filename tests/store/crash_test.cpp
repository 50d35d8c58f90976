/*
 * Interrupts a transaction over three tables at each file operation in turn, by failed writes,
 * power cuts or a full disk, and checks that only the complete old or the complete new state is
 * ever found again. Opening a database takes back what an unfinished commit left, so the tests
 * look at the files after such an opening. Crash supplies the two allowed states and the loops
 * over the points of failure. SecondMishap adds what can happen on top: a lost undo file, or one
 * that does not belong to the tables beside it.
 */
#include "sample.h"

#include <set>

namespace sample {
namespace {

constexpr int powerCutVariants = 16;

// Without the date of the last change, so that the tests may run over midnight.
Files undated(Files files)
{
    // The range gives references to the entries, so replacing bytes here changes the copy that is
    // returned. Bytes 1 to 3 of a dbf header hold the date.
    for (const auto &[file, contents] : files.asKeyValueRange()) {
        if (file.endsWith(".dbf"))
            contents.replace(1, 3, "ymd");
    }
    return files;
}

Files recovered(const Files &files)
{
    // Opening the database is what runs the recovery; the object itself is not used further.
    MemoryDisk disk(files);
    const store::Database database(disk);
    return undated(disk.files());
}

// Three open tables and one transaction that treats each of them differently, so that a failure
// can strike each kind of change.
struct Shop : Opened {
    using Opened::Opened;

    // Changes one table in place, lengthens another and packs a third, with long texts in all.
    bool transact()
    {
        return errorOf([this] {
                   // An error before or in commit() leaves the lambda and destroys the transaction
                   // uncommitted. errorOf turns it into text, and an empty text means success.
                   store::Transaction transaction(database);
                   table.set(amount, 50);
                   table.set(story, "changed");
                   table.store();
                   support::addRecord(journal, {{name, "new"}, {story, QString(100, u'碁')}});
                   orders.set(story, "stays");
                   orders.pack(store::equals(name, "A"));
                   transaction.commit();
               })
            .empty();
    }

    // Opened on the database of the base class, which is constructed before these members.
    store::Table &journal = database.open(layout("journal"));
    store::Table &orders = database.open(layout("orders"));
};

class Crash : public testing::Test
{
protected:
    // Runs the transaction once undisturbed to learn what the finished state looks like.
    Crash()
    {
        Shop shop(start);
        EXPECT_TRUE(shop.transact());
        after = undated(shop.disk.files());
    }

    // Fails the transaction at each of its file operations in turn.
    void atEveryOperation(int failures, const std::function<void(Shop &, bool succeeded)> &check)
    {
        // Starts afresh with one more operation let through each time, and ends with the first run
        // that meets no failure. The check sees that successful run too, so it must handle both
        // outcomes.
        for (int passes = 0; !HasFailure(); ++passes) {
            SCOPED_TRACE(testing::Message() << failures << " failures after " << passes << " operations");
            Shop shop(start);
            // Set only now, so that opening the tables is not counted.
            shop.disk.failAfter(passes, failures);
            const bool succeeded = shop.transact();
            // The disk works again before the check, which needs to read and write. hasFailed()
            // still tells afterwards whether this run was disturbed.
            shop.disk.repair();
            check(shop, succeeded);
            if (!shop.disk.hasFailed())
                return;
        }
    }

    // Fails the recovery likewise; `disk` may hold changes that were never synced.
    void expectRecoveryToSurviveCrashes(const MemoryDisk &crashed)
    {
        for (int passes = 0; !HasFailure(); ++passes) {
            // A new copy for each pass, so that one interrupted recovery does not build on
            // another.
            MemoryDisk disk = crashed;
            disk.failAfter(passes);
            errorOf([&] { store::Database{disk}; });
            for (int variant = 0; variant < 6; ++variant) {
                // Variants 0 and 1 come up in each pass, while the other four move on: 2 to 5 in
                // pass 0, 6 to 9 in pass 1. That covers many variants without running them all at
                // each point.
                const Files files = recovered(disk.afterPowerCut(variant + (variant < 2 ? 0 : passes * 4)));
                EXPECT_TRUE(files == before || files == after) << "recovery cut off after " << passes;
            }
            if (!disk.hasFailed())
                return;
        }
    }

    // The order of these members counts: `before` is made from `start`, and both are used by the
    // constructor body.
    const Files start = filesOf({"bills", "journal", "orders"});
    const Files before = undated(start);
    Files after;
};

TEST_F(Crash, APowerCutLeavesTheOldOrTheNewStateAndNeverUndoesASuccess)
{
    // A few failures in a row also stop the taking back at its various steps.
    for (const int failures : {1, 2, MemoryDisk::forGood}) {
        atEveryOperation(failures, [&](Shop &shop, bool succeeded) {
            for (int variant = 0; variant < powerCutVariants; ++variant) {
                const Files files = recovered(shop.disk.afterPowerCut(variant));
                // The new state is accepted even after a reported failure, but the old one only if
                // the commit did not claim success.
                EXPECT_TRUE(files == after || (files == before && !succeeded)) << "variant " << variant;
            }
        });
    }
}

TEST_F(Crash, RecoveryMayItselfBeCutOffAnywhere)
{
    std::set<QByteArrayList> seen;
    atEveryOperation(MemoryDisk::forGood, [&](Shop &shop, bool) {
        expectRecoveryToSurviveCrashes(shop.disk.afterKill());
        for (const int variant : {0, 2}) {
            // Many points of failure leave the same contents. Each is put through the costly inner
            // loop once.
            if (const Files files = shop.disk.afterPowerCut(variant); seen.insert(files.values()).second)
                expectRecoveryToSurviveCrashes(MemoryDisk(files));
        }
    });
}

TEST_F(Crash, TakingBackAFailedCommitMayBeCutOffAnywhere)
{
    // The failure comes as late as can be, when the undo file is already removed.
    int lastFatal = 0;
    // Counts the runs, and so equals the number of operations let through in the current one.
    // After the loop, lastFatal is the latest point where a single failure still makes the commit
    // fail.
    int operation = 0;
    atEveryOperation(1, [&](Shop &, bool succeeded) {
        lastFatal = succeeded ? lastFatal : operation;
        ++operation;
    });
    for (int passes = 0; passes < operation; ++passes) {
        Shop shop(start);
        shop.disk.failAfter(lastFatal);
        ASSERT_FALSE(shop.transact());
        // Counts anew from here, so that the failure now hits the second attempt on the same shop,
        // which has the failed commit behind it.
        shop.disk.failAfter(passes);
        shop.transact();
        for (int variant = 0; variant < powerCutVariants; ++variant) {
            const Files files = recovered(shop.disk.afterPowerCut(variant));
            ASSERT_TRUE(files == before || files == after) << passes << ", variant " << variant;
        }
    }
}

TEST_F(Crash, OneFailedOperationLeavesTheFilesAsTheyWere)
{
    atEveryOperation(1, [&](Shop &shop, bool succeeded) {
        if (succeeded)
            return;
        // Compared with the dates left in: after a single failure the files are back byte for
        // byte, without a new start.
        EXPECT_TRUE(shop.disk.files() == start);
        EXPECT_TRUE(recovered(shop.disk.afterPowerCut(0)) == before);
    });
}

TEST_F(Crash, WorkGoesOnWhenTheDriveIsBack)
{
    for (const int failures : {1, 3, MemoryDisk::forGood}) {
        atEveryOperation(failures, [&](Shop &shop, bool succeeded) {
            if (!succeeded) {
                // The tables in memory must show the old rows as well, or the second attempt would
                // build on changes that were taken back.
                for (const store::Table *table : {&shop.table, &shop.journal, &shop.orders})
                    EXPECT_EQ(rows(*table), firstRows);
                EXPECT_TRUE(shop.transact());
            }
            // Must be checked before D is added, since `after` knows nothing of that row.
            EXPECT_TRUE(recovered(shop.disk.afterPowerCut(0)) == after);
            support::addRecord(shop.orders, {{name, "D"}});
            // The pack removed A, and the row added afterwards must land behind the two that are
            // left.
            EXPECT_THAT(shop.rowsOnDisk("orders"), ElementsAre("C|1||stays", "B|3||b", "D|||"));
        });
    }
}

TEST_F(Crash, ADiskThatFillsUpAtAnyPointKeepsNothingOfTheAttempt)
{
    // Gives 16 bytes more each time, until the transaction fits and the loop ends.
    for (int freeBytes = 0;; freeBytes += 16) {
        Shop shop(start);
        shop.disk.limitSpace(freeBytes);
        if (shop.transact())
            break;
        ASSERT_TRUE(shop.disk.files() == start) << freeBytes << " bytes free";
    }
}

TEST_F(Crash, AStrayUndoFileDoesNotSpoilTheNextOne)
{
    for (int passes = 0; passes < 70; ++passes) {
        Shop shop(start);
        // Put there after the opening, which would otherwise deal with it. Its 5000 bytes may
        // reach past the end of what is written over them, and such a remainder must not be read
        // as part of the new undo file.
        shop.disk.create(store::undoFileName);
        shop.disk.write(store::undoFileName, 0, QByteArray(5000, 'x'));
        shop.disk.failAfter(passes);
        shop.transact();
        const Files files = recovered(shop.disk.files());
        ASSERT_TRUE(files == before || files == after) << passes;
    }
}

// The start is refused with these words, or else finds nothing to take back; it never costs a table.
class SecondMishap : public Crash
{
protected:
    // Opens a database on the files and returns the refusal, or an empty text. Tables and their
    // long texts must be untouched in both cases. After a refusal the other files must be too,
    // except the undo file.
    static std::string refusalOf(const Files &files)
    {
        MemoryDisk disk(files);
        const std::string error = errorOf([&] { store::Database{disk}; });
        for (const QString &name : files.keys()) {
            const bool isKept = name.endsWith(".dbf") || name.endsWith(".fpt")
                                || (!error.empty() && name != store::undoFileName);
            EXPECT_TRUE(!isKept || disk.files().value(name) == files[name]) << name.toStdString();
        }
        return error;
    }
};

TEST_F(SecondMishap, WithoutTheUndoFileTheOnlyCopiesOfATableAreKeptAndNamed)
{
    int stranded = 0;
    atEveryOperation(MemoryDisk::forGood, [&](Shop &shop, bool) {
        Files files = shop.disk.files();
        // Only the moments count in which orders.dbf is gone under its own name, because the
        // packed table is about to take its place.
        if (files.contains("orders.dbf"))
            return;
        ++stranded;
        // Empties the undo file, or makes an empty one, so that nothing tells how to put the table
        // back.
        files[store::undoFileName].clear();
        EXPECT_THAT(refusalOf(files), HasSubstr("orders.dbf.tavrik-new、orders.dbf.tavrik-old"));
        files.remove(store::undoFileName);
        files.remove("orders.dbf.tavrik-old");
        EXPECT_THAT(refusalOf(files), HasSubstr("orders.dbf.tavrik-new"));

        // What the message advises finishes the commit.
        files["orders.dbf"] = files.take("orders.dbf.tavrik-new");
        EXPECT_TRUE(recovered(files) == after);
    });
    // Without this the test would pass even if no run ever reached such a moment.
    EXPECT_GT(stranded, 0);
}

TEST_F(SecondMishap, ABackupCopiedOverTheFolderIsNotTouchedByTheUndoFile)
{
    // The backup differs from the crashed state in one way at a time: fewer rows, more rows, or
    // the same number with another value.
    const std::function<void(Shop &)> differences[] = {
        [](Shop &shop) { shop.journal.pack(store::equals(name, "B")); },
        [](Shop &shop) {
            support::addRecord(shop.table, {{name, "D"}});
        },
        [](Shop &shop) { shop.table.set(amount, 7); }};
    for (const auto &differ : differences) {
        Shop older(start);
        differ(older);
        // The last difference was only set and not stored, so it has to be written out before the
        // files are copied.
        older.database.storePendingRows();
        atEveryOperation(MemoryDisk::forGood, [&](Shop &shop, bool) {
            Files files = shop.disk.files();
            // Replaces the files of the same name. The undo file and half-finished tables of the
            // crash stay behind, next to tables they do not describe.
            files.insert(older.disk.files());
            const bool isWhole = store::decodeUndo(files.value(store::undoFileName)).has_value();
            // An undo file that can be read in full must cause a refusal that names it. A torn or
            // absent one must not.
            EXPECT_EQ(refusalOf(files).starts_with(store::undoFileName), isWhole);
        });
    }
}

TEST_F(SecondMishap, NorIsItTakenForTablesThatWereBeingMadeOrPacked)
{
    using Kind = store::UndoStep::Kind;
    for (const Kind kind : {Kind::Remove, Kind::RenameBack}) {
        Files files = start;
        // Following the steps blindly would delete orders.dbf or put these five bytes in its
        // place.
        files["orders.dbf.tavrik-old"] = "newer";
        files[store::undoFileName] = store::encodeUndo({{kind, "orders.dbf", 500, 500}});
        EXPECT_THAT(refusalOf(files), HasSubstr("orders.dbf"));
    }
}

} // namespace
} // namespace sample
