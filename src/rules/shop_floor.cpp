/*
 * Takes a repair order from check-in to its removal: checkIn() opens it from a registered vehicle,
 * archiveOrder() carries it into the history, the journal and the charge rows, and deleteOrder()
 * drops one that is unwritten. The add helpers copy fields from a source record, then set what it
 * lacks and store the row. archiveOrder() and deleteOrder() act on whichever open order is
 * current, so the caller must have gone to the right one first.
 */
#include "rules/shop_floor.h"

#include "rules/account.h"
#include "rules/journal.h"
#include "rules/notes.h"
#include "rules/order_lines.h"
#include "rules/totals.h"
#include "tables/charge.h"
#include "tables/journal.h"

using namespace tables;

namespace rules {
namespace {

void appendCopy(store::Table &table, const store::Record &source, const std::vector<store::Field> &fields)
{
    // The copies only fill the new row; the caller must set the rest and call store().
    table.append();
    for (const store::Field &field : fields)
        table.copy(field, source);
}

void addOpenOrder(store::Table &orders, const store::Record &vehicle, const AccountFigures &account,
                  QDate today)
{
    appendCopy(orders, vehicle,
               {vehicle::plate, vehicle::make, vehicle::model, vehicle::year, vehicle::engineSize,
                vehicle::owner, vehicle::companyCode});
    orders.set(order::checkedIn, today);
    setPreviousDebts(orders, account);
    orders.store();
}

void addArchivedOrder(store::Table &history, const store::Record &order, QDate today)
{
    appendCopy(history, order, order::commonFields());
    history.set(archived_order::archived, today);
    history.set(archived_order::discountAmount, discountOf(order));
    history.store();
}

void addChargeBill(store::Table &charges, const store::Record &order, QDate today)
{
    appendCopy(charges, order,
               {order::plate, order::make, order::owner, order::engineSize, order::checkedIn,
                order::mechanic1, order::mechanic2, order::companyCode, order::settlementMark, order::total,
                order::discountPercent, order::allowance, order::received, order::owed, order::addedTax,
                order::payDate, order::invoice});
    charges.set(charge::entered, today);
    charges.set(charge::note, notes::chargeBill(order));
    charges.store();
}

void removeCurrent(store::Table &orders)
{
    // pack() takes out marked rows, so the mark has to come first; last() then makes a remaining
    // order current.
    orders.setMarked(true);
    orders.pack();
    orders.last();
}

} // namespace

CheckIn checkIn(TableSet &tables, const QString &plate, QDate today)
{
    store::Transaction transaction(tables.database);
    CheckIn outcome = CheckIn::NotRegistered;
    if (tables.vehicles.locate(hasPlate(plate))) {
        const store::Record vehicle = tables.vehicles.current();
        // Worked out even if the vehicle proves to be in the shop already, so an account that
        // cannot be summed stops the check-in either way.
        const AccountFigures account = accountFigures(tables, Account::of(vehicle));
        // The search answers the question and, on a hit, also leaves the found order current.
        outcome = tables.openOrders.locate(hasPlate(plate)) ? CheckIn::AlreadyInShop : CheckIn::Done;
        if (outcome == CheckIn::Done)
            addOpenOrder(tables.openOrders, vehicle, account, today);
    }
    transaction.commit();
    return outcome;
}

Archiving archiveOrder(TableSet &tables, QDate today, QStringList *debtsLeft)
{
    if (!tables.openOrders.hasCurrent())
        return Archiving::NoOrder;
    const store::Record order = tables.openOrders.current();
    if (order[order::settlementMark].isEmpty() || !order[order::payDate].isValid())
        return Archiving::NotSettled;

    store::Transaction transaction(tables.database);
    addArchivedOrder(tables.archivedOrders, order, today);
    // The income is dated by the check-in, not the pay date, and so counts in the period of the
    // check-in.
    if (!order[order::received].isZero()) {
        bookIncome(tables,
                   {.date = order[order::checkedIn],
                    .code = journal_code::incomeCode(1),
                    .text = "工廠現入",
                    .amount = order[order::received],
                    .note = notes::receivedAtArchiving(order)},
                   today);
    }
    // Below 0 counts too: 1000 to pay and 1200 received leave -200, which is billed so that the
    // overpayment reaches the account.
    const bool isBilled = !order[order::owed].isZero();
    if (isBilled)
        addChargeBill(tables.charges, order, today);
    removeCurrent(tables.openOrders);
    // Comes after the removal, so the archived order is no longer among the open orders brought up
    // to date.
    if (isBilled)
        updatePreviousDebts(tables, debtsLeft);
    transaction.commit();
    return Archiving::Done;
}

Deletion deleteOrder(TableSet &tables)
{
    if (!tables.openOrders.hasCurrent())
        return Deletion::NoOrder;
    if (!isUnwritten(tables.openOrders.current()))
        return Deletion::WrittenOn;

    store::Transaction transaction(tables.database);
    removeCurrent(tables.openOrders);
    transaction.commit();
    return Deletion::Done;
}

} // namespace rules
