#pragma once

#include "forms/box.h"
#include "tables/table_set.h"

// What the function keys offer in the boxes of an order.
namespace shopfloor {

using KeyHandler = std::function<void(forms::Box &, int key)>;

// F2 to F12, each from its own catalogue.
KeyHandler pickItemName(const tables::TableSet &tables);

// F2.
KeyHandler pickMechanic(const tables::TableSet &tables);
KeyHandler pickSupplier(const tables::TableSet &tables);
KeyHandler pickUnit(const tables::TableSet &tables, const QString &heading = " 單位"); // or a pay method

} // namespace shopfloor
