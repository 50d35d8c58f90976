#pragma once

#include "accounting/period_boxes.h"
#include "forms/dialog.h"
#include "forms/message.h"
#include "reports/page.h"
#include "tables/table_set.h"

namespace accounting {

// Prints a table's rows of a period, which is taken whenever the box of the last day is left.
class PeriodPrintDialog : public forms::Dialog
{
    Q_OBJECT

public:
    // What one of the two prints lists: which rows of which table, in which report.
    struct Listing {
        const char *name;
        const char *title;
        const char *banner;
        const char *countCaption;
        const char *footnote = nullptr;
        const forms::Message &noRows;
        store::Table &(*table)(tables::TableSet &);
        store::Date date;
        std::optional<store::Order> order; // without one, the table's present order
        reports::Report (*report)(const tables::TableSet &, QDate first, QDate last);
    };
    static const Listing journal;
    static const Listing charges;

    PeriodPrintDialog(QWidget *parent, tables::TableSet &tables, QDate today, const Listing &listing);

private:
    void activated() override { m_mayPrint = m_isTaken = false; }
    void takePeriod();
    void print();

    tables::TableSet &m_tables;
    const Listing m_listing;
    PeriodBoxes *m_period;
    forms::Box *m_count;
    rules::Period m_printedPeriod; // as last taken: the boxes may have changed since
    std::optional<store::Selection> m_selection;
    bool m_mayPrint = false;
    bool m_isTaken = false; // since the last activation: an empty period has been told of already
};

} // namespace accounting
