#include "forms/tip.h"

#include "forms/box.h"
#include "forms/look.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

// A tip is a widget inside the window, not a window of its own: a window of its own takes the click that
// is meant for the control under it, stays above a message box that opens later, and is painted only
// after the window manager has placed it.
namespace forms {
namespace {

constexpr int refusalMilliseconds = 3000;
constexpr int hoverMilliseconds = 10000;
constexpr int lineHeight = 24;
constexpr int gap = 2;
constexpr QPoint belowPointer{2, 18};

QRect rectIn(const QWidget *window, const QWidget *widget)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// How much of the control itself and of the window's other controls in use a tip would hide there. A control
// that the widget is a part of, as a grid is of its cell editor, is the control itself.
int hiddenArea(const QWidget *window, const QWidget *control, const QRect &place)
{
    const auto hidden = [&](const QWidget *widget) {
        const QRect covered = rectIn(window, widget).intersected(place);
        return covered.width() * covered.height();
    };
    int area = hidden(control);
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *other : widgets) {
        if (other != control && !other->isAncestorOf(control) && dynamic_cast<const Control *>(other)
            && other->isVisible() && other->isEnabled() && other->window() == window)
            area += hidden(other);
    }
    return area;
}

QPoint inside(const QWidget *window, QPoint place, const QSize &size)
{
    const QRect room = window->rect();
    return {std::clamp(place.x(), 0, std::max(0, room.right() - size.width())),
            std::clamp(place.y(), 0, std::max(0, room.bottom() - size.height()))};
}

// Of the places given, the first where the tip hides no other control, else the one where it hides least.
QPoint leastHiding(const QWidget *window, const QWidget *control, const QSize &size,
                   std::initializer_list<QPoint> places)
{
    QPoint best;
    int leastHidden = std::numeric_limits<int>::max();
    for (const QPoint wanted : places) {
        const QPoint place = inside(window, wanted, size);
        if (const int hidden = hiddenArea(window, control, {place, size}); hidden < leastHidden) {
            best = place;
            leastHidden = hidden;
        }
        if (leastHidden == 0)
            break;
    }
    return best;
}

class Tip : public QLabel
{
public:
    Tip(QWidget *control, const QString &text, int milliseconds)
        : QLabel(text, control->window())
        , m_control(control)
    {
        setObjectName("tip");
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        setPalette(QPalette(colour::hint));
        setFrameShape(QFrame::Box);
        setMargin(4);
        setMaximumWidth(std::max(parentWidget()->width() - 2 * gap, 0));
        setWordWrap(sizeHint().width() > maximumWidth());
        adjustSize();
        qApp->installEventFilter(this);
        QTimer::singleShot(milliseconds, this, &QObject::deleteLater);
    }

    // Below the control, where a clerk looks first; else above it, after it or before it.
    void placeBeside(const std::optional<QRect> &part)
    {
        const QRect around = part ? part->translated(m_control->mapTo(parentWidget(), QPoint()))
                                  : rectIn(parentWidget(), m_control);
        move(leastHiding(parentWidget(), m_control, size(),
                         {{around.left(), around.top() + std::min(around.height(), lineHeight) + gap},
                          {around.left(), around.top() - height() - gap},
                          {around.right() + 2 * gap, around.top()},
                          {around.left() - width() - 2 * gap, around.top()}}));
    }

    // Below the pointer, or above it.
    void placeAt(const QPoint &global)
    {
        const QPoint pointer = parentWidget()->mapFromGlobal(global);
        move(leastHiding(
            parentWidget(), m_control, size(),
            {pointer + belowPointer, {pointer.x() + belowPointer.x(), pointer.y() - height() - gap}}));
        m_goesOnLeaving = true;
    }

    void showOnTop()
    {
        show();
        raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            go();
            break;
        case QEvent::KeyPress:
            if (m_goesOnLeaving)
                go();
            break;
        case QEvent::MouseMove:
            if (rect().contains(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint())))
                go();
            break;
        case QEvent::FocusIn:
            if (covers(watched))
                go();
            break;
        case QEvent::Show:
            // Another window, such as a message box, takes the clerk's eyes; the tip does not wait behind it.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                go();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            if (watched == m_control && (m_goesOnLeaving || event->type() == QEvent::Hide))
                go();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool covers(const QObject *watched) const
    {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        return widget && widget != m_control && !widget->isWindow() && widget->window() == parentWidget()
               && rectIn(parentWidget(), widget).intersects(geometry());
    }

    void go()
    {
        hide();
        deleteLater();
    }

    QPointer<QWidget> m_control;
    bool m_goesOnLeaving = false;
};

QPointer<Tip> &shownTip()
{
    static QPointer<Tip> shown;
    return shown;
}

Tip *newTip(QWidget *control, const QString &text, int milliseconds)
{
    delete shownTip();
    shownTip() = new Tip(control, text, milliseconds);
    return shownTip();
}

// Qt shows its tooltips in a window of its own. Their texts come as tips of the kit instead; a box shows its
// own, since it may add the text that is too long for it.
class ToolTipTaker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType() || qobject_cast<Box *>(watched))
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->toolTip().isEmpty())
            return false;
        showTipAt(widget, static_cast<QHelpEvent *>(event)->globalPos(), widget->toolTip());
        return true;
    }
};

} // namespace

void showTip(QWidget *control, const QString &text, const std::optional<QRect> &part)
{
    Tip *tip = newTip(control, text, refusalMilliseconds);
    tip->placeBeside(part);
    tip->showOnTop();
}

void showTipAt(QWidget *widget, const QPoint &global, const QString &text)
{
    Tip *tip = newTip(widget, text, hoverMilliseconds);
    tip->placeAt(global);
    tip->showOnTop();
}

void takeToolTips()
{
    qApp->installEventFilter(new ToolTipTaker(qApp));
}

} // namespace forms
