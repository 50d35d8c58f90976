#pragma once

#include "forms/format.h"

namespace cards {

inline const forms::Format phoneFormat = forms::Format::digits("99-99999999");
inline const forms::Format mobileFormat = forms::Format::digits("9999-999999");

} // namespace cards
