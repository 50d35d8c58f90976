#pragma once

#include "store/record.h"

// Questions about what is written on an open or archived repair order.
namespace rules {

// Whether all twelve item names of sheet 1 are filled. A name that begins with a blank is not.
bool isFirstSheetFull(const store::Record &order);

// Whether any of lines 13 to 24 has an item name or an amount, so that a bill needs all 24 lines.
bool needsSecondSheet(const store::Record &order);

// Whether the order has no settlement mark, received amount, item name or remarks.
bool isUnwritten(const store::Record &order);

} // namespace rules
