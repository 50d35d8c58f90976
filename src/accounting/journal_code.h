#pragma once

#include "forms/grid_model.h"
#include "tables/table_set.h"

namespace accounting {

// These refuse what would leave the money of the journal's current entry in no statistic, wherever it is
// typed. The entry being added is refused a code or an amount that puts its money on the side that its code
// does not take; its save asks for the amount. A stored row, which is stored again as it is left, is refused
// a change that makes it count nothing, either way; one that counted nothing before may be corrected step by
// step.

// Also a journal code that the code list lacks, blank included.
forms::Refusal journalCodeRefusal(const tables::TableSet &tables, bool isStoredRow = false);
// An income or an expense.
forms::Refusal journalAmountRefusal(const tables::TableSet &tables, const store::Number &amount,
                                    bool isStoredRow = false);

} // namespace accounting
