#pragma once

#include "tables/table_set.h"

// The cash journal. Marked entries count until they are packed away.
namespace rules {

struct JournalTotals {
    store::Decimal income;
    store::Decimal expense;

    store::Decimal balance() const { return income - expense; }
};

// Over the whole journal, with the entry that is being added or changed as it stands. Moves nothing.
JournalTotals journalTotals(const tables::TableSet &tables);
// Over the whole journal as it is stored.
JournalTotals storedJournalTotals(const tables::TableSet &tables);

// Begins an entry dated today: a pending row, to be filled and then stored or reverted.
void beginJournalEntry(tables::TableSet &tables, QDate today);

bool isJournalCode(const tables::TableSet &tables, const QString &code);

// Every statistic counts an A code by its expense and a B code by its income; any other code may take either.
bool takesIncome(const QString &code);
bool takesExpense(const QString &code);

// Why an entry's amounts would count in no statistic: it has none, or one stands on the side that its code
// does not take.
enum class AmountFault { None, NoAmount, OtherSide };
AmountFault amountFault(const QString &code, store::Decimal income, store::Decimal expense);

// Why the entry being added may not be stored: without a date it lies in no period, and under a code that
// the journal codes lack, or with its amounts as amountFault() refuses them, it enters no statistic.
enum class EntryFault { None, NoDate, UnknownCode, NoAmount, AmountOnOtherSide };
EntryFault entryFault(const tables::TableSet &tables);

// An income that the program books by itself.
struct Income {
    QDate date;
    QString code;
    QString text;
    store::Decimal amount;
    QString note;
};

// Stores it as a new entry, which becomes current. Throws store::Error.
void bookIncome(tables::TableSet &tables, const Income &income, QDate today);

} // namespace rules
