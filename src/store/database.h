#pragma once

#include "store/committer.h"
#include "store/table.h"

#include <memory>
#include <vector>

namespace store {

// The open tables of one folder. It owns them; the disk must outlive it. Every function throws Error on
// failure.
class Database
{
public:
    // Claims the folder and takes back whatever a crash left half written.
    explicit Database(Disk &disk);
    Q_DISABLE_COPY_MOVE(Database)

    bool hasTable(const QString &name) const;

    // Reads the table's header and makes sure that it has the layout's fields.
    Table &open(const Layout &layout);

    // A new, empty table. Call inside a transaction, whose commit writes it; after a roll-back the table
    // must not be used.
    Table &create(const Layout &layout);

    // Replaces the table `name` by these records of `source`, under the same fields, and leaves it closed.
    // Not for use inside a transaction.
    void writeCopy(const QString &name, const Table &source, const std::vector<int> &numbers);

    void storePendingRows();

private:
    friend class Transaction;

    struct Before {
        Table::State state;
        Order order;
    };

    void begin();
    void commit();
    void write(const std::vector<TableFile *> &files);
    void rollBack();

    Disk &m_disk;
    Committer m_committer;
    std::vector<std::unique_ptr<Table>> m_tables;
    std::vector<Before> m_before; // of each table, when the outermost transaction began
    int m_depth = 0;
    bool m_innerWasRolledBack = false; // an inner transaction was given up
};

// Makes all stores and packs during its life one: they reach the disk at commit(), together. Without a
// successful commit every table is put back as it was, position, order and pending row included.
//
// Transactions nest; only the outermost one writes. Never wait for the user inside one.
class Transaction
{
public:
    explicit Transaction(Database &database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    // Rows that are still pending stay so: store them first.
    void commit();

private:
    Database &m_database;
    bool m_isCommitted = false;
};

} // namespace store
