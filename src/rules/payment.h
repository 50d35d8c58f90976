#pragma once

#include "rules/account.h"

#include <optional>

// Payments into a charge account. Each is one transaction and throws store::Error on failure.
namespace rules {

struct Payment {
    QDate date; // may be empty
    store::Decimal amount;
    store::Decimal allowance;
    std::optional<store::Decimal> tax; // gets a journal line of its own, even when 0; lowers no debt
    QString method;
    QString invoice;
};

// What is still owed after the payment; below 0 when it pays too much.
store::Decimal remainingDebt(const AccountFigures &account, const Payment &payment);

// Adds a payment row, books the money, and gives the customer's open orders their new previous debt.
void savePayment(tables::TableSet &tables, const Account &account, const Payment &payment, QDate today);

// Books a payment that leaves no debt, and removes the account instead of adding a row to it. Returns
// false, and writes nothing, if the payment does not settle the account exactly.
[[nodiscard]] bool clearAccount(tables::TableSet &tables, const Account &account, const Payment &payment,
                                QDate today);

} // namespace rules
