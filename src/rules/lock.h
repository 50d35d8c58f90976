#pragma once

#include "tables/table_set.h"

#include <optional>

// The accounting password.
namespace rules {

// Whether a settings record has this password. If so, it becomes the one in effect; if not, nothing moves.
[[nodiscard]] bool unlockAccounting(tables::TableSet &tables, const QString &typed);

// A business-tax rate as a fraction, 0.05 for 5 %. At 1 or more it would be a percentage, and at -1 every
// figure taken from the price with tax would divide by 0.
bool isTaxRate(store::Decimal rate);

// Stores the pending changes of the settings record, with the new password if there is one. A password
// that an older folder holds as typed is hashed on the way, and its field widened for that. One
// transaction: on store::Error the changes are still pending.
void saveSettings(tables::TableSet &tables, const std::optional<QString> &newPassword);

} // namespace rules
