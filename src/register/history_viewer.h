#pragma once

#include "billwidgets/visits.h"
#include "forms/binder.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

namespace registry {

// One vehicle's archived orders, read-only and one at a time, opening on the newest.
class HistoryViewer : public forms::Dialog
{
    Q_OBJECT

public:
    struct ButtonNames {
        const char *close;
        billwidgets::VisitButtons::Names moves;
    };

    // It goes by two names, depending on where it is opened.
    struct Variant {
        const char *name;
        const char *title;
        const char *headingName;
        ButtonNames secondRow;
    };
    static const Variant fromRegister;
    static const Variant fromShopFloor;

    HistoryViewer(QWidget *parent, tables::TableSet &tables, const QString &plate, const Variant &variant);

private:
    QLayout *makeHeader();
    QLayout *makeSettlement();
    QLayout *makeButtons(const ButtonNames &names);
    void showVisits();

    store::Table &m_orders;
    const billwidgets::Visits m_visits;
    const forms::Binder m_bind;
    bool m_showsWholePayMethod = false;
};

} // namespace registry
