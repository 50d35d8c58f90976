#pragma once

#include "forms/binder.h"
#include "forms/layout.h"

// The face of the screens that show an archived order whole: the history viewer and the special change.
namespace billwidgets {

// Room for all 24 lines with their names in full, within a 1366 by 768 screen.
inline constexpr QSize wholeOrderSize(1350, 672);

// The two screens word some labels differently.
struct HeaderLabels {
    const char *checkedIn, *archived, *odometer, *changeReason;
    forms::Item odometerUnit, betweenMechanics;
};

// The vehicle and the archive date are read-only; the rest is writable as the binder says. The box for the
// reason of a change is the screen's own, and so is what the check-in box refuses.
QLayout *orderHeader(const forms::Binder &bind, const HeaderLabels &labels, forms::Box *changeReason,
                     forms::Refusal checkInRefusal = {});

// Below the title row the lines have the whole height to themselves; the panels stand beside them. Where the
// screen is too small for all of them, each order of the table is shown from its first line.
QLayout *wholeOrder(const forms::Items &title, QWidget *lines, const forms::Items &panels,
                    const store::Table &orders);

} // namespace billwidgets
