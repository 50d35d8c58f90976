#include "rules/plate_change.h"

#include "rules/account.h"
#include "tables/vehicle.h"

using namespace tables;

namespace rules {
namespace {

void rename(store::Table &table, const QString &oldPlate, const QString &newPlate)
{
    // Whatever a screen has selected, each of the plate's records can be gone to.
    const store::Selection ofPlate(table, hasPlate(oldPlate));
    for (const int number : table.find(hasPlate(oldPlate))) {
        table.goTo(number);
        table.set(vehicle::plate, newPlate);
        table.store();
    }
}

} // namespace

PlateChange changePlate(TableSet &tables, const QString &oldPlate, const QString &newPlate)
{
    store::Table &vehicles = tables.vehicles;
    // A row held by the register grid must be seen by the searches.
    vehicles.store();
    if (tables.openOrders.count(hasPlate(oldPlate)) > 0)
        return PlateChange::InShop;
    if (vehicles.count(store::equals(vehicle::plate, newPlate)) > 0)
        return PlateChange::Duplicate;
    // Its history would merge with this vehicle's, and the open order would pass to it.
    if (tables.openOrders.count(hasPlate(newPlate)) > 0)
        return PlateChange::NewInShop;
    const std::vector<int> matches = vehicles.find(store::equals(vehicle::plate, oldPlate));
    if (matches.empty())
        return PlateChange::NotRegistered;

    store::Transaction transaction(tables.database);
    const int shown = vehicles.recordNumber();
    vehicles.goTo(matches.front());
    vehicles.set(vehicle::plate, newPlate);
    vehicles.set(vehicle::previousPlate, oldPlate);
    vehicles.store();
    vehicles.goTo(shown);
    rename(tables.archivedOrders, oldPlate, newPlate);
    rename(tables.charges, oldPlate, newPlate);
    transaction.commit();
    return PlateChange::Done;
}

} // namespace rules
