#pragma once

#include "rules/period.h"
#include "tables/table_set.h"

#include <map>

// Counts and sums over a period. Marked rows count until they are packed away.
namespace rules {

struct Tally {
    int count = 0;
    store::Decimal amount;
};

struct JournalStatistics {
    // Has all 36 journal codes; entries under any other code count nowhere. An expense code sums only
    // expenses, an income code only incomes.
    std::map<QString, Tally> byCode;
    Tally expenses;
    Tally incomes;

    store::Decimal balance() const { return incomes.amount - expenses.amount; }
};

// By the date of the income or expense. Moves nothing.
JournalStatistics journalStatistics(const tables::TableSet &tables, const Period &period);

// "[A001]" and the code's text; empty when the table of journal codes lacks the code.
QString journalCodeCaption(const tables::TableSet &tables, const QString &code);

struct BusinessStatistics {
    int orderCount = 0;
    int onAccountCount = 0;
    store::Decimal total;
    store::Decimal owed; // of every order, whatever its mark
    store::Decimal received;
    store::Decimal allowances;
    store::Decimal discounts;
};

// Of the archived orders, by check-in date. Leaves them in that order, on the last one.
BusinessStatistics businessStatistics(tables::TableSet &tables, const Period &period);

} // namespace rules
