#pragma once

#include "forms/binder.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

#include <array>

namespace registry {

// One vehicle's archived orders, read-only and one at a time, opening on the newest.
class HistoryViewer : public forms::Dialog
{
    Q_OBJECT

public:
    struct ButtonNames {
        const char *close, *first, *previous, *next, *last;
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
    QLayout *makeCounters();
    QLayout *makeButtons(const ButtonNames &names, bool &mayGoForward);
    void showVisits();

    store::Table &m_orders;
    const store::Selection m_selection;
    const forms::Binder m_bind;
    // Each row of buttons has its 下筆 and 末筆 disabled until it has gone back once.
    std::array<bool, 2> m_mayGoForward{};
    bool m_showsWholePayMethod = false;
};

} // namespace registry
