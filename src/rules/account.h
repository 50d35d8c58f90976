#pragma once

#include "tables/table_set.h"

// Charge accounts and what is owed on them. Marked rows count until they are packed away.
namespace rules {

// The rows of one plate, in any table that has plates. A blank plate has none.
store::Condition hasPlate(const QString &plate);
// Their numbers, in the table's order, looked up without reading the table through.
std::vector<int> findPlate(const store::Table &table, const QString &plate);

// What ties a row of any table with plates to a charge account: its plate and its company code, as stored
// without trailing blanks. An empty one ties it to none.
struct AccountKey {
    std::string_view plate;
    std::string_view companyCode;

    static AccountKey of(const store::Record &row);
};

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

    AccountFigures &operator+=(const AccountFigures &other);

    // Of one stored row. Throws store::UnreadableValue for a figure that cannot be read.
    static AccountFigures of(const store::Record &row);
};

// Over the stored rows that meet the condition, or over all. Moves nothing.
AccountFigures sumCharges(const store::Table &charges, const store::Condition &rows = {});

// The same for one account and for all of them. Both leave the charges in company and plate order.
AccountFigures accountFigures(tables::TableSet &tables, const Account &account);
AccountFigures allAccountFigures(tables::TableSet &tables);

// The current open order's previous bills and debt, and its total owed that follows, as pending changes.
void setPreviousDebts(store::Table &orders, const AccountFigures &account);

// Gives every open order the figures of its own account, as a check-in would now. Call within every command
// that changes a charge account; the open orders stay on the same record.
//
// An order whose account or own owed amount cannot be read is left as it is, and the others are brought up
// to date all the same; `debtsLeft`, if given, gets why, once for each value that could not be read.
void updatePreviousDebts(tables::TableSet &tables, QStringList *debtsLeft = nullptr);

// A charge row corrected by hand, stored with the previous debts that follow from it in one commit.
void storeCharge(tables::TableSet &tables, QStringList *debtsLeft = nullptr);
// The marked charge rows removed in the same way; the charges are left in company and plate order.
void packCharges(tables::TableSet &tables, QStringList *debtsLeft = nullptr);

// Removes the account's rows, marked or not, and no other. Throws store::Error.
//
// The commands that change an account pass `debtsLeft` on to updatePreviousDebts().
void removeAccount(tables::TableSet &tables, const Account &account, QStringList *debtsLeft = nullptr);

} // namespace rules
