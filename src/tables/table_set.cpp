/*
 * Obtains the tables of a data folder from their layouts, by opening or by creating them, and
 * binds them to the members of TableSet. allLayouts() is the one list behind the check for absence
 * and both ways of obtaining, so a new table has to be entered there as well as in assemble().
 */
#include "tables/table_set.h"

#include "tables/charge.h"
#include "tables/first_contents.h"
#include "tables/journal.h"
#include "tables/lookup.h"
#include "tables/settings.h"
#include "tables/side_files.h"

#include <algorithm>

namespace tables {
namespace {

// 3 layouts, 11 catalogues for the keys 2 to 12, and 11 more: 25 tables.
std::vector<store::Layout> allLayouts()
{
    std::vector<store::Layout> layouts{vehicle::layout(), archived_order::layout(), charge::layout()};
    for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key)
        layouts.push_back(catalogue::layout(key));
    layouts.insert(layouts.end(), {mechanic::layout(), make_list::layout(), journal::layout(),
                                   setting::layout(), journal_code::layout(), card::layout(), car::layout(),
                                   memo::layout(), supplier::layout(), unit::layout(), open_order::layout()});
    return layouts;
}

// The member pointer is the only difference between opening and creating.
TableSet assemble(store::Database &database, store::Table &(store::Database::*obtain)(const store::Layout &))
{
    std::map<QString, store::Table *> byName;
    for (const store::Layout &layout : allLayouts())
        byName[layout.name] = &(database.*obtain)(layout);
    // at() throws for a layout that allLayouts() lacks, so a forgotten entry shows at once and not
    // as a null reference.
    const auto table = [&byName](const store::Layout &layout) -> store::Table & {
        return *byName.at(layout.name);
    };

    std::vector<store::Table *> catalogues;
    for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key)
        catalogues.push_back(&table(catalogue::layout(key)));

    // The initializers have to keep the order in which TableSet declares its members.
    return {.database = database,
            .vehicles = table(vehicle::layout()),
            .archivedOrders = table(archived_order::layout()),
            .charges = table(charge::layout()),
            .catalogues = catalogues,
            .mechanics = table(mechanic::layout()),
            .makeList = table(make_list::layout()),
            .journal = table(journal::layout()),
            .settings = table(setting::layout()),
            .journalCodes = table(journal_code::layout()),
            .cards = table(card::layout()),
            .cars = table(car::layout()),
            .memos = table(memo::layout()),
            .suppliers = table(supplier::layout()),
            .units = table(unit::layout()),
            .openOrders = table(open_order::layout())};
}

} // namespace

bool TableSet::isAbsentFrom(const store::Database &database)
{
    return std::ranges::none_of(allLayouts(),
                                [&](const store::Layout &layout) { return database.hasTable(layout.name); });
}

TableSet TableSet::open(store::Database &database)
{
    return assemble(database, &store::Database::open);
}

TableSet TableSet::create(store::Database &database, const QString &password)
{
    // Begun before the first table is made, and committed only after the first contents are in: an
    // exception on the way skips commit().
    store::Transaction transaction(database);
    TableSet tables = assemble(database, &store::Database::create);
    addFirstContents(tables, password);
    transaction.commit();
    return tables;
}

store::Table &TableSet::catalogue(int key) const
{
    // Key 2 is at index 0 and key 12 at index 10. Key 1 gives -1, which becomes a huge size_t, and
    // at() throws.
    return *catalogues.at(size_t(key - catalogue::firstKey));
}

} // namespace tables
