#pragma once

#include "forms/grid_model.h"
#include "tables/table_set.h"

namespace accounting {

// A journal code that the code list lacks, blank included, wherever it is typed: under such a code the money
// enters no statistic.
forms::Refusal journalCodeRefusal(const tables::TableSet &tables);

} // namespace accounting
