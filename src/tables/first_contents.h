#pragma once

#include "tables/table_set.h"

namespace tables {

// What a new data folder starts with: the settings, the journal codes and short lists to pick from.
void addFirstContents(TableSet &tables, const QString &password);

} // namespace tables
