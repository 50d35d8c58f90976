#pragma once

#include "tables/vehicle.h"

// What open and archived repair orders have in common. Charge bills repeat some of it.
namespace tables::order {

// Whole yuan, with room for 24 lines of 999.9 x 99,999 and a sign.
inline constexpr int amountWidth = 11;

using vehicle::companyCode;
using vehicle::engineSize;
using vehicle::make;
using vehicle::owner;
using vehicle::plate;

inline constexpr store::Date checkedIn{"datee"};
inline constexpr store::Number odometer{"km", 8};
inline constexpr store::Text odometerUnit{"km_h", 4};
inline constexpr store::Text mechanic1{"worke_1", 1};
inline constexpr store::Text mechanic2{"worke", 1};
inline constexpr store::Text remarks{"ab1", 50};

inline constexpr store::Text settlementMark{"inman", 1}; // "+" paid, "-" on account or overpaid, blank open
inline constexpr store::Date payDate{"date_3"};
inline constexpr store::Text payMethod{"ab_3", 50};
inline constexpr store::Text invoice{"ab_4", 50};
inline constexpr store::Number discountPercent{"nnt", 3}; // the share that is charged; 0 charges all
inline constexpr store::Number allowance{"ntx_1", amountWidth};
inline constexpr store::Number received{"intt", amountWidth};
inline constexpr store::Number addedTax{"ntx_5", amountWidth};
inline constexpr store::Text taxMarker{"num_r", 4};
inline constexpr store::Number total{"nt", amountWidth};
inline constexpr store::Number owed{"insm", amountWidth}; // below 0 when overpaid

inline constexpr int linesPerSheet = 12;
inline constexpr int lineCount = 24;

struct Line {
    store::Text name;
    store::Text supplier; // and the purchase price in the shop's own code: never printed
    store::Number quantity;
    store::Text unit;
    store::Number price;
    store::Number factor; // 0 charges the full price
    store::Number subtotal;
};

// Lines are numbered from 1.
constexpr Line line(int number)
{
    return {.name{{"aa", number}, 50},
            .supplier{{"xaa", number}, 10},
            .quantity{{"qty_", number}, 6, 1},
            .unit{{"kaa", number}, 4},
            .price{{"nta_", number}, 6},
            .factor{{"yu_", number}, 4, 2},
            .subtotal{{"ntb_", number}, 9}};
}

// All of the above: what archiving carries over.
std::vector<store::Field> commonFields();

} // namespace tables::order

// The open repair orders: one for each vehicle in the shop.
namespace tables::open_order {

using vehicle::model;
using vehicle::year;

inline constexpr store::Number previousBills{"tot", 6};
inline constexpr store::Number previousDebt{"tsm", order::amountWidth + 2};
inline constexpr store::Number totalOwed{"ntx_2", order::amountWidth + 2};

struct TaxFigures {
    store::Number beforeTax;
    store::Number tax;
    store::Number afterTax;
};

inline constexpr TaxFigures taxAdded{
    {"ntx_3", order::amountWidth}, {"ntra", order::amountWidth}, {"ntr", order::amountWidth}};
inline constexpr TaxFigures taxIncluded{
    {"ntx_3kk", order::amountWidth}, {"ntrakk", order::amountWidth}, {"ntrkk", order::amountWidth}};

inline constexpr store::Order byCheckIn{"wkwk", order::checkedIn.name};
inline constexpr store::Order byCompany{"wkwk_1", order::companyCode.name};

store::Layout layout();

} // namespace tables::open_order

// The archived repair orders.
namespace tables::archived_order {

inline constexpr store::Date archived{"ndate"};
inline constexpr store::Number discountAmount{"ntx_3", order::amountWidth};
inline constexpr store::Text changeReason{"ab2", 50};

inline constexpr store::Order byPlate{"carwk2", order::plate.name};
inline constexpr store::Order byPlateAndCheckIn{"wk2date", order::plate.name, order::checkedIn.name};
inline constexpr store::Order byCheckIn{"wk2datee", order::checkedIn.name};
inline constexpr store::Order byCheckInForStatistics{"wk_abc", order::checkedIn.name};
inline constexpr store::Order byArchiveDate{"wk2ndatee", archived.name};

store::Layout layout();

// The work table of the history prints: the same fields, one vehicle's orders.
inline constexpr char extractName[] = "carwk2a";

} // namespace tables::archived_order
