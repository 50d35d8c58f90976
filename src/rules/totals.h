#pragma once

#include "tables/table_set.h"

#include <optional>

// The computed amounts of a repair order, in whole yuan: each figure is rounded where it is worked out, and a
// total is the sum of figures so rounded, so that what is shown and printed adds up as it stands.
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
// Unless blankedDate() names a date, when it stores nothing and returns false.
[[nodiscard]] bool saveArchivedOrder(tables::TableSet &tables);

// The check-in or pay date, if the changes of the current archived order would blank it: without its dates
// an order drops out of every period. One that was blank before may stay so.
std::optional<store::Date> blankedDate(const store::Table &orders);

// The owed amount with the previous debt; also of an order that has only been checked in, whose stored
// total owed is still 0.
store::Decimal totalOwedOf(const store::Record &openOrder);

// What the discount percent takes off the order's total, in whole yuan: the total less what is charged of it.
// Also of a charge bill, which holds the same figures.
store::Decimal discountOf(const store::Record &order);

} // namespace rules
