#pragma once

#include "tables/table_set.h"

class QWidget;

namespace registry {

// Opens the search, which leaves the register on the vehicle found.
void searchVehicle(QWidget *parent, tables::TableSet &tables);

} // namespace registry
