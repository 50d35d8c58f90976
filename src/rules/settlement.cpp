/*
 * Tests an order's settlement mark and pay date against its amounts and dates, and sets its tax
 * marker from the added tax.
 */
#include "rules/settlement.h"

#include "tables/order.h"

using namespace tables;

namespace rules {

void updateTaxMarker(store::Table &orders)
{
    if (orders.hasCurrent())
        orders.set(order::taxMarker, orders[order::addedTax].isZero() ? "" : "營稅");
}

bool isSettlementMark(const QString &mark)
{
    return mark == paidMark || mark == onAccountMark;
}

MarkFault checkMark(const store::Record &order)
{
    const QString mark = order[order::settlementMark];
    if (order[order::owed].isZero())
        return mark == onAccountMark ? MarkFault::OnAccountButPaid : MarkFault::None;
    // An overpaid order, say with -200 owed, is not at zero either, so the paid mark is a fault
    // there too.
    return mark == paidMark ? MarkFault::PaidButOwing : MarkFault::None;
}

bool isPayDatePlausible(const store::Record &order, QDate today)
{
    const QDate paid = order[order::payDate];
    return paid.isValid() && order[order::checkedIn] <= paid && paid <= today;
}

} // namespace rules
