/*
 * Shows count and sum per journal code for a chosen period, with totals and balance. The start
 * button hands the period boxes' dates to the rules and puts the answer in m_statistics. The
 * figure boxes get closures that read m_statistics, so a new computation needs no code to refill
 * them.
 */
#include "accounting/journal_statistics_dialog.h"

#include "accounting/period_boxes.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "tables/journal.h"

using namespace forms;
using namespace tables;
using store::Decimal;

namespace accounting {

// Twelve codes under one heading.
struct JournalStatisticsDialog::CodeBlock {
    static constexpr int size = 12;

    const char *heading;
    const char *legend;
    QString (*code)(int number);
    // Counts within the code family, not across blocks: the second expense block starts at 13 and
    // covers 13 to 24.
    int firstCode;
    // The twelve caption boxes are numbered upwards from here, so blocks must start at least
    // twelve apart to keep names unique: 25 covers txt25 to txt36, and the next block begins at
    // 37.
    int firstCaptionBox;
};

JournalStatisticsDialog::JournalStatisticsDialog(QWidget *parent, TableSet &tables, QDate today)
    : Dialog(parent, {.name = "amt_sum", .title = "流水帳- >統計"})
    , m_tables(tables)
{
    auto *period = new PeriodBoxes({.initial = reachingBack(30, today)});
    const auto compute = [this, period] {
        m_statistics = {}; // no figures from before, should these fail
        m_statistics = rules::journalStatistics(m_tables, period->period());
    };
    // Asks the table itself and not m_statistics, so the figure does not depend on the period
    // entered.
    const auto entryCount = [this] { return Decimal(m_tables.journal.count()); };
    setContent(column({
        closing(banner("> 流水帳 (統計) <")),
        group(row({period, new Button("cmdnt1", "開始統計", compute), stretch(), "資料庫總筆數",
                   readOnlyBox("txt_ac1", Format::amount("99,999,999"), entryCount)})),
        row({makeBlock({"支出代號", "代號A字頭代表支出", journal_code::expenseCode, 1, 25}),
             makeBlock({"支出代號", "代號A字頭代表支出", journal_code::expenseCode, 13, 37}),
             makeBlock({"收入代號", "代號B字頭代表收入", journal_code::incomeCode, 1, 49})}),
        group("這區間的收支==", makeTotals()),
        row({stretch(), closeButton("cmdCan")}),
    }));
}

void JournalStatisticsDialog::activated()
{
    // The order is set first, because which row is last depends on it.
    m_tables.journal.setOrder(journal::byDate);
    m_tables.journal.last();
}

QWidget *JournalStatisticsDialog::makeBlock(const CodeBlock &block)
{
    const auto heading = [](const char *text) {
        QLabel *result = caption(text);
        result->setAlignment(Qt::AlignCenter);
        return result;
    };
    constexpr int amountWidth = 12; // so that the sums of many years still line up
    std::vector<Items> rows{{heading(block.heading), heading("金額"), {}, heading("筆數")}};
    for (int index = 0; index < CodeBlock::size; ++index) {
        const QString code = block.code(block.firstCode + index);
        // Both closures run after the loop has moved on, so each holds its own copy of the code.
        const auto amount = [this, code] { return m_statistics.byCode[code].amount; };
        const auto count = [this, code] { return Decimal(m_statistics.byCode[code].count); };
        Box *text = readOnlyBox("txt" + QString::number(block.firstCaptionBox + index), Format::text(14));
        // Filled once while the block is built; the start button changes only the figures beside
        // it.
        text->setValue(rules::journalCodeCaption(m_tables, code));
        rows.push_back({text, readOnlyBox("txt" + code, Format::amount("99,999,999"), amount, amountWidth),
                        "元", readOnlyBox("t" + code, Format::amount("99,999"), count)});
    }
    return group(column({fields(rows, 2), note(block.legend)}));
}

QLayout *JournalStatisticsDialog::makeTotals()
{
    const Format amount = Format::amount("999,999,999");
    // The tally is captured by reference and read long after side() has returned. That holds
    // because it is a part of m_statistics, which is assigned to in place and lives as long as the
    // dialog. Passing a temporary tally here would leave the boxes reading a dead object.
    const auto side = [&](const char *text, const QString &stem, const rules::Tally &tally) {
        return row(
            {text, readOnlyBox("txt" + stem, amount, [&tally] { return tally.amount; }), "元",
             readOnlyBox("t" + stem, Format::amount("99,999,999"), [&tally] { return Decimal(tally.count); }),
             "筆"});
    };
    return row({side("總支出", "AAA", m_statistics.expenses), stretch(),
                side("總收入", "BBB", m_statistics.incomes), stretch(), "結餘",
                readOnlyBox("txtm", amount, [this] { return m_statistics.balance(); }), "元"});
}

} // namespace accounting
