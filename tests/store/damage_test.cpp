/*
 * Spoils the bytes of a small table and its file of long texts, and checks that the damage is
 * refused or named and never read as good data. Damage to the structure is found on opening, while
 * a bad value or text fails only when it is read and leaves its neighbours readable. The tests
 * patch bytes at positions worked out from the two lengths at the top, so these must agree with
 * the sample layout.
 */
#include "sample.h"

#include <QtEndian>

namespace sample {
namespace {

// A 32-byte header and four field descriptions of 32 bytes, the byte that ends them, and 263 more:
// 424 in all.
constexpr int headerLength = 32 * 5 + 1 + 263;
// The deletion mark, then name, amount, day and the pointer to the long text: 28 bytes.
constexpr int rowLength = 1 + 8 + 7 + 8 + 4;

Files withPointer(int recordNumber, quint32 block)
{
    Files files = filesOf();
    // Records count from 1 and the pointer is the last 4 bytes of a row. For record 1 that is 424
    // + 28 - 4 = 448.
    qToLittleEndian(block, files["bills.dbf"].data() + headerLength + recordNumber * rowLength - 4);
    return files;
}

TEST(Damage, IsNamedOnOpening)
{
    struct Case {
        const char *what;
        const char *file;
        int offset;
        QByteArray bytes;
    };
    // Offsets follow the dbf header: the row count at 4, the header length at 8, the row length at
    // 10, and field descriptions from 32 on. Zero bytes need the QByteArray constructor with a
    // count, because a literal would end at the first of them.
    const Case cases[] = {
        {"version", "bills.dbf", 0, "P"},
        {"too many rows", "bills.dbf", 4, "\xFF\xFF\xFF\x7F"},
        {"rows below zero", "bills.dbf", 4, "\xFF\xFF\xFF\xFF"},
        {"too few rows", "bills.dbf", 4, "\x01"},
        {"header too long", "bills.dbf", 8, "\xFF\xFF"},
        {"no header", "bills.dbf", 8, QByteArray(2, '\0')},
        {"row length", "bills.dbf", 10, "\x01"},
        {"field name", "bills.dbf", 32, "X"},
        {"field width", "bills.dbf", 32 + 16, "\x09"},
        {"a date for a number", "bills.dbf", 64 + 11, "D"},
        {"end of fields", "bills.dbf", 32 * 5, "X"},
        {"next free block", "bills.fpt", 0, "\x7F"},
        {"block size", "bills.fpt", 6, QByteArray(2, '\0')},
    };
    for (const Case &damage : cases) {
        Files files = filesOf();
        // Replaces as many bytes as it puts in, so the file keeps its size and nothing else is out
        // of place.
        files[damage.file].replace(damage.offset, damage.bytes.size(), damage.bytes);
        EXPECT_THAT(errorOf([&] { Opened{files}; }), HasSubstr(damage.file)) << damage.what;
    }
}

TEST(Damage, AFileCutOffAnywhereIsRefusedUnlessNothingWasLost)
{
    const Files whole = filesOf();
    for (const QString &file : whole.keys()) {
        for (int size = 0; size < whole[file].size(); ++size) {
            Files files = whole;
            files[file].truncate(size);
            // If a shortened file opens at all, its rows must be complete. Otherwise the error has
            // to begin with the name of the file that was cut.
            const std::string error = errorOf([&] { EXPECT_EQ(rows(Opened(files).table), firstRows); });
            ASSERT_TRUE(error.empty() || error.starts_with(file.toStdString())) << error;
        }
    }
}

// The sanitizers are the judges here; any other exception than store::Error fails the test too.
TEST(Damage, NoSpoiltByteCrashesReadingOrWriting)
{
    const Files whole = filesOf();
    for (const QString &file : whole.keys()) {
        for (int offset = 0; offset < whole[file].size(); ++offset) {
            // Chosen for what they can upset: the byte that ends the fields, letters that stand
            // for field types, and the smallest and largest values of a byte.
            for (const char byte : {'\0', '\x01', '\x0D', 'B', 'M', '\x7F', '\xFF'}) {
                Files files = whole;
                files[file][offset] = byte;
                errorOf([&] {
                    Opened bills(files);
                    // Has its own errorOf, so that a failed read does not keep the writing below
                    // from being tried.
                    errorOf([&] { rows(bills.table); });
                    bills.table.setOrder(byName);
                    support::addRecord(bills.table, {{name, "D"}, {amount, "4"}, {story, "d"}});
                    bills.table.pack(store::equals(name, "A"));
                    bills.database.writeCopy("copy", bills.table, {1});
                });
            }
        }
    }
}

TEST(Damage, ABadLongTextFailsAloneAndCanBeWrittenOver)
{
    Files tooLong = filesOf();
    // The length of the first text, stored with the highest byte first, becomes 0xFFFFFFF0.
    tooLong["bills.fpt"].replace(512 + 4, 4, "\xFF\xFF\xFF\xF0");
    // Record 1 gets two pointers that lead to no text, and then a text with an impossible length.
    for (const Files &files : {withPointer(1, 3), withPointer(1, 0xFFFFFFFF), tooLong}) {
        Opened bills(files);
        EXPECT_THAT(errorOf([&] { bills.table[story]; }), HasSubstr("bills.fpt"));
        EXPECT_EQ(bills.table.record(2)[story], "a");
        // Puts back the original text of record 1, the current one after opening, so the rows must
        // equal the first ones again.
        bills.table.set(story, "c");
        bills.table.store();
        EXPECT_EQ(bills.rowsOnDisk(), firstRows);
    }
}

TEST(Damage, AValueThatCannotBeReadIsNamedAndNeverTakenForZeroOrBlank)
{
    constexpr int amountAt = 1 + 8;
    constexpr int dayAt = amountAt + 7;
    struct Case {
        int offset;
        QByteArray bytes;
        store::Field field;
    };
    const Case cases[] = {
        {amountAt, "*******", amount}, // what some programs write when a number overflows
        {amountAt, "  5X0@0", amount}, {amountAt, "  1E999", amount}, {dayAt, "2026x3q1", day},
        {dayAt, "20261340", day},      {dayAt, "2026    ", day},
    };
    for (const Case &damage : cases) {
        SCOPED_TRACE(damage.bytes.toStdString());
        Files files = filesOf();
        // Start of record 2 plus the place of the field: for the amount that is 424 + 28 + 9 =
        // 461.
        files["bills.dbf"].replace(headerLength + rowLength + damage.offset, damage.bytes.size(),
                                   damage.bytes);
        Opened bills(files);
        // Taking the record is no error; only reading the spoilt field is.
        const store::Record spoilt = bills.table.record(2);
        const std::string named = errorOf([&] { rows(bills.table); });
        EXPECT_THAT(named, HasSubstr("bills.dbf"));
        EXPECT_THAT(named, HasSubstr("第 2 筆"));
        EXPECT_THAT(named, HasSubstr(damage.field.name.toString().toStdString()));
        EXPECT_THAT(named, HasSubstr(damage.bytes.trimmed().toStdString()));
        EXPECT_THROW(spoilt.text(damage.field), store::UnreadableValue);
        EXPECT_THAT(errorOf([&] {
                        // Selecting by day and adding up the amount reads both fields, so one call
                        // meets the damage in either of them. Skipping the row would give a wrong
                        // sum without a word.
                        bills.table.sum(amount, store::between(day, {}, {2100, 1, 1}));
                    }),
                    HasSubstr("第 2 筆"));
        EXPECT_EQ(bills.table.record(3)[amount], 3);

        // It can be written over, and then reads as what was written.
        bills.table.goTo(2);
        bills.table.set(amount, 20);
        bills.table.set(day, QDate(2026, 3, 1));
        bills.table.store();
        // 1 + 20 + 3, with the new amount in place of the spoilt one.
        EXPECT_EQ(bills.table.sum(amount), 24);
    }
}

TEST(Damage, ASelectionThatMeetsADateThatCannotBeReadFailsAndEndsQuietly)
{
    Files files = filesOf();
    files["bills.dbf"].replace(headerLength + rowLength + 1 + 8 + 7, 8, "2026x3q1");
    Opened bills(files);
    // Moves to record 3, so that the last check can tell whether the failed selection gave the
    // position back.
    bills.table.last();
    {
        const store::Selection march(bills.table, store::between(day, {2026, 3, 1}, {2026, 3, 31}));
        // Making the selection does not fail yet; the bad date is met when the rows are counted.
        // The end of the block then has to restore the full table without throwing.
        EXPECT_THROW(bills.table.size(), store::UnreadableValue);
    }
    EXPECT_EQ(bills.table.size(), 3);
    EXPECT_EQ(bills.table.recordNumber(), 3);
}

TEST(Damage, BlanksAndZeroDatesStillReadAsNothing)
{
    // The amount is blank in each case, and the day is spaces, zero digits or zero bytes.
    for (const QByteArray &blank : {QByteArray(7 + 8, ' '), QByteArray(7, ' ') + "00000000",
                                    QByteArray(7, ' ') + QByteArray(8, '\0')}) {
        Files files = filesOf();
        files["bills.dbf"].replace(headerLength + rowLength + 1 + 8, blank.size(), blank);
        const Opened bills(files);
        EXPECT_EQ(rows(bills.table)[1], "A|||a");
        // Record 2 counts for nothing, which leaves 1 + 3.
        EXPECT_EQ(bills.table.sum(amount), 4);
    }
}

TEST(Damage, APointerPastTheEndNeverComesToShowAnotherRecordsText)
{
    Opened bills(withPointer(1, 12)); // the file ends with block 10
    // The new texts lengthen the file past block 12. If they were simply put at its end, the bad
    // pointer of record 1 would come to point at one of them.
    for (int i = 0; i < 3; ++i)
        support::addRecord(bills.table, {{story, "private"}});

    const Opened reopened(bills.disk.files());
    // Checks the table that did the writing as well as one opened afresh from its files.
    for (const store::Table *table : {&bills.table, &reopened.table}) {
        EXPECT_THROW(table->record(1)[story], store::Error);
        EXPECT_EQ(table->record(5)[story], "private");
    }
}

TEST(Damage, AnUndoFileCannotReachOutsideTheTables)
{
    for (const char *victim : {"../bills.dbf", "notes.txt"}) {
        // The undo file orders the removal of something that is not a table of this folder. It
        // must be refused before any step is carried out, so that even the undo file itself stays.
        const Files files{
            {victim, "kept"},
            {store::undoFileName, store::encodeUndo({{store::UndoStep::Kind::Remove, victim}})}};
        MemoryDisk disk(files);
        EXPECT_THAT(errorOf([&] { store::Database{disk}; }), HasSubstr(store::undoFileName));
        EXPECT_TRUE(disk.files() == files);
    }
}

} // namespace
} // namespace sample
