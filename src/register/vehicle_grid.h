#pragma once

#include "forms/dialog.h"
#include "tables/table_set.h"

namespace registry {

// The whole register as a grid, to correct, mark and sort. It leaves the register on its current row.
class VehicleGrid : public forms::Dialog
{
    Q_OBJECT

public:
    VehicleGrid(QWidget *parent, tables::TableSet &tables);
};

} // namespace registry
