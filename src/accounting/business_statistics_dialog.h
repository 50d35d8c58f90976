#pragma once

#include "forms/dialog.h"
#include "rules/statistics.h"

namespace accounting {

// The turnover of a period: the archived orders that were checked in during it, counted and summed.
class BusinessStatisticsDialog : public forms::Dialog
{
    Q_OBJECT

public:
    BusinessStatisticsDialog(QWidget *parent, tables::TableSet &tables, QDate today);

private:
    QLayout *makeFigures();

    rules::BusinessStatistics m_statistics;
};

} // namespace accounting
