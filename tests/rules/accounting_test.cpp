/*
 * Checks the rules for the shop's money on small sets of books: totals and statistics, the checks
 * on a journal entry, purging a period, the extract of one car's history and the accounting
 * password. A test changes the open tables, calls a rule, and then looks either at the same tables
 * or at a fresh reading of the files, which shows what was really stored. Failures are set up on
 * the test disk before the call, and comparing the bytes of all files before and after shows
 * whether anything was half written.
 */
#include "rules/history.h"
#include "rules/journal.h"
#include "rules/lock.h"
#include "rules/statistics.h"
#include "store/error.h"
#include "support/books.h"
#include "tables/journal.h"
#include "tables/password.h"
#include "tables/settings.h"

using namespace rules;
using namespace support;
using namespace tables;
using testing::HasSubstr;

namespace {

// The row that a helper adds stays the current one, so a setMarked right after the call marks that
// row for deletion.
class Accounting : public BooksTest
{
protected:
    // Amounts are passed as text so that an empty string can leave a field blank.
    void addEntry(const QString &date, const QString &code, const QString &income, const QString &expense)
    {
        addRecord(tables.journal, {{journal::date, date},
                                   {journal::code, code},
                                   {journal::income, income},
                                   {journal::expense, expense}});
    }

    void addOrder(const QString &date, const QString &plate, std::vector<Cell> cells = {})
    {
        cells.insert(cells.end(), {{order::checkedIn, date}, {order::plate, plate}});
        addRecord(tables.archivedOrders, cells);
    }

    // Gives the count and the sum in one string, as "2: 1200", so that one comparison covers both.
    static QString shown(const Tally &tally)
    {
        return QString::number(tally.count) + ": " + tally.amount.toString();
    }

    // Both ends belong to the period: the tests expect rows of the 1st and of the 31st to be
    // counted.
    const Period march{{2026, 3, 1}, {2026, 3, 31}};
};

TEST_F(Accounting, TheBalanceIncludesMarkedRowsAndThePendingEntryOnce)
{
    addEntry("2026.03.01", "B001", "1000", "");
    addEntry("2026.03.02", "A001", "", "300");
    // A mark only requests deletion, so the row still counts: 1000 - 400 = 600, with the changed
    // expense and not the 300 first entered.
    tables.journal.setMarked(true);
    tables.journal.set(journal::expense, 400);
    EXPECT_EQ(journalTotals(tables).balance(), 600);

    // The new entry is still unsaved when the totals are taken. Its 50 must be counted once,
    // giving 1050, and taking the totals must not store it, which isNew confirms.
    beginJournalEntry(tables, clock.today());
    tables.journal.set(journal::income, 50);
    EXPECT_EQ(journalTotals(tables).income, 1050);
    EXPECT_TRUE(tables.journal.isNew());

    // Reverting drops the new entry alone; the expense of 400 on the earlier row stays in force.
    tables.journal.revert();
    EXPECT_EQ(journalTotals(tables).balance(), 600);
}

TEST_F(Accounting, AnEntryIsStoredOnlyWithADateAndACodeOfTheList)
{
    beginJournalEntry(tables, clock.today());
    // The 100 stays on the income side through all the cases. For A024 that would be the wrong
    // side, yet the missing date is what gets reported, so the date is checked before the amount.
    tables.journal.set(journal::income, 100);
    // A code has to match the list in full and in case: b002 and the shortened B00 are as unknown
    // as B013 and an empty one.
    const std::tuple<const char *, QDate, EntryFault> cases[] = {
        {"B002", clock.today(), EntryFault::None},        {"A024", {}, EntryFault::NoDate},
        {"b002", clock.today(), EntryFault::UnknownCode}, {"B013", clock.today(), EntryFault::UnknownCode},
        {"B00", clock.today(), EntryFault::UnknownCode},  {"", clock.today(), EntryFault::UnknownCode}};
    for (const auto &[code, date, fault] : cases) {
        tables.journal.set(journal::code, code);
        tables.journal.set(journal::date, date);
        EXPECT_EQ(entryFault(tables), fault) << code;
    }
}

// Every statistic counts an A code by its expense and a B code by its income: any other amount would be in no
// figure, and an entry without an amount would only be one more row.
TEST_F(Accounting, AnEntryIsStoredOnlyWithItsMoneyOnTheSideOfItsCode)
{
    struct Case {
        const char *code;
        int income, expense;
        AmountFault fault;
    };
    // Anything but zero on the other side is a fault, even -1 or an amount beside a proper one. A
    // code with neither letter has no wrong side, so C001 passes with 5 on both, while no amount
    // at all is a fault even for an empty code.
    const Case cases[] = {{"B003", 500, 0, AmountFault::None},      {"A001", 0, 500, AmountFault::None},
                          {"A001", 500, 0, AmountFault::OtherSide}, {"B003", 0, 500, AmountFault::OtherSide},
                          {"B003", 500, 1, AmountFault::OtherSide}, {"A001", -1, 500, AmountFault::OtherSide},
                          {"B003", 0, 0, AmountFault::NoAmount},    {"A001", 0, 0, AmountFault::NoAmount},
                          {"C001", 5, 5, AmountFault::None},        {"", 0, 0, AmountFault::NoAmount}};
    beginJournalEntry(tables, clock.today());
    for (const auto &[code, income, expense, fault] : cases) {
        EXPECT_EQ(amountFault(code, income, expense), fault) << code << " " << income << " " << expense;
        // These two codes are not in the list, so entryFault would complain about the code and
        // tell nothing about the amount.
        if (QString(code).isEmpty() || code[0] == 'C')
            continue;
        tables.journal.set(journal::code, code);
        tables.journal.set(journal::income, income);
        tables.journal.set(journal::expense, expense);
        // The entry's check has to pass on the verdict of amountFault, so each of its results is
        // matched with the one that entryFault returns for it.
        const EntryFault entry = fault == AmountFault::None       ? EntryFault::None
                                 : fault == AmountFault::NoAmount ? EntryFault::NoAmount
                                                                  : EntryFault::AmountOnOtherSide;
        EXPECT_EQ(entryFault(tables), entry) << code << " " << income << " " << expense;
    }
}

TEST_F(Accounting, JournalStatisticsSumEachCodeOnItsOwnSide)
{
    // The rows just before and just after the month show where the period ends. B001 adds up to
    // 1000 + 200 = 1200 with the marked row included, and the 7 on its expense side is in no
    // figure.
    addEntry("2026.02.28", "B001", "1", "");
    addEntry("2026.03.01", "B001", "1000", "7");
    addEntry("2026.03.31", "B001", "200", "");
    tables.journal.setMarked(true);
    addEntry("2026.04.01", "B001", "1", "");
    // A003 has its money on the income side only, so it adds one row and an amount of 0. That
    // makes the expenses "2: 2000" together with A024.
    addEntry("2026.03.10", "A003", "500", "");
    addEntry("2026.03.10", "A024", "", "2000");
    // Rows with a code outside the list count neither as rows nor as money, although each has an
    // amount on both sides.
    for (const char *code : {"", "A025", "B013", "b001", "A00"})
        addEntry("2026.03.10", code, "1", "1");

    const JournalStatistics statistics = journalStatistics(tables, march);
    // Every code of the list has its tally, including those without a row in the period.
    EXPECT_EQ(statistics.byCode.size(), 36u);
    EXPECT_EQ(shown(statistics.byCode.at("B001")), "2: 1200");
    EXPECT_EQ(shown(statistics.byCode.at("A003")), "1: 0");
    EXPECT_EQ(shown(statistics.expenses), "2: 2000");
    EXPECT_EQ(shown(statistics.incomes), "2: 1200");
    EXPECT_EQ(statistics.balance(), -800);
    // A period whose end lies before its start is empty and not an error.
    EXPECT_EQ(shown(journalStatistics(tables, {march.last, march.first}).incomes), "0: 0");
    EXPECT_EQ(journalCodeCaption(tables, "B001"), "[B001]工廠現入");
    EXPECT_EQ(journalCodeCaption(tables, "B013"), "");
}

TEST_F(Accounting, BusinessStatisticsGoByTheCheckInDate)
{
    using namespace order;
    // Archived in March but checked in before it, so this order must stay out.
    addOrder("2026.02.28", "A-1", {{total, "1"}, {archived_order::archived, "2026.03.02"}});
    addOrder("2026.03.01", "A-1",
             {{settlementMark, "-"},
              {total, "1000"},
              {archived_order::discountAmount, "150"},
              {allowance, "50"},
              {received, "300"},
              {owed, "500"}});
    addOrder("2026.03.31", "A-2", {{settlementMark, "+"}, {total, "200"}, {received, "199"}, {owed, "1"}});

    // Expected are 2 orders with a total of 1000 + 200, owed 500 + 1, received 300 + 199, an
    // allowance of 50 and a discount amount of 150.
    const BusinessStatistics figures = businessStatistics(tables, march);
    EXPECT_THAT(figures, testing::FieldsAre(2, 1, 1200, 501, 499, 50, 150));
    // Working out the figures has to leave the table in this order.
    EXPECT_EQ(tables.archivedOrders.order().name, "wk_abc");
}

TEST_F(Accounting, AValueThatCannotBeReadIsNamedInsteadOfASum)
{
    addEntry("2026.03.01", "B001", "1000", "");
    addEntry("2026.03.02", "A001", "", "300");
    addOrder("2026.03.01", "A-1", {{order::total, "1000"}, {order::owed, "1000"}});
    addOrder("2026.03.02", "A-2", {{order::total, "500"}, {order::received, "500"}});
    // The results are dropped on purpose, since here it only matters whether the call throws.
    const auto balance = [](TableSet &books) { journalTotals(books); };
    const auto journalFigures = [this](TableSet &books) { journalStatistics(books, march); };
    const auto businessFigures = [this](TableSet &books) { businessStatistics(books, march); };
    // Each case lists just the sums that read the spoilt field. The balance takes no notice of
    // dates, so the case with a bad journal date leaves it out.
    struct Case {
        const char *file;
        store::Table &table;
        store::Field field;
        QByteArray bytes;
        std::vector<std::function<void(TableSet &)>> sums;
    };
    const Case cases[] = {
        {"day_amt.dbf", tables.journal, journal::expense, "*********", {balance, journalFigures}},
        {"day_amt.dbf", tables.journal, journal::expense, "5X0@0", {balance, journalFigures}},
        {"day_amt.dbf", tables.journal, journal::date, "2026x3q1", {journalFigures}},
        {"carwk2.dbf", tables.archivedOrders, order::received, "*********", {businessFigures}},
        {"carwk2.dbf", tables.archivedOrders, order::checkedIn, "2026x3q1", {businessFigures}},
    };
    for (const Case &spoilt : cases) {
        SCOPED_TRACE(spoilt.bytes.toStdString());
        // The second row is spoilt in the file itself, and spoil hands back the bytes that stood
        // there, to be put back at the end of the round.
        const QByteArray before = spoil(spoilt.file, spoilt.table, 2, spoilt.field, spoilt.bytes);
        for (const auto &sum : spoilt.sums) {
            try {
                // The books are read anew for each sum, so the bad bytes come from the file and
                // not from rows read earlier.
                sum(onDisk());
                ADD_FAILURE() << "no refusal";
            } catch (const store::UnreadableValue &error) {
                // The message has to name the file, the number of the record and the field, which
                // is what someone needs to find the value.
                EXPECT_THAT(error.what(), HasSubstr(spoilt.file));
                EXPECT_THAT(error.what(), HasSubstr("第 2 筆"));
                EXPECT_THAT(error.what(), HasSubstr(spoilt.field.name.toString().toStdString()));
            }
        }
        spoil(spoilt.file, spoilt.table, 2, spoilt.field, before);
    }
    // With the bytes put back the sums work again: 1000 - 300 = 700. The refusals came from the
    // spoilt values alone.
    EXPECT_EQ(journalTotals(onDisk()).balance(), 700);
    EXPECT_EQ(businessStatistics(onDisk(), march).received, 500);
}

TEST_F(Accounting, APurgeRemovesExactlyWhatItCountsOrNothing)
{
    // Two of the six dates lie in March, one at each end. The others are a day outside it, blank,
    // or years earlier.
    for (const char *date : {"2026.04.01", "2026.03.31", "2026.03.01", "2026.02.28", "", "2020.01.01"}) {
        addEntry(date, "A001", "", "1");
        addOrder(date, "A-1");
    }
    // The row added last, the oldest, is the current one in both tables and gets the mark.
    tables.journal.setMarked(true);
    tables.archivedOrders.setMarked(true);
    // Rows still waiting in memory are written first, so that the later comparison of file
    // contents sees only what the purge does.
    database.storePendingRows();
    EXPECT_EQ(countJournalEntries(tables, march), 2);
    EXPECT_EQ(countArchivedOrders(tables, march), 2);

    const auto before = fileContents();
    // Only the next write fails. The purge must leave every file as it was, and the same purge
    // further down goes through.
    disk.failNextWriteTo("day_amt.dbf");
    EXPECT_THROW(purgeJournal(tables, march), store::Error);
    EXPECT_EQ(fileContents(), before);
    // A period without an end holds nothing, whichever end is missing.
    for (const Period &open : {Period{{}, march.last}, Period{march.first, {}}, Period{}}) {
        EXPECT_EQ(countJournalEntries(tables, open), 0);
        purgeJournal(tables, open);
        purgeArchivedOrders(tables, open);
    }
    // Six rows means that the open periods removed nothing, the rows with a blank date included.
    EXPECT_EQ(onDisk().journal.count(), 6);
    EXPECT_EQ(onDisk().archivedOrders.count(), 6);

    // A row marked elsewhere waits for its table's own pack.
    const QStringList left{"2026.04.01", "2026.02.28", "", "*2020.01.01"};
    purgeJournal(tables, march);
    EXPECT_EQ(rowsOf(onDisk().journal, {journal::date}), left);
    EXPECT_EQ(onDisk().archivedOrders.count(), 6);
    purgeArchivedOrders(tables, march);
    EXPECT_EQ(rowsOf(onDisk().archivedOrders, {order::checkedIn}), left);
    // Both tables are back in their usual orders afterwards, so whoever uses them next finds the
    // rows sorted as expected.
    EXPECT_EQ(tables.journal.order(), journal::byDate);
    EXPECT_EQ(tables.archivedOrders.order(), archived_order::byPlate);
}

TEST_F(Accounting, TheExtractHoldsOneCarsOrdersOfThePeriodOldestFirst)
{
    addOrder("2026.03.31", "A-1", {{order::remarks, "三"}});
    addOrder("2026.03.01", "A-1", {{order::remarks, "一"}});
    addOrder("2026.03.01", "A-1", {{order::remarks, "二"}});
    // This marks the second order of the 1st, which has to reach the extract with its mark.
    tables.archivedOrders.setMarked(true);
    addOrder("2026.04.01", "A-1");
    addOrder("2026.03.10", "A-11");
    const auto extract = [this] {
        // A database of its own reads the extract from the disk, so the check sees the stored
        // file.
        store::Database reread(disk);
        return rowsOf(reread.open({archived_order::extractName, archived_order::layout().fields}),
                      {order::remarks});
    };

    // The result holds record numbers sorted by check-in date, and by record number within a day:
    // 2 and 3 from the 1st, then 1 from the 31st. A-11 is another car, as a plate has to match in
    // full.
    EXPECT_EQ(extractHistory(tables, "A-1", march), std::vector<int>({2, 3, 1}));
    // No car has this plate, so there is no list at all, and the extract checked next still holds
    // the rows of the earlier call.
    EXPECT_EQ(extractHistory(tables, "A-", march), std::nullopt);
    EXPECT_EQ(extract(), QStringList({"一", "*二", "三"}));

    // A known car without orders in the period gives an empty list instead, and this time the
    // extract is emptied.
    EXPECT_EQ(extractHistory(tables, "A-1", {march.last, march.first}), std::vector<int>());
    EXPECT_EQ(extract(), QStringList());
}

TEST_F(Accounting, TheMatchingSettingsRecordComesIntoEffect)
{
    // The fixture already has settings record 1, so these become 2 and 3, the last without a
    // password.
    addRecord(tables.settings, {{setting::password, "ab1"}});
    addRecord(tables.settings, {});
    // Case and leading blanks count. Nothing typed, or only a blank, must not open the books by
    // way of the record that has no password.
    for (const char *wrong : {"AB1", " ab1", "ab", "", " "})
        EXPECT_FALSE(unlockAccounting(tables, wrong)) << wrong;
    // A failed attempt leaves the current record where it was.
    EXPECT_EQ(tables.settings.recordNumber(), 3);

    // Trailing blanks are ignored, and the record that matches becomes the current one.
    EXPECT_TRUE(unlockAccounting(tables, "ab1   "));
    EXPECT_EQ(tables.settings.recordNumber(), 2);
}

TEST_F(Accounting, SavingTheSettingsOfAnOlderFolderWidensAndHashesThePassword)
{
    store::Layout narrow = setting::layout();
    // This relies on the password being the first field of the layout.
    narrow.fields.front() = store::Text(setting::password.name, passwordLength);
    disk.rename("pass.dbf", "aside"); // the fixture has it open, so Windows would not let it be replaced
    {
        // The inner block closes this database before the folder is opened again as an older one
        // would be.
        store::Database maker(disk);
        store::Transaction transaction(maker);
        addRecord(maker.create(narrow), {{setting::password, "old1"}});
        transaction.commit();
    }
    store::Database olderDatabase(disk);
    TableSet older = TableSet::open(olderDatabase);
    older.settings.set(setting::title, "大同汽車");

    const auto before = fileContents();
    // Saving has to rewrite the file with a wider field. When that write fails, all files stay as
    // they were, and the changed title is kept in memory for the next attempt.
    disk.failNextWriteTo("pass.dbf");
    EXPECT_THROW(saveSettings(older, "new2"), store::Error);
    EXPECT_EQ(fileContents(), before);

    // Without a new password the old one stays valid, but it must no longer be readable in the
    // file.
    saveSettings(older, std::nullopt);
    EXPECT_FALSE(fileContents().value("pass.dbf").contains("old1"));
    EXPECT_EQ(onDisk().settings[setting::title], "大同汽車");
    EXPECT_TRUE(unlockAccounting(onDisk(), "old1"));

    // A new password replaces the old one, which stops working at once.
    saveSettings(older, "new2");
    EXPECT_TRUE(unlockAccounting(onDisk(), "new2"));
    EXPECT_FALSE(unlockAccounting(onDisk(), "old1"));
}

} // namespace
