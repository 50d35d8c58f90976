/*
 * Has an independent reader, the Python package dbfread, print the tables that the store has just
 * written, and compares its rows with the expected ones. One table goes through creation, adding,
 * marking, packing, widening and copying, and is read back from the real folder along the way.
 */
#include "sample.h"

#include <QProcess>

namespace sample {
namespace {

QStringList readByDbfread(const QString &path)
{
    QProcess python;
    python.start(DBFREAD_PYTHON, {PRINT_TABLE, path});
    EXPECT_TRUE(python.waitForFinished()) << "CMake found no Python with dbfread";
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Rows are separated by zero bytes, since long texts contain line breaks themselves.
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\0', Qt::SkipEmptyParts);
}

TEST(AnotherReader, SeesWhatWeWroteAfterEveryKindOfChange)
{
    const QTemporaryDir folder;
    store::LocalDisk disk(folder.path());
    store::Database database(disk);
    store::Transaction creation(database);
    store::Table &table = database.create(layout());
    creation.commit();
    const QString path = folder.filePath("bills.dbf");
    EXPECT_THAT(readByDbfread(path), ElementsAre());

    const QString longText = QString("許功蓋碁～").repeated(2000);
    support::addRecord(table, {{name, "gone"}, {story, "gone"}});
    support::addRecord(table, {{name, "許功蓋碁"}, {amount, "-1234.5"}, {day, "2026.12.26"}, {story, "old"}});
    table.set(story, "一\n" + longText);
    support::addRecord(table, {{name, " A"}});
    table.setMarked(true);
    table.store();
    // The line break set as \n is stored as \r\n, which this reader passes on unchanged.
    const QString full = "許功蓋碁|-1234.5|2026-12-26|一\r\n" + longText;
    EXPECT_THAT(readByDbfread(path), ElementsAre("gone|||gone", full, "* A|||"));

    // Packing by a condition also drops marked records, so " A" goes together with "gone".
    table.pack(store::equals(name, "gone"));
    table.widen({"name", 20});
    support::addRecord(table, {{name, "a longer name"}, {story, "end"}});
    EXPECT_THAT(readByDbfread(path), ElementsAre(full, "a longer name|||end"));

    // The copy takes the records in the order of the numbers given, not in stored order.
    database.writeCopy("copy", table, {2, 1});
    EXPECT_THAT(readByDbfread(folder.filePath("copy.dbf")), ElementsAre("a longer name|||end", full));
    EXPECT_THAT(disk.list(), ElementsAre("bills.dbf", "bills.fpt", "copy.dbf", "copy.fpt"));
}

} // namespace
} // namespace sample
