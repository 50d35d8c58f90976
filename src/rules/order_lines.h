#pragma once

#include "store/record.h"

// Questions about the item lines of an open or archived repair order.
namespace rules {

// Whether any of lines 13 to 24 has an item name or an amount, so that a bill needs all 24 lines.
bool needsSecondSheet(const store::Record &order);

} // namespace rules
