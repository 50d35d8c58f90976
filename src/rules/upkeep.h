#pragma once

#include "tables/table_set.h"

// Each of these is one transaction and throws store::Error on failure.
namespace rules {

// Packs every table but the open orders, and leaves each on the first record of its regular order. The
// open orders owe what the packed charge accounts then hold.
void rebuildAll(tables::TableSet &tables, QStringList *debtsLeft = nullptr);

// Packs the memos and puts them in order of creation. If that removes the memo that holds the whiteboard,
// its text moves to the memo that then comes first in the file.
void packMemos(tables::TableSet &tables);

// Makes current the memo that holds the whiteboard: the first in the file, whatever the order.
void goToWhiteboard(tables::TableSet &tables);

// Puts a text on the whiteboard as a pending change of that memo; adds a blank memo if there is none.
void writeWhiteboard(tables::TableSet &tables, const QString &text);

} // namespace rules
