#include "rules/account.h"

#include "tables/charge.h"

using namespace tables;

namespace rules {

store::Condition hasPlate(const QString &plate)
{
    if (plate.trimmed().isEmpty())
        return [](const store::Record &) { return false; };
    return store::equals(vehicle::plate, plate);
}

Account Account::of(const store::Record &vehicleOrOrder)
{
    return {.plate = vehicleOrOrder[vehicle::plate], .companyCode = vehicleOrOrder[vehicle::companyCode]};
}

store::Condition Account::rows() const
{
    if (!isCompany())
        return hasPlate(plate);
    return [ofPlate = hasPlate(plate), ofCompany = store::equals(charge::companyCode, companyCode)](
               const store::Record &row) { return ofCompany(row) || ofPlate(row); };
}

AccountFigures sumCharges(const store::Table &charges, const store::Condition &rows)
{
    AccountFigures figures;
    charges.forEach([&](const store::Record &row) {
        if (rows && !rows(row))
            return;
        const store::Decimal payment = row[charge::payment];
        ++(payment.isZero() ? figures.billCount : figures.paymentCount);
        figures.owed += row[charge::owed];
        figures.payments += payment;
        figures.allowances += row[charge::paymentAllowance];
    });
    return figures;
}

AccountFigures accountFigures(TableSet &tables, const Account &account)
{
    tables.charges.setOrder(charge::byCompanyAndPlate);
    return sumCharges(tables.charges, account.rows());
}

AccountFigures allAccountFigures(TableSet &tables)
{
    tables.charges.setOrder(charge::byCompanyAndPlate);
    return sumCharges(tables.charges);
}

void updatePreviousDebts(TableSet &tables)
{
    store::Table &orders = tables.openOrders;
    struct Debt {
        int order;
        store::Condition rows;
        store::Decimal receivable;
    };
    std::vector<Debt> debts;
    orders.forEach([&](const store::Record &order) {
        debts.push_back({order.recordNumber(), Account::of(order).rows(), {}});
    });
    // One pass over the charges for all the orders.
    tables.charges.forEach([&](const store::Record &row) {
        const store::Decimal owed =
            row[charge::owed] - (row[charge::payment] + row[charge::paymentAllowance]);
        for (Debt &debt : debts) {
            if (debt.rows(row))
                debt.receivable += owed;
        }
    });

    store::Transaction transaction(tables.database);
    const int current = orders.recordNumber();
    for (const Debt &debt : debts) {
        const store::Record order = orders.record(debt.order);
        const store::Decimal totalOwed = order[order::owed] + debt.receivable;
        if (order[open_order::previousDebt] == debt.receivable && order[open_order::totalOwed] == totalOwed)
            continue;
        orders.goTo(debt.order);
        orders.set(open_order::previousDebt, debt.receivable);
        orders.set(open_order::totalOwed, totalOwed);
    }
    orders.store();
    if (current != 0)
        orders.goTo(current);
    transaction.commit();
}

void removeAccount(TableSet &tables, const Account &account)
{
    store::Transaction transaction(tables.database);
    tables.charges.setOrder(charge::byCompanyAndPlate);
    tables.charges.remove(account.rows());
    updatePreviousDebts(tables);
    transaction.commit();
}

} // namespace rules
