/*
 * Arranges the screens that show one archived order whole. orderHeader binds the fields of the
 * vehicle, dates, odometer, mechanics and remarks, and wholeOrder sets the scrolling lines beside
 * the panels under a title row. Both build layouts around widgets that the screen hands in.
 */
#include "billwidgets/whole_order.h"

#include "forms/form.h"
#include "tables/order.h"

#include <QScrollBar>

#include <memory>

using namespace forms;
using namespace tables;

namespace billwidgets {

QLayout *orderHeader(const Binder &bind, const HeaderLabels &labels, Box *changeReason,
                     Refusal checkInRefusal)
{
    // Read-only boxes are left out of the tab order, so Tab stays on what can be typed.
    const auto readOnly = [&bind](const char *name, const store::Field &field) {
        return bind.readOnly(name, field, {.isTabStop = false});
    };
    // The grid is four columns wide, label and box twice over; a box that has its row to itself
    // spans the last three.
    return fields(
        {{"車號", readOnly("txtNum", order::plate), "同公司編號", readOnly("txtLees", order::companyCode)},
         {"車名", span(readOnly("txtMake", order::make), 3)},
         {"車主", span(readOnly("txtName", order::owner), 3)},
         {labels.checkedIn, bind.box("txtDatee", order::checkedIn, {.refusal = std::move(checkInRefusal)}),
          labels.archived, readOnly("txtNdate", archived_order::archived)},
         {labels.odometer,
          span(row({bind.box("txtKm", order::odometer, {.format = Format::number("99,999,999")}),
                    labels.odometerUnit, bind.box("txtKm_h", order::odometerUnit), stretch()}),
               3)},
         {"技師", row({bind.box("txtWorke", order::mechanic2), labels.betweenMechanics,
                       bind.box("txtWorke_1", order::mechanic1), stretch()})},
         {"註", span(bind.box("txtAb1", order::remarks), 3)},
         {labels.changeReason, span(changeReason, 3)}});
}

QLayout *wholeOrder(const Items &title, QWidget *lines, const Items &panels, const store::Table &orders)
{
    QScrollArea *area = scrolling(lines);
    // Scrolled down as far as the last order went, a shorter one would look empty.
    onRefresh(area, [area, &orders, shown = std::make_shared<int>(-1)] {
        // The exchange stores the present record number and yields the one before. From record 7
        // to 9 the area jumps to the top; a refresh that stays on 9 leaves the clerk's scroll
        // position alone. The start value of -1 makes the first order count as a change.
        if (std::exchange(*shown, orders.recordNumber()) != orders.recordNumber())
            area->verticalScrollBar()->setValue(0);
    });
    return column({row(title), grow(row({grow(group(column({area})), 7), grow(column(panels), 4)}))}, 4);
}

} // namespace billwidgets
