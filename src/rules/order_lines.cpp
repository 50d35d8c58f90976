#include "rules/order_lines.h"

#include "tables/order.h"

using namespace tables;

namespace rules {
namespace {

bool isFilled(const QString &text)
{
    return !text.isEmpty() && !text.startsWith(u' ');
}

int countNames(const store::Record &order, int lastLine)
{
    int names = 0;
    for (int number = 1; number <= lastLine; ++number)
        names += isFilled(order[order::line(number).name]) ? 1 : 0;
    return names;
}

} // namespace

bool isFirstSheetFull(const store::Record &order)
{
    return countNames(order, order::linesPerSheet) == order::linesPerSheet;
}

bool needsSecondSheet(const store::Record &order)
{
    for (int number = order::linesPerSheet + 1; number <= order::lineCount; ++number) {
        const order::Line line = order::line(number);
        if (!order[line.name].isEmpty() || !order[line.subtotal].isZero())
            return true;
    }
    return false;
}

bool isUnwritten(const store::Record &order)
{
    return !isFilled(order[order::settlementMark]) && order[order::received].isZero()
           && !isFilled(order[order::remarks]) && countNames(order, order::lineCount) == 0;
}

} // namespace rules
