#include "forms/screen_fit.h"

#include "forms/layout.h"

#include <QScreen>

namespace forms {
namespace {

// The real frame is known only once the window is shown. This is the frame of Windows 10 and 11.
constexpr QMargins frame(8, 31, 8, 8);

} // namespace

void fitToScreen(QWidget *window, QSize wanted)
{
    const QSize room = window->screen()->availableSize().shrunkBy(frame);
    const QSize least = window->minimumSizeHint();
    if (least.width() > room.width() || least.height() > room.height())
        window->setLayout(column({scrolling(panel(window->layout()))}));
    window->resize(wanted.expandedTo(least).boundedTo(room));
}

void centreOnScreen(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QSize spare = area.size() - window->size().grownBy(frame);
    window->move(area.x() + spare.width() / 2, area.y() + spare.height() / 2);
}

} // namespace forms
