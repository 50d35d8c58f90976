#pragma once

#include <QString>
#include <benchmark/benchmark.h>

namespace bench {

inline constexpr char firstUse[] = "/first use";
inline constexpr char repeatedUse[] = "/repeated";

// Ends the usual output with the table of docs/performance.md: one row for both uses of a command, whose
// label is its target.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    TableReporter();

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    struct Row {
        QString work;
        QString first;
        QString repeated;
        QString target;
    };

    std::vector<Row> m_rows;
};

} // namespace bench
