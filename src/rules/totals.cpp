/*
 * Works out an order's amounts from the quantities, prices and factors of its lines. recompute()
 * serves both kinds of order; an open one then gets its total owed and two sets of tax figures, an
 * archived one its discount amount on saving. The order of the steps matters, since later figures
 * read what earlier ones have set in the current record. The results stay pending until a save
 * function calls store().
 */
#include "rules/totals.h"

#include "store/error.h"
#include "tables/order.h"
#include "tables/settings.h"

using namespace tables;
using store::Decimal;

namespace rules {
namespace {

// What the discount percent leaves of the total, in whole yuan.
Decimal charged(Decimal total, Decimal percent)
{
    // The percent is the share that is charged: 90 of 1000 gives 900. A 0 means no discount, not a
    // free order.
    return percent.isZero() ? total : (total * percent / 100).rounded();
}

// Returns the net amount, after discount and allowance.
Decimal recompute(store::Table &orders)
{
    Decimal total;
    for (int number = 1; number <= order::lineCount; ++number) {
        const order::Line line = order::line(number);
        const Decimal factor = orders[line.factor];
        // A factor of 0 counts as 1: 2 pieces at 150 come to 300, not 0.
        const Decimal subtotal =
            (orders[line.quantity] * orders[line.price] * (factor.isZero() ? 1 : factor)).rounded();
        orders.set(line.subtotal, subtotal);
        total += subtotal;
    }
    const Decimal net = charged(total, orders[order::discountPercent]) - orders[order::allowance];
    orders.set(order::total, total);
    // With net 900, 500 received and 45 added tax, 445 is owed; the figure falls below 0 when too
    // much was received.
    orders.set(order::owed, net - orders[order::received] + orders[order::addedTax]);
    return net;
}

void setTaxFigures(store::Table &orders, const open_order::TaxFigures &fields, Decimal beforeTax, Decimal tax)
{
    orders.set(fields.beforeTax, beforeTax);
    orders.set(fields.tax, tax);
    orders.set(fields.afterTax, beforeTax + tax);
}

// Also where what stands there cannot be read as a date: that is to be typed over, not wiped out.
bool holdsDate(const store::Record &order, const store::Date &field)
{
    try {
        return order[field].isValid();
    } catch (const store::UnreadableValue &) {
        return true;
    }
}

} // namespace

void recomputeOpenOrder(TableSet &tables)
{
    store::Table &orders = tables.openOrders;
    if (!orders.hasCurrent())
        return;
    const Decimal net = recompute(orders).rounded();
    orders.set(open_order::totalOwed, totalOwedOf(orders.current()));

    const Decimal rate = tables.settings[setting::taxRate];
    setTaxFigures(orders, open_order::taxAdded, net, (net * rate).rounded());
    // The net amount holds the tax: the amount before it is rounded, and the tax is what is left.
    if (const Decimal gross = rate + 1; !gross.isZero()) {
        // At a rate of 0.05, net 1000 gives 952 before tax and 48 tax, which add up to 1000 again.
        const Decimal beforeTax = (net / gross).rounded();
        setTaxFigures(orders, open_order::taxIncluded, beforeTax, net - beforeTax);
    } else {
        setTaxFigures(orders, open_order::taxIncluded, 0, 0);
    }
}

void recomputeArchivedOrder(TableSet &tables)
{
    if (tables.archivedOrders.hasCurrent())
        recompute(tables.archivedOrders);
}

void saveOpenOrder(TableSet &tables)
{
    recomputeOpenOrder(tables);
    tables.openOrders.store();
}

bool saveArchivedOrder(TableSet &tables)
{
    store::Table &orders = tables.archivedOrders;
    if (!orders.hasCurrent())
        return true;
    // Tested before anything is recomputed, so a refusal leaves the pending changes as they were
    // typed.
    if (blankedDate(orders))
        return false;
    recompute(orders);
    orders.set(archived_order::discountAmount, discountOf(orders.current()));
    orders.store();
    return true;
}

std::optional<store::Date> blankedDate(const store::Table &orders)
{
    // The row as last stored, to hold against the same row with its pending changes.
    const store::Record stored = orders.record(orders.recordNumber());
    const store::Record changed = orders.current();
    for (const store::Date &date : {order::checkedIn, order::payDate}) {
        if (holdsDate(stored, date) && !holdsDate(changed, date))
            return date;
    }
    return std::nullopt;
}

Decimal totalOwedOf(const store::Record &openOrder)
{
    return openOrder[order::owed] + openOrder[open_order::previousDebt];
}

Decimal discountOf(const store::Record &order)
{
    // A total of 1000 at 90 percent gives 100; at 0 percent it gives 0.
    const Decimal total = order[order::total].rounded();
    return total - charged(total, order[order::discountPercent]);
}

} // namespace rules
