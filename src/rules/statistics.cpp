/*
 * Sums journal entries and archived orders over a period, in one pass through the table concerned.
 * journalStatistics() sets up its codes first, then adds a matching entry both to its own code and
 * to the expense or income side. businessStatistics() adds the orders of the period to a single
 * set of sums. The journal is only read, while the archived orders are left re-sorted.
 */
#include "rules/statistics.h"

#include "rules/settlement.h"
#include "tables/journal.h"

using namespace tables;

namespace rules {

JournalStatistics journalStatistics(const TableSet &tables, const Period &period)
{
    JournalStatistics statistics;
    struct Code {
        const store::Number &field;
        Tally &own;
        Tally &side;
    };
    // Keyed by the stored bytes, so that no entry's code needs decoding.
    std::map<std::string, Code, std::less<>> codes;
    const auto addCode = [&](const QString &code, const store::Number &field, Tally &side) {
        // Code refers to the tally inside byCode; that stays valid as further codes are added,
        // since std::map does not move its elements. The [] also gives a code without entries its
        // tally of 0.
        codes.emplace(code.toStdString(), Code{field, statistics.byCode[code], side});
    };
    for (int number = 1; number <= journal_code::expenseCount; ++number)
        addCode(journal_code::expenseCode(number), journal::expense, statistics.expenses);
    for (int number = 1; number <= journal_code::incomeCount; ++number)
        addCode(journal_code::incomeCode(number), journal::income, statistics.incomes);

    const store::Condition isInPeriod = period.on(journal::date);
    tables.journal.forEach([&](const store::Record &entry) {
        // An entry outside the period skips the lookup and is passed over like one with an unknown
        // code.
        const auto match = isInPeriod(entry) ? codes.find(entry.trimmedBytes(journal::code)) : codes.end();
        if (match == codes.end())
            return;
        const Code &code = match->second;
        const store::Decimal amount = entry[code.field];
        for (Tally *tally : {&code.own, &code.side}) {
            ++tally->count;
            tally->amount += amount;
        }
    });
    return statistics;
}

QString journalCodeCaption(const TableSet &tables, const QString &code)
{
    const std::vector<int> matches = tables.journalCodes.find(store::equals(journal_code::code, code));
    if (matches.empty())
        return {};
    // If several rows hold the code, the first one found gives the text.
    return "[" + code + "]" + tables.journalCodes.record(matches.front())[journal_code::text];
}

BusinessStatistics businessStatistics(TableSet &tables, const Period &period)
{
    store::Table &orders = tables.archivedOrders;
    orders.setOrder(archived_order::byCheckInForStatistics);
    orders.last();

    BusinessStatistics statistics;
    const store::Condition isInPeriod = period.on(order::checkedIn);
    orders.forEach([&](const store::Record &order) {
        if (!isInPeriod(order))
            return;
        ++statistics.orderCount;
        // An order without a mark is not counted here, yet still adds to the sums below.
        statistics.onAccountCount += order.trimmedBytes(order::settlementMark) == onAccountMark ? 1 : 0;
        statistics.total += order[order::total];
        statistics.owed += order[order::owed];
        statistics.received += order[order::received];
        statistics.allowances += order[order::allowance];
        statistics.discounts += order[archived_order::discountAmount];
    });
    return statistics;
}

} // namespace rules
