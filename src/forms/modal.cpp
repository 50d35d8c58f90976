#include "forms/modal.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <memory>

namespace forms {
namespace {

constexpr int patienceMilliseconds = 1000; // with a window manager that keeps the keyboard elsewhere

QWidget *widgetOf(const QWindow *window)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    const auto found = std::ranges::find(widgets, window, &QWidget::windowHandle);
    return found == widgets.end() ? nullptr : *found;
}

class DoubleClickGuard
{
public:
    // False from a second press that finds something else under the mouse, up to its release.
    bool admits(QWindow *window, const QMouseEvent &mouse)
    {
        if (mouse.type() != QEvent::MouseButtonPress)
            return !m_isStray;

        QWidget *top = widgetOf(window);
        QWidget *child = top ? top->childAt(mouse.position().toPoint()) : nullptr;
        QWidget *target = child ? child : top;
        const QStyleHints *hints = QGuiApplication::styleHints();
        const QPointF shift = mouse.globalPosition() - m_place;
        const bool isSecond =
            mouse.button() == m_button
            && mouse.timestamp() - m_time < quint64(hints->mouseDoubleClickInterval())
            && std::max(qAbs(shift.x()), qAbs(shift.y())) <= hints->mouseDoubleClickDistance();
        m_isStray = isSecond && target != m_target;
        if (!m_isStray)
            m_target = target;
        m_button = mouse.button();
        m_time = mouse.timestamp();
        m_place = mouse.globalPosition();
        return !m_isStray;
    }

private:
    QPointer<QWidget> m_target;
    Qt::MouseButton m_button = Qt::NoButton;
    quint64 m_time = 0;
    QPointF m_place;
    bool m_isStray = false;
};

// Sees every key and click as it reaches a window, before any widget does. It belongs to the application.
class Gate : public QObject
{
public:
    static Gate &instance()
    {
        static auto *gate = new Gate;
        return *gate;
    }

    void close() { m_isClosed = true; }

    // Closes, and takes in what is waiting in the event queue.
    void gather()
    {
        close();
        QCoreApplication::processEvents();
    }

    void dropAll() { m_waiting.clear(); }

    void open()
    {
        m_isClosed = false;
        scheduleNext();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        switch (event->type()) {
        case QEvent::ShortcutOverride: // a shortcut waits its turn too, as a plain key
            event->setAccepted(mustWait());
            return mustWait();
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A key that is held down was pressed before the message box appeared.
            return (static_cast<QKeyEvent *>(event)->isAutoRepeat()
                    && qobject_cast<QMessageBox *>(widgetOf(window)))
                   || keep(window, *event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return !m_doubleClicks.admits(window, *static_cast<QMouseEvent *>(event)) || keep(window, *event);
        default:
            return false;
        }
    }

private:
    struct Input {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
    };

    Gate()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }

    bool mustWait() const { return m_isClosed || !m_waiting.empty(); }

    bool keep(QWindow *window, const QEvent &event)
    {
        if (mustWait())
            m_waiting.push_back({window, std::unique_ptr<QEvent>(event.clone())});
        return mustWait();
    }

    void scheduleNext()
    {
        if (!m_waiting.empty())
            QMetaObject::invokeMethod(this, &Gate::deliverNext, Qt::QueuedConnection);
    }

    // One for each turn of the event loop, as if just typed.
    void deliverNext()
    {
        if (m_isClosed || m_waiting.empty())
            return;
        const Input input = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Beforehand, since this one may open a menu and not return until the next has closed it.
        scheduleNext();

        QWindow *window = input.window;
        if (!input.event->isPointerEvent())
            window = QGuiApplication::modalWindow() ? QGuiApplication::modalWindow()
                                                    : QGuiApplication::focusWindow();
        if (window && window->isVisible())
            QCoreApplication::sendEvent(window, input.event.get());
    }

    std::deque<Input> m_waiting;
    DoubleClickGuard m_doubleClicks;
    bool m_isClosed = false;
};

// Meanwhile keys stay with the system, which addresses them only when they are asked for.
void awaitKeyboard(const QWidget *window)
{
    const auto hasKeyboard = [window] { return QGuiApplication::focusWindow() == window->windowHandle(); };
    if (hasKeyboard())
        return;
    QEventLoop loop;
    QTimer::singleShot(patienceMilliseconds, &loop, &QEventLoop::quit);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
        if (hasKeyboard())
            loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int execAndHandBack(QDialog &dialog)
{
    Gate &gate = Gate::instance();
    QObject::connect(&dialog, &QDialog::finished, &gate, &Gate::close);
    gate.open();
    const int result = dialog.QDialog::exec();
    gate.close();
    // Left to itself, the window manager may hand the keyboard to a window that is about to close too.
    if (QWidget *opener = dialog.parentWidget(); opener && opener->window()->isVisible()) {
        opener->activateWindow();
        awaitKeyboard(opener->window());
    }
    // Keys that were addressed to the dialog would be lost with it.
    gate.gather();
    gate.open();
    return result;
}

} // namespace

void watchInput()
{
    Gate::instance();
}

int execTakingKeys(QDialog &dialog, const Action &onShown)
{
    Gate::instance().gather();
    dialog.setModal(true);
    dialog.show();
    awaitKeyboard(&dialog);
    QMetaObject::invokeMethod(&dialog, onShown, Qt::QueuedConnection);
    return execAndHandBack(dialog);
}

int execDroppingKeys(QDialog &dialog)
{
    Gate::instance().gather();
    Gate::instance().dropAll();
    return execAndHandBack(dialog);
}

} // namespace forms
