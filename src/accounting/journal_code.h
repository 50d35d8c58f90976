#pragma once

#include "forms/grid_model.h"
#include "tables/table_set.h"

namespace accounting {

// These refuse what would put the money of the journal's current entry on the side that its code does not
// take, wherever it is typed: every statistic counts an A code by its expense and a B code by its income. A
// stored row that has money there already may be corrected step by step, and one may pass through holding no
// amount on its way from one side to the other; the entry panel asks for the amount at its save.

// Also a journal code that the code list lacks, blank included.
forms::Refusal journalCodeRefusal(const tables::TableSet &tables, bool isStoredRow = false);
// An income or an expense.
forms::Refusal journalAmountRefusal(const tables::TableSet &tables, const store::Number &amount,
                                    bool isStoredRow = false);

} // namespace accounting
