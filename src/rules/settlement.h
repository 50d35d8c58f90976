#pragma once

#include "store/table.h"

// The rules of an order's settlement, for open and archived orders alike.
namespace rules {

inline constexpr char paidMark[] = "+";
inline constexpr char onAccountMark[] = "-"; // also when overpaid

// One of the two: an order without either counts in no business statistic.
bool isSettlementMark(const QString &mark);

// Makes the current order's tax marker follow its added tax, as a pending change.
void updateTaxMarker(store::Table &orders);

enum class MarkFault { None, PaidButOwing, OnAccountButPaid };

// Holds the settlement mark against the owed amount as it stands: recompute first.
MarkFault checkMark(const store::Record &order);

// Whether there is a pay date, neither before the check-in nor after today.
bool isPayDatePlausible(const store::Record &order, QDate today);

} // namespace rules
