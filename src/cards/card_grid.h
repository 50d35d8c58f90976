#pragma once

#include "tables/table_set.h"

class QWidget;

namespace cards {

// All business cards in one grid, to change, mark and sort them. It adds none and sets no dates.
void browseCards(QWidget *parent, tables::TableSet &tables);

} // namespace cards
