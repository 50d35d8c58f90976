#include "rules/totals.h"

#include "tables/order.h"
#include "tables/settings.h"

using namespace tables;
using store::Decimal;

namespace rules {
namespace {

struct Unrounded {
    Decimal net; // after discount and allowance
    Decimal owed;
};

Decimal discounted(Decimal total, Decimal percent)
{
    return percent.isZero() ? total : total * percent / 100;
}

Unrounded recompute(store::Table &orders)
{
    Decimal total;
    for (int number = 1; number <= order::lineCount; ++number) {
        const order::Line line = order::line(number);
        const Decimal factor = orders[line.factor];
        const Decimal subtotal = orders[line.quantity] * orders[line.price] * (factor.isZero() ? 1 : factor);
        orders.set(line.subtotal, subtotal);
        total += subtotal;
    }
    const Decimal net = discounted(total, orders[order::discountPercent]) - orders[order::allowance];
    const Decimal owed = net - orders[order::received] + orders[order::addedTax];
    orders.set(order::total, total);
    orders.set(order::owed, owed);
    return {.net = net, .owed = owed};
}

void setTaxFigures(store::Table &orders, const open_order::TaxFigures &fields, Decimal beforeTax, Decimal tax,
                   Decimal afterTax)
{
    orders.set(fields.beforeTax, beforeTax);
    orders.set(fields.tax, tax);
    orders.set(fields.afterTax, afterTax);
}

} // namespace

void recomputeOpenOrder(TableSet &tables)
{
    store::Table &orders = tables.openOrders;
    if (!orders.hasCurrent())
        return;
    const auto [net, owed] = recompute(orders);
    orders.set(open_order::totalOwed, owed + orders[open_order::previousDebt]);

    const Decimal rate = tables.settings[setting::taxRate];
    const Decimal tax = net * rate;
    setTaxFigures(orders, open_order::taxAdded, net, tax, net + tax);
    // Dividing last keeps an exact half from slipping just below it.
    if (const Decimal gross = rate + 1; !gross.isZero())
        setTaxFigures(orders, open_order::taxIncluded, net / gross, tax / gross, net);
    else
        setTaxFigures(orders, open_order::taxIncluded, 0, 0, 0);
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
    if (blankedDate(orders))
        return false;
    recompute(orders);
    orders.set(archived_order::discountAmount, discountOf(orders.current()));
    orders.store();
    return true;
}

std::optional<store::Date> blankedDate(const store::Table &orders)
{
    const store::Record stored = orders.record(orders.recordNumber());
    for (const store::Date &date : {order::checkedIn, order::payDate}) {
        if (stored[date].isValid() && !orders[date].isValid())
            return date;
    }
    return std::nullopt;
}

Decimal discountOf(const store::Record &order)
{
    const Decimal total = order[order::total];
    const Decimal exact = total - discounted(total, order[order::discountPercent]);
    const Decimal charged =
        order[order::owed] + order[order::received] + order[order::allowance] - order[order::addedTax];
    // A yuan or more is no rounding but an owed amount that was never brought up to date.
    const Decimal rounding = total - charged - exact;
    return -1 < rounding && rounding < 1 ? exact + rounding : exact;
}

} // namespace rules
