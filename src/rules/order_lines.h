#pragma once

#include "store/record.h"

// Questions about what is written on an open or archived repair order.
namespace rules {

// Whether a line neither names an item nor charges anything. A name that begins with a blank names none, as a
// catalogue entry that is meant to leave its line unused. Lines are numbered from 1.
bool isLineEmpty(const store::Record &order, int number);

// Whether all twelve lines of sheet 1 name an item.
bool isFirstSheetFull(const store::Record &order);

// Whether sheet 2 may be shown: once sheet 1 is full, and whenever a line of its own is not empty, so that no
// line that the order bills is out of the clerk's sight and reach.
bool opensSecondSheet(const store::Record &order);

// Whether any of lines 13 to 24 is not empty, so that a bill needs all 24 lines.
bool needsSecondSheet(const store::Record &order);

// Whether the order has no settlement mark, received amount, remarks or item name on sheet 1; the amounts of
// its lines and the lines of sheet 2 do not count.
bool isUnwritten(const store::Record &order);

} // namespace rules
