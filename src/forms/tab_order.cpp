#include "forms/tab_order.h"

#include "forms/control.h"

#include <QLayout>
#include <QScrollArea>

namespace forms {
namespace {

class Route : public QObject
{
public:
    Route(QWidget *screen, QList<QWidget *> stops)
        : QObject(screen)
        , controls(std::move(stops))
    {
    }

    const QList<QWidget *> controls;
};

void collect(QWidget *widget, QList<QWidget *> &controls);

void collect(const QLayout *layout, QList<QWidget *> &controls)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            collect(widget, controls);
        else
            collect(layout->itemAt(i)->layout(), controls);
    }
}

void collect(QWidget *widget, QList<QWidget *> &controls)
{
    if (dynamic_cast<Control *>(widget))
        controls << widget;
    else if (const auto *area = qobject_cast<QScrollArea *>(widget))
        collect(area->widget(), controls);
    else
        collect(widget->layout(), controls);

    for (const QObject *child : widget->children()) {
        if (const auto *route = child->isWidgetType() ? nullptr : dynamic_cast<const Route *>(child)) {
            const QList<QWidget *> followers = route->controls.mid(1);
            controls.removeIf([&followers](QWidget *control) { return followers.contains(control); });
            const qsizetype place = controls.indexOf(route->controls.first()) + 1;
            controls = controls.first(place) + followers + controls.sliced(place);
        }
    }
}

} // namespace

void visitInOrder(QWidget *screen, const QList<QWidget *> &controls)
{
    new Route(screen, controls);
}

QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    collect(window, controls);
    return controls;
}

bool canTakeFocus(const QWidget *control)
{
    return control->isEnabled() && control->isVisibleTo(control->window());
}

QWidget *neighbourOf(QWidget *window, QWidget *from, int direction)
{
    const QList<QWidget *> controls = controlsOf(window);
    const qsizetype count = controls.size();
    const qsizetype start = controls.indexOf(from);
    for (qsizetype step = 1; step <= count; ++step) {
        QWidget *candidate = controls[(start + step * direction + 2 * count) % count];
        if (canTakeFocus(candidate) && dynamic_cast<Control *>(candidate)->isTabStop())
            return candidate;
    }
    return nullptr;
}

void scrollIntoView(QWidget *control)
{
    for (QWidget *outer = control->parentWidget(); outer && !outer->isWindow();
         outer = outer->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(outer); area && area->isVisible())
            area->ensureWidgetVisible(control, 0, control->height());
    }
}

} // namespace forms
