#pragma once

#include "accounting/period_boxes.h"
#include "forms/dialog.h"
#include "reports/reports.h"

namespace accounting {

// Prints one vehicle's archived orders of a period. They are sought whenever the box of the last day is left.
class HistoryPrintDialog : public forms::Dialog
{
    Q_OBJECT

public:
    struct Listing {
        const char *name;
        const char *banner;
        reports::Amounts amounts;
    };
    static const Listing withoutAmounts;
    static const Listing withAmounts;

    HistoryPrintDialog(QWidget *parent, tables::TableSet &tables, QDate today, const Listing &listing);

private:
    void activated() override;
    void search();

    tables::TableSet &m_tables;
    forms::Box *m_plate;
    PeriodBoxes *m_period;
    forms::Box *m_count;
    std::vector<int> m_found;   // what the print button prints: record numbers of archived orders
    bool m_hasSearched = false; // since the last activation: finding nothing has been told of already
};

} // namespace accounting
