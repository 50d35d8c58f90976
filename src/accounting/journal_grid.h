#pragma once

#include "accounting/correction_screen.h"
#include "rules/journal.h"

namespace accounting {

// The whole cash journal as a grid, to correct, mark, sort and pack. It leaves the order chosen last.
class JournalGrid : public CorrectionScreen
{
    Q_OBJECT

public:
    JournalGrid(QWidget *parent, tables::TableSet &tables);

private:
    void activated() override;
    QLayout *makeTotals();
    void showNewest(const store::Order &order);

    tables::TableSet &m_tables;
    std::optional<rules::JournalTotals> m_totals; // of the rows as they are stored, as of the last refresh
};

} // namespace accounting
