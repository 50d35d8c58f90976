#pragma once

#include "accounting/period_boxes.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

namespace accounting {

// Counts the old records of a period and, on a second button, removes them for good.
class PurgeDialog : public forms::Dialog
{
    Q_OBJECT

public:
    struct Purge {
        const char *name;
        const char *title;
        const char *banner;
        const char *countCaption;
        const char *explanation;
        int (*count)(const tables::TableSet &, const rules::Period &);
        void (*purge)(tables::TableSet &, const rules::Period &);
    };
    static const Purge journal;
    static const Purge archivedOrders;

    PurgeDialog(QWidget *parent, tables::TableSet &tables, QDate today, const Purge &which);

private:
    void count();
    void purge();

    tables::TableSet &m_tables;
    const Purge m_purge;
    PeriodBoxes *m_period;
    forms::Box *m_count;
    forms::Button *m_close;
    bool m_isCounted = false; // from then on the period is fixed, so that what goes is what was counted
};

} // namespace accounting
