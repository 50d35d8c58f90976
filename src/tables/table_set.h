#pragma once

#include "store/database.h"

#include <vector>

namespace tables {

// The 25 tables of a data folder, open for the whole run. They belong to the database.
class TableSet
{
public:
    // Whether the folder holds none of the tables, so that making new ones overwrites nothing.
    static bool isAbsentFrom(const store::Database &database);

    // Throws store::Error, naming the file, when a table is missing, damaged or lacks a field.
    static TableSet open(store::Database &database);

    // Makes all tables with their first contents, or none. The password comes in its stored form.
    static TableSet create(store::Database &database, const QString &password);

    store::Table &catalogue(int key) const; // of function key 2 to 12

    store::Database &database;
    store::Table &vehicles;
    store::Table &archivedOrders;
    store::Table &charges;
    const std::vector<store::Table *> catalogues;
    store::Table &mechanics;
    store::Table &makeList;
    store::Table &journal;
    store::Table &settings;
    store::Table &journalCodes;
    store::Table &cards;
    store::Table &cars;
    store::Table &memos;
    store::Table &suppliers;
    store::Table &units;
    store::Table &openOrders;
};

} // namespace tables
