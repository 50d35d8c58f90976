/*
 * Answers from an order's marks, names and amounts which of its lines and sheets are in use, and
 * writes nothing.
 */
#include "rules/order_lines.h"

#include "tables/order.h"

using namespace tables;

namespace rules {
namespace {

bool isFilled(const QString &text)
{
    return !text.isEmpty() && !text.startsWith(u' ');
}

int namesOnFirstSheet(const store::Record &order)
{
    int names = 0;
    for (int number = 1; number <= order::linesPerSheet; ++number)
        names += isFilled(order[order::line(number).name]) ? 1 : 0;
    return names;
}

} // namespace

bool isLineEmpty(const store::Record &order, int number)
{
    const order::Line line = order::line(number);
    // A nameless line with a subtotal of 500 is not empty, since it still charges something.
    return !isFilled(order[line.name]) && order[line.subtotal].isZero();
}

bool isFirstSheetFull(const store::Record &order)
{
    return namesOnFirstSheet(order) == order::linesPerSheet;
}

bool opensSecondSheet(const store::Record &order)
{
    return isFirstSheetFull(order) || needsSecondSheet(order);
}

bool needsSecondSheet(const store::Record &order)
{
    for (int number = order::linesPerSheet + 1; number <= order::lineCount; ++number) {
        if (!isLineEmpty(order, number))
            return true;
    }
    return false;
}

bool isUnwritten(const store::Record &order)
{
    return !isFilled(order[order::settlementMark]) && order[order::received].isZero()
           && !isFilled(order[order::remarks]) && namesOnFirstSheet(order) == 0;
}

} // namespace rules
