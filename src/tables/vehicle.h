#pragma once

#include "store/field.h"

// The vehicle register: one record for each plate.
namespace tables::vehicle {

inline constexpr store::Text plate{"num", 8};
inline constexpr store::Text make{"make", 70};
inline constexpr store::Text owner{"name", 40};
inline constexpr store::Text model{"type", 12};
inline constexpr store::Text year{"year", 7};
inline constexpr store::Text engineSize{"cc", 4}; // a number in some folders
inline constexpr store::Text colour{"color", 6};
inline constexpr store::Text salesAgent{"sael", 6};
inline constexpr store::Text engineNumber{"vin", 100};
inline constexpr store::Text bodyNumber{"body", 100};
inline constexpr store::Text companyCode{"lees", 3}; // vehicles with the same code share a charge account
inline constexpr store::Text phone1{"tel_1", 11};
inline constexpr store::Text phone2{"tel_2", 11};
inline constexpr store::Text fax{"fax", 11};
inline constexpr store::Text pager{"bibi", 11};
inline constexpr store::Text mobile{"radio", 11};
inline constexpr store::Text taxNumber{"unify", 12};
inline constexpr store::Text company{"ltd", 100};
inline constexpr store::Text address{"addr", 100};
inline constexpr store::Text remark{"carmemo", 100};
inline constexpr store::Text delivered{"date", 8}; // a date in some folders
inline constexpr store::Date created{"date_d"};
inline constexpr store::Text previousPlate{"num_r", 8};
inline constexpr store::LongText diagnosis{"moo"};

inline constexpr store::Order byPlate{"cardtb", plate.name};
inline constexpr store::Order byCompany{"cardtb_2", companyCode.name, plate.name};
inline constexpr store::Order byOwner{"cardtb_3", owner.name};
inline constexpr store::Order byMake{"cardtb_4", make.name};

store::Layout layout();

} // namespace tables::vehicle

// A list of car names that every folder has and no screen uses.
namespace tables::make_list {

inline constexpr store::Text name{"make_na", 70};

inline constexpr store::Order byName{"make", name.name};

store::Layout layout();

} // namespace tables::make_list
