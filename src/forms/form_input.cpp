#include "forms/box.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/keys.h"
#include "forms/tab_order.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>

namespace forms {
namespace {

// The control that a widget is, or is a part of.
QWidget *controlAround(QWidget *widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (dynamic_cast<Control *>(widget))
            return widget;
    }
    return nullptr;
}

bool isOwnWindow(const QWidget *widget, const QWidget *owner)
{
    return qobject_cast<const QDialog *>(widget) && !qobject_cast<const QMessageBox *>(widget)
           && widget->parentWidget() && widget->parentWidget()->window() == owner;
}

// Ctrl+Space is also the key that takes fcitx5 from English to Chinese, but it did not see this one.
void wakeInputMethod()
{
    if (QStringList{"xcb", "wayland"}.contains(QGuiApplication::platformName()))
        QProcess::startDetached("fcitx5-remote", {"-o"});
}

} // namespace

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return widget->window() == m_window && (m_isBusy || handleKey(*static_cast<QKeyEvent *>(event)));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return widget->window() == m_window && !m_isBusy
               && handleMouse(widget, *static_cast<QMouseEvent *>(event));
    case QEvent::Hide:
        m_hadOwnWindow |= !event->spontaneous() && isOwnWindow(widget, m_window);
        return false;
    default:
        return false;
    }
}

bool Form::handleKey(const QKeyEvent &key)
{
    const auto modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::AltModifier) {
        // A letter that no button answers would otherwise be typed over the text of the box.
        return pressButton([&key](const Button &button) { return button.accessKey() == key.key(); })
               || isCharacter(key);
    }
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Space) {
        switchInputMethod(Ime::On);
        wakeInputMethod();
        return true;
    }
    const auto *control = dynamic_cast<Control *>(m_current.data());
    if (modifiers != Qt::NoModifier || (control && control->takesKey(key)))
        return false;

    auto *button = qobject_cast<Button *>(m_current);
    switch (key.key()) {
    case Qt::Key_Escape:
        return pressButton([](const Button &candidate) { return candidate.role() == Button::Role::Escape; });
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key that is held down runs through the boxes but stops short of acting.
        if (!button)
            moveOn();
        else if (!key.isAutoRepeat())
            press(button);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (button)
            moveOn(key.key() == Qt::Key_Left ? -1 : +1);
        return button != nullptr;
    case Qt::Key_Tab:
    case Qt::Key_Down:
        moveOn(key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : +1);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        moveOn(-1);
        return true;
    default:
        return false;
    }
}

bool Form::handleMouse(QWidget *widget, const QMouseEvent &mouse)
{
    QWidget *control = controlAround(widget);
    if (auto *button = qobject_cast<Button *>(control)) {
        // An enabled button reports its own clicks.
        const bool isClick = mouse.type() == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton
                             && button->rect().contains(mouse.position().toPoint());
        if (!isClick || button->isEnabled() || button->role() != Button::Role::Confirm)
            return false;
        press(button);
        return true;
    }
    if (mouse.type() != QEvent::MouseButtonPress || !control || control == m_current
        || !canTakeFocus(control))
        return false;
    moveTo(control);
    // In a box the click would undo the selection that entering has just made.
    return m_current != control || qobject_cast<Box *>(control);
}

// Of several, an enabled button comes first; failing that, one that leaving the box may yet enable.
bool Form::pressButton(const std::function<bool(const Button &)> &matches)
{
    Button *chosen = nullptr;
    for (QWidget *control : controlsOf(m_window)) {
        auto *button = qobject_cast<Button *>(control);
        if (!button || !button->isVisible() || !matches(*button))
            continue;
        if (button->isEnabled()) {
            chosen = button;
            break;
        }
        if (!chosen && button->role() == Button::Role::Confirm)
            chosen = button;
    }
    if (chosen)
        press(chosen);
    return chosen != nullptr;
}

// Qt moves the focus by itself now and then, as for a turn of the mouse wheel.
void Form::followFocus()
{
    QWidget *control = controlAround(m_window->focusWidget());
    if (!m_isBusy && m_window->isVisible() && control && control != m_current)
        moveTo(control);
}

} // namespace forms
