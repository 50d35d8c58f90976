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

// Why the entry being added may not be stored: without a date it lies in no period, and under a code that
// the journal codes lack it enters no statistic.
enum class EntryFault { None, NoDate, UnknownCode };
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
