/*
 * Prints the journal as a list with income, expense and the balance of the two. One pass over the
 * table writes each row and adds it to the totals. The dates only word the subject and the file
 * name: the rows are those the journal table presents when this is called, so it must be narrowed
 * to the period first.
 */
#include "reports/list_writer.h"
#include "reports/reports.h"
#include "reports/texts.h"
#include "rules/journal.h"
#include "tables/journal.h"

namespace reports {

Report journalList(const tables::TableSet &tables, QDate first, QDate last)
{
    using namespace tables::journal;
    ListWriter list(tables.settings.current(), {.name = "print_amt",
                                                .title = "流水帳",
                                                .subject = periodText(first, last),
                                                .shortSubject = daysText(first, last),
                                                .columns{{"收支日期", 21},
                                                         {"代號", 13},
                                                         {"摘要", 19},
                                                         {.head = "備註", .share = 83, .wraps = true},
                                                         {"收入", 23, Qt::AlignRight},
                                                         {"支出", 23, Qt::AlignRight}},
                                                .hasMarks = true});
    rules::JournalTotals totals;
    const int count = tables.journal.size();
    for (int position = 0; position < count; ++position) {
        const store::Record row = tables.journal.at(position);
        // The cells follow the order of the six columns above. The mark is passed apart from them,
        // because ListWriter puts its column in front by itself.
        list.addRow({store::dateText(row[date]), row[code], row[text], row[note], cellText(row[income]),
                     cellText(row[expense])},
                    row.isMarked());
        // Rows marked for deletion count in the totals too, since they remain in the table.
        totals.income += row[income];
        totals.expense += row[expense];
    }
    // The empty first argument leaves out the row of column sums; income and expense are totalled
    // in the boxes below instead.
    return list.finish({},
                       {{"筆數", countText(count)},
                        {"收入合計", amountText(totals.income)},
                        {"支出合計", amountText(totals.expense)},
                        {.caption = "本期結餘", .value = amountText(totals.balance()), .isStressed = true}});
}

} // namespace reports
