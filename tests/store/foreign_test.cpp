/*
 * Builds table files by hand, opens them through the store and checks both what is read and which
 * bytes are there after a change. The files differ from the store's own layout in field order,
 * widths, types and extra fields, so the tests show that the file's description of a field decides
 * how a value is written. Rows are given as raw bytes, starting with the mark byte and followed by
 * the fields without separators.
 */
#include "sample.h"

#include <QtEndian>

// Tables as other writers lay them out, put together byte by byte.
namespace sample {
namespace {

struct RawField {
    QByteArray name;
    char type;
    int width;
    int decimals = 0;
    char flags = 0;
};

template <typename T>
QByteArray littleEndian(T value)
{
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Without the final 0x1A.
QByteArray tableFile(char version, const std::vector<RawField> &fields, const QByteArrayList &rows)
{
    QByteArray entries;
    for (const RawField &field : fields) {
        // An entry takes 32 bytes: the name padded with zeros to 11, the type, four zero bytes,
        // width, decimals and flags, then zeros up to the end.
        entries += (field.name.leftJustified(11, '\0') + field.type + QByteArray(4, '\0') + char(field.width)
                    + char(field.decimals) + field.flags)
                       .leftJustified(32, '\0');
    }
    // The extra zeros that these two versions carry after the end mark count towards the head
    // length written below, so the rows start behind them.
    entries += '\x0D' + QByteArray(version == 0x30 || version == 0x31 ? 263 : 0, '\0');
    // The row length is taken from the first row, so there must be at least one and the others
    // must be just as long.
    const QByteArray head = version + QByteArray("\x63\x01\x01") + littleEndian(quint32(rows.size()))
                            + littleEndian(quint16(32 + entries.size()))
                            + littleEndian(quint16(rows.first().size()));
    return head.leftJustified(32, '\0') + entries + rows.join();
}

TEST(ForeignTable, WithOtherOrderWidthsAndNamesIsReadAndChangedInPlace)
{
    const std::vector<RawField> fields{
        {"STORY", 'M', 10}, {"EXTRA", 'L', 1}, {"day", 'C', 10}, {"AMOUNT", 'F', 9, 2}, {"NAME", 'C', 4}};
    // Blocks of 128 bytes, the last one not filled up.
    const QByteArray texts = QByteArray::fromHex("0000000500000080").leftJustified(512, '\0')
                             + QByteArray::fromHex("0000000100000006") + "\xB3\x5C\r\nok";
    // The STORY field holds block number 4, and 4 × 128 = 512 is where the text begins behind the
    // padded head. The second byte of 功 is a backslash, which must not be taken for a character of
    // its own.
    const QByteArray first = "          4T1999.1.5      12.50\xA5\x5C  ";
    const Files files{
        {"BILLS.DBF", tableFile('\xF5', fields, {first, "*          F                   AB  "})},
        {"Bills.Fpt", texts}};

    Opened bills(files);
    EXPECT_THAT(rows(bills.table), ElementsAre("功|12.5|1999.1.5|許\nok", "*AB|||"));
    EXPECT_EQ(bills.table[day], QDate(1999, 1, 5));
    EXPECT_TRUE(bills.disk.files() == files);

    bills.table.last();
    // At two decimals the half goes upward, so -0.125 is written as -0.12.
    bills.table.setText(amount, "-0.125");
    // The field has four bytes: A takes one and 公 two. Half of 升 would still fit, but only whole
    // characters are kept and a blank fills the rest.
    support::addRecord(bills.table, {{name, "A公升"}, {story, "new"}});
    bills.table.set(day, QDate(2026, 12, 26));
    bills.table.store();

    const Files written = bills.disk.files();
    EXPECT_EQ(written.keys(), files.keys());
    // The new text lands in block 5, the first free one, and the counter in the text file moves on
    // to 6. EXTRA, which the layout does not name, keeps its value in old rows and is blank in the
    // new one.
    const QByteArray expected = tableFile(
        '\xF5', fields,
        {first, "*          F              -0.12AB  ", "          5 2026.12.26         A\xA4\xBD "});
    // The version and the date of the last change, four bytes together, are left out of the
    // comparison. Adding a row also supplies the final 0x1A.
    EXPECT_EQ(written["BILLS.DBF"].sliced(4).toStdString(), (expected.sliced(4) + '\x1A').toStdString());
    EXPECT_EQ(written["Bills.Fpt"].first(4), QByteArray::fromHex("00000006"));
    EXPECT_EQ(Opened(written).table.record(3)[story], "new");
}

TEST(ForeignTable, HoldsAmountsInAnyNumberType)
{
    struct Case {
        RawField field;
        QByteArray twelve;
        QByteArray written; // -7.255
    };
    const Case cases[] = {
        {{"AMOUNT", 'N', 6, 0}, "    12", "    -7"},
        {{"AMOUNT", 'F', 8, 2}, "1.2E+001", "   -7.25"},
        {{"AMOUNT", 'I', 4}, littleEndian(qint32(12)), littleEndian(qint32(-7))},
        {{"AMOUNT", 'Y', 8, 4}, littleEndian(qint64(120'000)), littleEndian(qint64(-72'550))},
        {{"AMOUNT", 'B', 8, 2}, littleEndian(12.0), littleEndian(-7.25)},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.field.type);
        MemoryDisk disk({{"t.dbf", tableFile(0x31, {each.field}, {' ' + each.twelve})}});
        store::Database database(disk);
        store::Table &table = database.open({"t", {amount}});
        EXPECT_EQ(table[amount], 12);
        // The decimals of the file's field count, not the single one that the layout declares:
        // -7.255 becomes -7 without decimals, -7.25 with two, and stays exact with four.
        table.set(amount, store::Decimal::scaled(-7255, 3));
        table.store();
        EXPECT_TRUE(disk.files()["t.dbf"].endsWith(each.written));
    }
}

TEST(ForeignTable, MayKeepATextAsANumberOrADate)
{
    constexpr store::Text size{"cc", 4};
    constexpr store::Text delivered{"date", 8};
    MemoryDisk disk({{"t.dbf", tableFile(0x03, {{"CC", 'N', 5}, {"DATE", 'D', 8}}, {"  159820010203"})}});
    store::Database database(disk);
    store::Table &table = database.open({"t", {size, delivered}});
    EXPECT_THAT(support::rowsOf(table, {size, delivered}), ElementsAre("1598|2001.02.03"));

    // The layout calls both fields texts, yet the file's types still apply: 1.6L is no number, and
    // February has no 30th day.
    EXPECT_THROW(table.set(size, "1.6L"), store::Error);
    EXPECT_THROW(table.set(delivered, "20260230"), store::Error);
    table.set(size, "2000");
    table.set(delivered, "20261226");
    table.store();
    EXPECT_TRUE(disk.files()["t.dbf"].endsWith("  200020261226"));
}

TEST(ForeignTable, KeepsBytesThatAreNoTextAndClearsTheNullFlagOfWhatIsWritten)
{
    const std::vector<RawField> fields{
        {"NAME", 'C', 4, 0, 2}, {"AMOUNT", 'N', 2, 0, 2}, {"_NullFlags", '0', 1}};
    MemoryDisk disk({{"t.dbf", tableFile(0x30, fields, {" \xA4\x30\x81   \x02"})}});
    store::Database database(disk);
    store::Table &table = database.open({"t", {name, amount}});
    // These bytes do not form proper text, so encoding what was read could alter them. Setting a
    // field to the value it already shows must leave its bytes alone.
    table.set(name, table[name]);
    table.set(amount, 5);
    table.store();
    // Storing 5 clears the bit 0x02 of AMOUNT, as other readers would otherwise still take the
    // value for null. The zero byte is added separately because a QByteArray made from a literal
    // ends at the first one.
    EXPECT_TRUE(disk.files()["t.dbf"].endsWith(QByteArray(" \xA4\x30\x81  5") + '\0'));
}

} // namespace
} // namespace sample
