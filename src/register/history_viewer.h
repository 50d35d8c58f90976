#pragma once

#include "billwidgets/visits.h"
#include "forms/binder.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

namespace registry {

// One vehicle's archived orders, read-only and one at a time, opening on the newest. Each opener keeps one
// viewer of each form, built when first asked for and filled anew for every vehicle it is shown for.
class HistoryViewer : public forms::Dialog
{
    Q_OBJECT

public:
    struct ButtonNames {
        const char *close;
        billwidgets::VisitButtons::Names moves;
    };

    // It goes by two names, depending on where it is opened.
    struct Opener {
        const char *name;
        const char *title;
        const char *headingName;
        ButtonNames secondRow;
    };
    static const Opener fromRegister;
    static const Opener fromShopFloor;

    static void showFor(QWidget *opener, tables::TableSet &tables, const QString &plate,
                        const Opener &opening);

private:
    HistoryViewer(QWidget *parent, tables::TableSet &tables, const Opener &opening);

    QLayout *makeHeader();
    QLayout *makeSettlement();
    QLayout *makeButtons(const ButtonNames &names);
    void showVisits();

    store::Table &m_orders;
    billwidgets::Visits m_visits;
    const forms::Binder m_bind;
    std::vector<billwidgets::VisitButtons *> m_moves;
    bool m_showsWholePayMethod = false;
};

} // namespace registry
