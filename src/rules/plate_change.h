#pragma once

#include "tables/table_set.h"

namespace rules {

enum class PlateChange {
    Done,
    InShop,       // the old plate has an open order
    Duplicate,    // the new plate is registered, be it to this very vehicle or to a marked one
    NewInShop,    // the new plate has an open order, left by a vehicle that is no longer registered
    NotRegistered // the old plate is not
};

// Renames the vehicle, its archived orders and its charge rows, as one transaction; notes that quote the
// old plate stay as written. The register keeps its current vehicle. Throws store::Error on failure.
[[nodiscard]] PlateChange changePlate(tables::TableSet &tables, const QString &oldPlate,
                                      const QString &newPlate);

} // namespace rules
