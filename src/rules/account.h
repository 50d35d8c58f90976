#pragma once

#include "tables/table_set.h"

// Charge accounts and what is owed on them. Marked rows count until they are packed away.
namespace rules {

// The rows of one plate, in any table that has plates. A blank plate has none.
store::Condition hasPlate(const QString &plate);
// Their numbers, in the table's order, looked up without reading the table through.
std::vector<int> findPlate(const store::Table &table, const QString &plate);

// One customer's account: the rows of the plate and, if there is a company code, those of the code too.
struct Account {
    QString plate;
    QString companyCode;

    static Account of(const store::Record &vehicleOrOrder);

    bool isCompany() const { return !companyCode.trimmed().isEmpty(); }
    store::Condition rows() const;
};

struct AccountFigures {
    int billCount = 0;
    int paymentCount = 0; // rows with a payment; one that holds only an allowance counts as a bill
    store::Decimal owed;
    store::Decimal payments;
    store::Decimal allowances;

    store::Decimal receivable() const { return owed - (payments + allowances); } // below 0 when overpaid
};

// Over the stored rows that meet the condition, or over all. Moves nothing.
AccountFigures sumCharges(const store::Table &charges, const store::Condition &rows = {});

// The same for one account and for all of them. Both leave the charges in company and plate order.
AccountFigures accountFigures(tables::TableSet &tables, const Account &account);
AccountFigures allAccountFigures(tables::TableSet &tables);

// Gives every open order the receivable of its own account as its previous debt, as a check-in would now.
// Call within every command that changes a charge account; the open orders stay on the same record.
void updatePreviousDebts(tables::TableSet &tables);

// Removes the account's rows, marked or not, and no other. Throws store::Error.
void removeAccount(tables::TableSet &tables, const Account &account);

} // namespace rules
