#pragma once

#include "tables/order.h"

// The journal codes: A001 to A024 for expenses, B001 to B012 for incomes. Users change only their texts.
namespace tables::journal_code {

inline constexpr store::Text code{"paid_no", 4};
inline constexpr store::Text text{"paiditem", 8};

inline constexpr store::Order byCode{"item", code.name};

inline constexpr int expenseCount = 24;
inline constexpr int incomeCount = 12;
QString expenseCode(int number);
QString incomeCode(int number);

store::Layout layout();

} // namespace tables::journal_code

// The cash journal.
namespace tables::journal {

using journal_code::code;
using journal_code::text;

inline constexpr store::Date date{"a_date"};
inline constexpr store::Text note{"note", 254};
inline constexpr store::Number income{"income", order::amountWidth};
inline constexpr store::Number expense{"paid", order::amountWidth};
inline constexpr store::Date entered{"ddate"};

inline constexpr store::Order byDate{"day_amt", date.name};
inline constexpr store::Order byCodeAndDate{"day_pa", code.name, date.name};
inline constexpr store::Order byEntryDate{"day_ddate", entered.name};

store::Layout layout();

} // namespace tables::journal
