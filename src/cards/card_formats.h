#pragma once

#include "forms/format.h"

namespace cards {

// How the fields that a page and its grid share are typed, so that both take the same: the card page and the
// card grid, the directory page and the directory editor.
inline const forms::Format nameFormat = forms::Format::name();
inline const forms::Format carNameFormat = forms::Format::upper();
inline const forms::Format phoneFormat = forms::Format::digits("99-99999999");
inline const forms::Format mobileFormat = forms::Format::digits("9999-999999");

} // namespace cards
