#pragma once

#include "store/database.h"
#include "support/books.h"
#include "support/memory_disk.h"

// Small tables with one field of each kind.
namespace sample {

using support::errorOf;
using support::Files;
using support::MemoryDisk;
using testing::ElementsAre;
using testing::HasSubstr;

inline constexpr store::Text name{"name", 8};
inline constexpr store::Number amount{"amount", 7, 1};
inline constexpr store::Date day{"day"};
inline constexpr store::LongText story{"story"};

inline constexpr store::Order byName{"by_name", name.name};

inline store::Layout layout(const QString &table = "bills")
{
    return {table, {name, amount, day, story}};
}

inline QStringList rows(const store::Table &table)
{
    return support::rowsOf(table, layout().fields);
}

// Each of the tables holds C, A and B, with the amounts 1 to 3 and a long text.
inline Files filesOf(const QStringList &tables = {"bills"})
{
    MemoryDisk disk;
    store::Database database(disk);
    store::Transaction transaction(database);
    for (const QString &tableName : tables) {
        store::Table &table = database.create(layout(tableName));
        for (const QString letter : {"C", "A", "B"}) {
            const QString number = QString::number(table.count() + 1);
            support::addRecord(table, {{name, letter}, {amount, number}, {story, letter.toLower()}});
        }
    }
    transaction.commit();
    return disk.files();
}

inline const QStringList firstRows{"C|1||c", "A|2||a", "B|3||b"};

// One table of these files, as a fresh start finds it.
struct Opened {
    explicit Opened(const Files &files = filesOf(), const QString &tableName = "bills")
        : disk(files)
        , table(database.open(layout(tableName)))
    {
    }

    QStringList rowsOnDisk(const QString &tableName = "bills") const
    {
        return rows(Opened(disk.afterPowerCut(0), tableName).table);
    }

    MemoryDisk disk;
    store::Database database{disk};
    store::Table &table;
};

} // namespace sample
