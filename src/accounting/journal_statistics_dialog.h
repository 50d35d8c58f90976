#pragma once

#include "forms/dialog.h"
#include "rules/statistics.h"

namespace accounting {

// The cash journal of a period, counted and summed by journal code.
class JournalStatisticsDialog : public forms::Dialog
{
    Q_OBJECT

public:
    JournalStatisticsDialog(QWidget *parent, tables::TableSet &tables, QDate today);

private:
    struct CodeBlock;

    void activated() override;
    QWidget *makeBlock(const CodeBlock &block);
    QLayout *makeTotals();

    tables::TableSet &m_tables;
    rules::JournalStatistics m_statistics;
};

} // namespace accounting
