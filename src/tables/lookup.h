#pragma once

#include "store/field.h"

// The item names that the function keys offer: one table for each of F2 to F12.
namespace tables::catalogue {

inline constexpr int firstKey = 2;
inline constexpr int lastKey = 12;

constexpr store::Text name(int key)
{
    return {{"wkna", key}, 50};
}

store::Order byName(int key);
store::Layout layout(int key);

} // namespace tables::catalogue

namespace tables::mechanic {

inline constexpr store::Text name{"wkena", 6};
inline constexpr store::Text code{"wkeno", 1};

inline constexpr store::Order byCode{"wk_wke", code.name};

store::Layout layout();

} // namespace tables::mechanic

namespace tables::supplier {

inline constexpr store::Text name{"aea", 10};

inline constexpr store::Order byName{"aea", name.name};

store::Layout layout();

} // namespace tables::supplier

// Units, odometer units and payment methods, in one list.
namespace tables::unit {

inline constexpr store::Text name{"beb", 30};

inline constexpr store::Order byName{"beb", name.name};

store::Layout layout();

} // namespace tables::unit
