#pragma once

#include "rules/clock.h"
#include "store/local_disk.h"
#include "support/printing.h"
#include "tables/table_set.h"

#include <QMap>
#include <QTemporaryDir>

#include <initializer_list>
#include <optional>

namespace support {

// A real folder whose writes can be made to fail. It skips syncs, for speed.
class FlakyDisk : public store::LocalDisk
{
public:
    using LocalDisk::LocalDisk;

    void failWrites(bool fail = true) { m_failsAll = fail; }          // as a full disk does
    void failNextWriteTo(const QString &file) { m_failsOnce = file; } // such as "day_amt.dbf"

    void claim() override {}
    void write(const QString &name, qint64 offset, QByteArrayView bytes) override;
    void sync(const QString &) override {}
    void syncFolder() override {}

private:
    bool m_failsAll = false;
    QString m_failsOnce;
};

class FixedClock : public rules::Clock
{
public:
    QDateTime now() const override { return time; }

    QDateTime time{{2026, 12, 26}, {9, 30, 5}};
};

// A field and what to put into it, written as a clerk would: "1500", "0.85", "2026.12.26".
struct Cell {
    store::Field field;
    QString text;
};

// Appends and stores a record; it becomes current.
void addRecord(store::Table &table, const std::vector<Cell> &cells);

// One text for each stored record: these fields joined by "|", with "*" before a marked record.
// A number that is 0 and an empty date give an empty text.
QStringList rowsOf(const store::Table &table, const std::vector<store::Field> &fields);

// The books of a new shop in a folder of their own, on Saturday 2026.12.26, with the password 0000.
class BooksTest : public testing::Test
{
protected:
    // What the files hold, as a fresh start reads them.
    tables::TableSet &onDisk();

    // Every file's bytes, to show that nothing has changed.
    QMap<QString, QByteArray> fileContents() const;

    // Puts these bytes, right-aligned among blanks, into a field of a stored record of the table's file, as
    // another program might, cut to its width; onDisk() then reads them. Gives back the bytes that were
    // there.
    QByteArray spoil(const QString &file, const store::Table &table, int record, const store::Field &field,
                     const QByteArray &bytes);

    QTemporaryDir folder;
    FlakyDisk disk{folder.path()};
    store::Database database{disk};
    tables::TableSet tables = tables::TableSet::create(database, "0000");
    FixedClock clock;

private:
    std::optional<store::Database> m_rereadDatabase;
    std::optional<tables::TableSet> m_rereadTables;
};

} // namespace support
