#pragma once

#include "tables/table_set.h"

class QWidget;

namespace registry {

// The whole register as a grid, to correct, mark and sort. It leaves the register on its current row.
void browseVehicles(QWidget *parent, tables::TableSet &tables);

} // namespace registry
