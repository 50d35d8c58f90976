/*
 * Walks through the archived orders of one plate. Visits holds the selection that narrows the
 * table and puts the table on its last record, while VisitButtons moves the current record of the
 * same table. The two share nothing but that table, which must outlive both.
 */
#include "billwidgets/visits.h"

#include "forms/button.h"
#include "forms/table_buttons.h"
#include "tables/order.h"

using namespace forms;
using namespace tables;

namespace billwidgets {

Visits::Visits(store::Table &orders)
    : m_orders(orders)
{
}

Visits::Visits(store::Table &orders, const QString &plate)
    : Visits(orders)
{
    choose(plate);
}

void Visits::choose(const QString &plate)
{
    m_selection.reset();
    m_selection.emplace(m_orders, order::plate, plate);
    // Within one plate this sorts by check-in, so the last record is the newest visit. The order
    // has to be set before the move.
    m_orders.setOrder(archived_order::byPlateAndCheckIn);
    m_orders.last();
}

void Visits::end()
{
    m_selection.reset();
}

QLayout *Visits::counters(const QString &caption) const
{
    // Captures the table and not this object, so the count follows the table through every later
    // choice of plate.
    const auto count = [&orders = m_orders] { return store::Decimal(orders.size()); };
    return row({caption, readOnlyBox("txt3", Format::number("999"), count), "筆", gap(12), "資料庫編號",
                recordNumberBox("txt4", m_orders)});
}

VisitButtons::VisitButtons(store::Table &orders, const Options &options)
{
    const auto move = [&, this](const char *name, const char *caption, bool goesBack, const Action &action) {
        // The hooks are copied, because the options may be gone by the time a button is pressed.
        const auto act = [this, goesBack, action, beforeMove = options.beforeMove] {
            // Going back unlocks the forward buttons, and going forward never locks them again; a
            // screen does that with allowForward(false).
            m_mayGoForward |= goesBack;
            if (beforeMove)
                beforeMove();
            action();
        };
        const auto isUsable = [this, &orders, goesBack, enabled = options.enabled] {
            return enabled() && (goesBack ? orders.hasCurrent() : m_mayGoForward);
        };
        return new Button(name, caption, act, {isUsable});
    };
    const auto back = [this, &orders, atOldest = options.atOldest] { stepBack(this, orders, atOldest); };
    const auto forward = [this, &orders] { stepForward(this, orders, texts::atNewestOrder); };
    setLayout(row({move(options.names.first, "\\<F 首筆", true, [&orders] { orders.first(); }),
                   move(options.names.previous, "\\<D 上筆", true, back),
                   move(options.names.next, "\\<C 下筆", false, forward),
                   move(options.names.last, "\\<V 末筆", false, [&orders] { orders.last(); })}));
}

} // namespace billwidgets
