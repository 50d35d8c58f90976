#include "rules/order_lines.h"

#include "tables/order.h"

using namespace tables;

namespace rules {
namespace {

bool isFilled(const QString &text)
{
    return !text.isEmpty() && !text.startsWith(u' ');
}

bool areLinesEmpty(const store::Record &order, int firstLine, int lastLine)
{
    for (int number = firstLine; number <= lastLine; ++number) {
        if (!isLineEmpty(order, number))
            return false;
    }
    return true;
}

} // namespace

bool isLineEmpty(const store::Record &order, int number)
{
    const order::Line line = order::line(number);
    return !isFilled(order[line.name]) && order[line.subtotal].isZero();
}

bool isFirstSheetFull(const store::Record &order)
{
    for (int number = 1; number <= order::linesPerSheet; ++number) {
        if (!isFilled(order[order::line(number).name]))
            return false;
    }
    return true;
}

bool needsSecondSheet(const store::Record &order)
{
    return !areLinesEmpty(order, order::linesPerSheet + 1, order::lineCount);
}

bool isUnwritten(const store::Record &order)
{
    return !isFilled(order[order::settlementMark]) && order[order::received].isZero()
           && !isFilled(order[order::remarks]) && areLinesEmpty(order, 1, order::lineCount);
}

} // namespace rules
