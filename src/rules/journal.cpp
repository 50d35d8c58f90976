/*
 * Totals the cash journal and judges whether an entry may be stored. beginJournalEntry() leaves a
 * pending row, which the caller fills, entryFault() examines the current row, and storing it ends
 * the entry. bookIncome() runs from beginning to storing in one transaction and does not call
 * entryFault(), so its caller answers for the code and the amount.
 */
#include "rules/journal.h"

#include "tables/journal.h"

using namespace tables;

namespace rules {

namespace {

void add(JournalTotals &totals, const store::Record &entry)
{
    totals.income += entry[journal::income];
    totals.expense += entry[journal::expense];
}

} // namespace

JournalTotals journalTotals(const TableSet &tables)
{
    const store::Table &entries = tables.journal;
    JournalTotals totals;
    // The pass below sees stored rows, so the row being changed is left out there and added from
    // its current state. If a stored income of 100 now reads 150, the total gets 150, not 100 or
    // 250.
    const int pending = entries.isPending() ? entries.recordNumber() : 0;
    entries.forEach([&](const store::Record &entry) {
        if (entry.recordNumber() != pending)
            add(totals, entry);
    });
    if (pending != 0)
        add(totals, entries.current());
    return totals;
}

JournalTotals storedJournalTotals(const TableSet &tables)
{
    JournalTotals totals;
    tables.journal.forEach([&](const store::Record &entry) { add(totals, entry); });
    return totals;
}

void beginJournalEntry(TableSet &tables, QDate today)
{
    tables.journal.append();
    tables.journal.set(journal::date, today);
    tables.journal.set(journal::entered, today);
}

bool isJournalCode(const TableSet &tables, const QString &code)
{
    // A blank code is refused before the lookup, so that a blank row among the journal codes
    // cannot make it valid.
    return !code.trimmed().isEmpty()
           && tables.journalCodes.count(store::equals(journal_code::code, code)) > 0;
}

bool takesIncome(const QString &code)
{
    // Only a capital A at the very start counts. A code that begins with neither A nor B takes
    // both sides.
    return !code.startsWith(u'A');
}

bool takesExpense(const QString &code)
{
    return !code.startsWith(u'B');
}

AmountFault amountFault(const QString &code, store::Decimal income, store::Decimal expense)
{
    // The side is tested before the lack of an amount. Code A1 with an income of 300 gives
    // OtherSide, even if it has an expense as well; with both at 0 it gives NoAmount.
    if ((!income.isZero() && !takesIncome(code)) || (!expense.isZero() && !takesExpense(code)))
        return AmountFault::OtherSide;
    return income.isZero() && expense.isZero() ? AmountFault::NoAmount : AmountFault::None;
}

// Reports the first fault only. The code is looked up before the amounts, because which side they
// may stand on depends on it.
EntryFault entryFault(const TableSet &tables)
{
    const store::Table &entries = tables.journal;
    if (!entries[journal::date].isValid())
        return EntryFault::NoDate;
    const QString code = entries[journal::code];
    if (!isJournalCode(tables, code))
        return EntryFault::UnknownCode;
    switch (amountFault(code, entries[journal::income], entries[journal::expense])) {
    case AmountFault::NoAmount:
        return EntryFault::NoAmount;
    case AmountFault::OtherSide:
        return EntryFault::AmountOnOtherSide;
    case AmountFault::None:
        break;
    }
    return EntryFault::None;
}

void bookIncome(TableSet &tables, const Income &income, QDate today)
{
    store::Table &entries = tables.journal;
    store::Transaction transaction(tables.database);
    beginJournalEntry(tables, today);
    // Replaces the date that beginJournalEntry() set to today; the day of entry stays today.
    entries.set(journal::date, income.date);
    entries.set(journal::code, income.code);
    entries.set(journal::text, income.text);
    entries.set(journal::income, income.amount);
    entries.set(journal::note, income.note);
    entries.store();
    transaction.commit();
}

} // namespace rules
