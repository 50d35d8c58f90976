#include "rules/account.h"

#include "tables/charge.h"

#include <map>
#include <optional>

using namespace tables;

namespace rules {

namespace {

bool isBlank(const QString &plate)
{
    return plate.trimmed().isEmpty();
}

} // namespace

store::Condition hasPlate(const QString &plate)
{
    if (isBlank(plate))
        return [](const store::Record &) { return false; };
    return store::equals(vehicle::plate, plate);
}

std::vector<int> findPlate(const store::Table &table, const QString &plate)
{
    return isBlank(plate) ? std::vector<int>() : table.find(vehicle::plate, plate);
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
        store::Decimal receivable;
        int lastRow = 0; // so that a row of both its plate and its company counts once
    };
    std::vector<Debt> debts;
    // The rows of Account::rows(), found by their stored plate and company code in one pass over the
    // charges rather than in one for each order.
    using Index = std::map<std::string, std::vector<size_t>, std::less<>>;
    Index byPlate;
    Index byCompany;
    orders.forEach([&](const store::Record &order) {
        const Account account = Account::of(order);
        if (!account.plate.trimmed().isEmpty())
            byPlate[std::string(order.trimmedBytes(order::plate))].push_back(debts.size());
        if (account.isCompany())
            byCompany[std::string(order.trimmedBytes(order::companyCode))].push_back(debts.size());
        debts.push_back({.order = order.recordNumber()});
    });
    tables.charges.forEach([&](const store::Record &row) {
        std::optional<store::Decimal> owed;
        const auto addTo = [&](const Index &index, std::string_view key) {
            const auto match = index.find(key);
            if (match == index.end())
                return;
            for (const size_t at : match->second) {
                Debt &debt = debts[at];
                if (std::exchange(debt.lastRow, row.recordNumber()) == row.recordNumber())
                    continue;
                if (!owed)
                    owed = row[charge::owed] - (row[charge::payment] + row[charge::paymentAllowance]);
                debt.receivable += *owed;
            }
        };
        addTo(byPlate, row.trimmedBytes(charge::plate));
        addTo(byCompany, row.trimmedBytes(charge::companyCode));
    });

    store::Transaction transaction(tables.database);
    const int current = orders.recordNumber();
    {
        // Whatever a screen has selected, every order can be gone to.
        const store::Selection everyOrder(orders, store::Condition());
        for (const Debt &debt : debts) {
            const store::Record order = orders.record(debt.order);
            const store::Decimal totalOwed = order[order::owed] + debt.receivable;
            if (order[open_order::previousDebt] == debt.receivable
                && order[open_order::totalOwed] == totalOwed)
                continue;
            orders.goTo(debt.order);
            orders.set(open_order::previousDebt, debt.receivable);
            orders.set(open_order::totalOwed, totalOwed);
        }
        orders.store();
    }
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
