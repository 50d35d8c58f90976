#pragma once

#include "tables/table_set.h"

// The computed amounts of a repair order. Nothing is rounded on the way: each result is rounded once, by
// the field that takes it.
//
// These work on the table's current order with its pending changes, and do nothing without one.
namespace rules {

// Subtotals, total, owed amount, total owed and the six tax figures, as pending changes.
void recomputeOpenOrder(tables::TableSet &tables);

// Subtotals, total and owed amount, as pending changes.
void recomputeArchivedOrder(tables::TableSet &tables);

// Recompute and store; an archived order also gets its discount amount anew, while its charge bill and
// journal line stay as they are. On store::Error the changes are still pending.
void saveOpenOrder(tables::TableSet &tables);
void saveArchivedOrder(tables::TableSet &tables);

// What the discount percent takes off the order's total. It takes up the rounding of the total and of the
// owed amount, so that the order's figures add up.
store::Decimal discountOf(const store::Record &order);

} // namespace rules
