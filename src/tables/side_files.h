/*
 * Declares the fields, sort orders and layouts of three side tables: business cards, car names and
 * memos. TableSet passes the layouts to the database to open or create the tables, and screens
 * address a record's values through the field constants, so a field's quoted name has to agree
 * with the table in the data folder.
 */
#pragma once

#include "store/field.h"

// The business cards.
namespace tables::card {

inline constexpr store::Text name{"hona", 8};
inline constexpr store::Text nickname{"honb", 8};
inline constexpr store::Text trade{"ho1", 8};
inline constexpr store::Text relation{"ho2", 8};
// The card's numbers have 10 positions where the vehicle register has 11, so a full-width number
// from there does not fit here.
inline constexpr store::Text mobile{"ho4", 10};
inline constexpr store::Text phone1{"ho5", 10};
inline constexpr store::Text phone2{"ho6", 10};
inline constexpr store::Text fax{"ho7", 10};
inline constexpr store::Text pager{"ho8", 10};
inline constexpr store::Text company{"hob10", 26};
inline constexpr store::Text address{"hob11", 40};
inline constexpr store::Text jobTitle{"hob15", 8};
inline constexpr store::Text taxNumber{"hob16", 10};
inline constexpr store::Text note1{"hoc24", 40};
inline constexpr store::Text note2{"hoc26", 40};
inline constexpr store::Text note3{"hoc27", 40};
inline constexpr store::Text note4{"hoc28", 40};
inline constexpr store::Date created{"ho25"};
inline constexpr store::Date updated{"ho29"};
inline constexpr store::LongText memo{"homo"};

inline constexpr store::Order byName{"hol", name.name};
inline constexpr store::Order byTrade{"hol_1", trade.name};
inline constexpr store::Order byRelation{"hol_2", relation.name};
inline constexpr store::Order byAddress{"hol_3", address.name};

store::Layout layout();

} // namespace tables::card

// The car directory, whose names the register offers for a vehicle's make.
namespace tables::car {

// As wide as vehicle::make, so that a name offered from here fits the register uncut.
inline constexpr store::Text name{"car_name", 70};
inline constexpr store::Date created{"car_date"};
inline constexpr store::Date updated{"t_date"};
inline constexpr store::LongText details{"car_p"};

inline constexpr store::Order byName{"tolva", name.name};

store::Layout layout();

} // namespace tables::car

namespace tables::memo {

inline constexpr store::Text summary{"a_1", 50};
inline constexpr store::LongText body{"a_2"};
inline constexpr store::Date created{"a_date"};
inline constexpr store::Date updated{"a_dada"};
inline constexpr store::LongText whiteboard{"a_3"}; // the welcome page shows that of record 1

// Sorts by the day of creation, so a change to the updated date does not move a memo.
inline constexpr store::Order byCreation{"edit_a", created.name};

store::Layout layout();

} // namespace tables::memo
