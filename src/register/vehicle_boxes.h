#pragma once

#include "forms/format.h"
#include "forms/table_buttons.h"
#include "tables/vehicle.h"

namespace registry {

// How the fields that the register page and the register grid share are typed, so that both take the same.
inline const forms::Format plateFormat = forms::Format::key(tables::vehicle::plate.width);
inline const forms::Format companyCodeFormat = forms::Format::key();
inline const forms::Format phoneFormat = forms::Format::digits("99-999999999");
inline const forms::Format mobileFormat = forms::Format::digits("9999-9999999");
inline const forms::Format engineSizeFormat = forms::Format::digits("9999");

// With the tips of the buttons that step through the register.
inline forms::MoveTexts vehicleMoves(const forms::Message &atFirst, const forms::Message &atLast)
{
    return {atFirst, atLast, "第一筆車籍資料", "上一筆車籍資料", "下一筆車籍資料", "最后一筆車籍資料"};
}

} // namespace registry
