#pragma once

#include "tables/order.h"

// The charge accounts. A row is a charge bill, which repeats its order's fields, or a payment.
namespace tables::charge {

using order::addedTax;
using order::allowance;
using order::companyCode;
using order::discountPercent;
using order::engineSize;
using order::make;
using order::mechanic1;
using order::mechanic2;
using order::owed;
using order::owner;
using order::payDate;
using order::plate;
using order::received;
using order::settlementMark;
using order::total;

inline constexpr store::Date date{"datee"};    // of the check-in, or of the payment
inline constexpr store::Date entered{"ndate"}; // the day of archiving, or of the payment's entry
inline constexpr store::Text invoice{"ab_4", 100};
inline constexpr store::Text note{"ab1", 254};
inline constexpr store::Number payment{"ntx_2", order::amountWidth}; // not 0 makes the row a payment
inline constexpr store::Number paymentAllowance{"ntx_3", order::amountWidth};
inline constexpr store::Number paymentTax{"ntx_4", order::amountWidth};

inline constexpr store::Order byCompanyAndPlate{"wknum", companyCode.name, plate.name};
inline constexpr store::Order byPlate{"wklee", plate.name};
inline constexpr store::Order byDate{"wkdatee", date.name};
inline constexpr store::Order byEntryDate{"wkwkndatee", entered.name};

store::Layout layout();

} // namespace tables::charge
