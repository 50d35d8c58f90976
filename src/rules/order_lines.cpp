#include "rules/order_lines.h"

#include "tables/order.h"

using namespace tables;

namespace rules {

bool needsSecondSheet(const store::Record &order)
{
    for (int number = order::linesPerSheet + 1; number <= order::lineCount; ++number) {
        const order::Line line = order::line(number);
        if (!order[line.name].isEmpty() || !order[line.subtotal].isZero())
            return true;
    }
    return false;
}

} // namespace rules
