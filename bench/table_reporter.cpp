/*
 * Lets the console reporter print each run as usual while gathering the times in rows, which are
 * written as one Markdown table after the last run.
 */
#include "table_reporter.h"

namespace bench {

// OO_None switches off colours and the tabular layout of counters.
TableReporter::TableReporter()
    : ConsoleReporter(OO_None)
{
}

void TableReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Skips aggregates such as a mean.
        if (run.run_type != Run::RT_Iteration)
            continue;
        const QString name = QString::fromStdString(run.run_name.function_name);
        const QString work = name.section(u'/', 0, 0);
        // "check-in/first use" opens a row, and "check-in/repeated" right after it fills the other
        // column.
        if (m_rows.empty() || m_rows.back().work != work)
            m_rows.push_back({.work = work, .target = QString::fromStdString(run.report_label)});
        Row &row = m_rows.back();
        (name.endsWith(firstUse) ? row.first : row.repeated) =
            QString::number(run.GetAdjustedRealTime(), 'f', 1);
    }
}

void TableReporter::Finalize()
{
    std::ostream &out = GetOutputStream();
    out << "\n| work | first use, ms | repeated, ms | target, ms |\n| --- | ---: | ---: | --- |\n";
    for (const Row &row : m_rows)
        out << QString("| %1 | %2 | %3 | %4 |\n")
                   .arg(row.work, row.first, row.repeated, row.target)
                   .toStdString();
}

} // namespace bench
