/*
 * Checks that changes reach the disk as a whole or not at all, when space runs out, when a
 * transaction is given up and when somebody else changes the files. Transactions nest: an inner
 * commit writes nothing by itself, and one that is destroyed without a commit undoes its changes
 * and bars the outer ones from committing. A failed store keeps the row pending, so a caller can
 * try again or revert.
 */
#include "sample.h"

namespace sample {
namespace {

class Transaction : public testing::Test, public Opened
{
protected:
    // The base class is constructed first, so the disk is already filled and the table open when
    // this is taken.
    const Files start = disk.files();
};

TEST_F(Transaction, OnAFullDiskKeepsTheRowPendingToBeStoredLaterOrGivenUp)
{
    disk.limitSpace(0);
    table.set(story, "only a long text");
    EXPECT_THROW(table.next(), store::Error);
    EXPECT_EQ(table[story], "only a long text");
    table.revert();
    EXPECT_TRUE(table.next());
    EXPECT_EQ(rows(table), firstRows);

    EXPECT_THROW(support::addRecord(table, {{name, "D"}, {story, "d"}}), store::Error);
    // The row that could not be stored stays the current, new one, and goes to the disk once there
    // is space.
    EXPECT_TRUE(table.isNew());
    EXPECT_TRUE(disk.files() == start);

    disk.repair();
    database.storePendingRows();
    EXPECT_EQ(rowsOnDisk(), firstRows + QStringList{"D|||d"});
    // The text given up earlier must not turn up in the file along with a later store.
    EXPECT_FALSE(disk.files()["bills.fpt"].contains("only a long text"));
}

TEST_F(Transaction, OfAnyMixOfChangesIsWrittenWholeOrPutsEverythingBack)
{
    // Ordering by name moves to A, which is marked and packed away; the table then stands on B.
    // Its new name has eleven letters and fits only after widening from 8 to 12.
    const auto changeEverything = [this] {
        table.store();
        support::addRecord(table, {{name, "D"}, {story, "d"}});
        table.setOrder(byName);
        table.setMarked(true);
        table.pack();
        table.set(amount, 30);
        table.widen({"name", 12});
        table.set(name, "Bartholomew");
        table.store();
    };
    table.goTo(3);
    table.set(story, "pending");
    {
        const store::Transaction givenUp(database);
        changeEverything();
    }
    EXPECT_EQ(rows(table), firstRows);
    EXPECT_EQ(table.order(), store::storedOrder);
    // Giving up also restores the order, the place and the pending text, although the transaction
    // had already stored that text.
    EXPECT_EQ(table.position(), 2);
    EXPECT_EQ(table[story], "pending");
    EXPECT_TRUE(disk.files() == start);

    store::Transaction transaction(database);
    changeEverything();
    transaction.commit();
    EXPECT_THAT(rowsOnDisk(), ElementsAre("C|1||c", "Bartholomew|30||pending", "D|||d"));
    EXPECT_EQ(rows(table), rowsOnDisk());
}

TEST_F(Transaction, WritesOnlyAtTheOutermostCommitAndNotAfterAnInnerOneWasGivenUp)
{
    {
        store::Transaction outer(database);
        store::Transaction inner(database);
        support::addRecord(table, {{name, "D"}});
        inner.commit();
        EXPECT_TRUE(disk.files() == start);
        {
            const store::Transaction givenUp(database);
        }
        // The changes inside were partly given up, so committing the rest would write half of the
        // work. Afterwards the table is back at its first rows and can be used again.
        EXPECT_THROW(outer.commit(), store::Error);
    }
    EXPECT_EQ(rows(table), firstRows);
    support::addRecord(table, {{name, "E"}});
    EXPECT_EQ(rowsOnDisk(), firstRows + QStringList{"E|||"});
}

TEST_F(Transaction, WritesNothingOnceAFileIsNoLongerTheOneOpened)
{
    // The program's own commits, of each kind, change nothing that it expects.
    support::addRecord(table, {{name, "D"}, {story, "d"}});
    table.pack(store::equals(name, "D"));
    table.set(story, "c2");
    table.store();
    const Files own = disk.files();

    // A copy takes the file's place, or another program adds to it.
    const auto replace = [](MemoryDisk &folder, const QString &file) {
        const QByteArray copy = folder.files()[file];
        folder.rename(file, file + ".old");
        folder.create(file);
        folder.write(file, 0, copy);
    };
    const auto grow = [](MemoryDisk &folder, const QString &file) {
        folder.write(file, folder.size(file), "+");
    };
    // As `cp` does with a backup of the same size: the same file, written over.
    const auto overwrite = [](MemoryDisk &folder, const QString &file) {
        // Content and size stay the same, so comparing these alone would not notice the change.
        folder.write(file, 0, folder.files()[file]);
    };
    const std::pair<const char *, std::function<void(MemoryDisk &, const QString &)>> changes[] = {
        {"bills.dbf", replace}, {"bills.fpt", replace},   {"bills.dbf", grow},
        {"bills.fpt", grow},    {"bills.dbf", overwrite}, {"bills.fpt", overwrite}};
    for (const auto &[file, change] : changes) {
        Opened program(own);
        change(program.disk, file);
        const Files changed = program.disk.files();

        program.table.set(story, "lost");
        EXPECT_THAT(errorOf([&] { program.table.store(); }), HasSubstr(std::string(file) + "：這個檔案"));
        program.table.revert();
        // Reverting the row does not lift the refusal: the program's picture of the files is
        // outdated until they are opened anew.
        EXPECT_THAT(errorOf([&] {
                        support::addRecord(program.table, {{name, "E"}, {story, "e"}});
                    }),
                    HasSubstr("重新啟動"));
        // The refused stores must leave the other program's files exactly as they were, in the
        // table and in the text file alike.
        EXPECT_TRUE(program.disk.files() == changed) << file;
    }
}

TEST_F(Transaction, ReadsNoMoreThanItOverwrites)
{
    const qint64 before = disk.bytesRead();
    table.set(amount, 9);
    support::addRecord(table, {{name, "D"}, {story, "d"}});
    // The head of a table with four fields already takes 32 + 4 × 32 + 1 = 161 bytes, so reading
    // it again for a store would exceed this limit.
    EXPECT_LT(disk.bytesRead() - before, 2 * 32);
}

TEST_F(Transaction, ReplacesACopyOnlyWhenTheNewOneIsWhole)
{
    database.writeCopy("copy", table, {3, 1});
    disk.limitSpace(700);
    EXPECT_THROW(database.writeCopy("copy", table, {2}), store::Error);
    // The failed attempt must leave the earlier copy readable, with both of its records.
    EXPECT_THAT(rowsOnDisk("copy"), ElementsAre("B|3||b", "C|1||c"));
    disk.repair();
    database.writeCopy("copy", table, {});
    EXPECT_THAT(rowsOnDisk("copy"), ElementsAre());
}

} // namespace
} // namespace sample
