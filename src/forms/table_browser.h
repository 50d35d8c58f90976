#pragma once

#include "forms/grid_model.h"
#include "forms/table_buttons.h"

namespace forms {

struct TableBrowser {
    QString name;
    QString title;
    QString banner;
    QString instruction;
    std::vector<GridColumn> columns;
    std::vector<Sort> sorts;
};

// Shows the whole table in a modal grid, to change, mark and sort its records; none can be added. The table
// stays on the row and in the order in which the clerk leaves it.
void browseTable(QWidget *parent, store::Table &table, const TableBrowser &browser);

} // namespace forms
