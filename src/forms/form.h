#pragma once

#include "forms/control.h"

#include <QPointer>
#include <QWidget>

namespace forms {

class Button;

// The keyboard and focus rules of one window, which owns it.
//
// Every handler of a screen (button, enter and leave rule, function key) runs inside its Form. Afterwards
// the whole window is refreshed, so screens only change state and say through predicates what follows from
// it. A store::Error that a handler lets escape is shown in the general failure box.
class Form : public QObject
{
    Q_OBJECT

public:
    explicit Form(QWidget *window);

    // Null for a widget that is not in a window with a form yet.
    static Form *of(const QWidget *widget);

    QWidget *current() const { return m_current; }
    // Where the focus was before the last button was pressed.
    QWidget *pressedFrom() const { return m_pressedFrom; }

    // Runs an action while the focus stays where it is.
    void run(const Action &action);
    // Leaves the current control first, as a button does. False if that was refused and nothing ran.
    bool leaveAndRun(const Action &action, bool overrulesRefusal = false);
    void press(Button *button);
    void moveOn(int direction = +1);

    void refresh();

    // See the free functions below.
    void sendFocus(QWidget *control, bool isRefusal);

    bool isInputMethodOn() const { return m_isInputMethodOn; }
    void switchInputMethod(Ime state);

Q_SIGNALS:
    // At the end of a handler that has opened and closed a window other than a message box.
    void becameActiveAgain();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(const QKeyEvent &key);
    bool handleMouse(QWidget *widget, const QMouseEvent &mouse);
    bool pressButton(const std::function<bool(const Button &)> &matches);
    void followFocus();

    void moveTo(QWidget *control);
    bool leave(bool overrulesRefusal = false);
    void settle(QWidget *fallback);
    void enter(QWidget *control);
    bool guarded(const Action &action);

    QWidget *m_window;
    QPointer<QWidget> m_current; // entered and not yet left
    QPointer<QWidget> m_target;  // where a handler has sent the focus
    QPointer<QWidget> m_pressedFrom;
    bool m_isRefused = false;
    bool m_isBusy = false;
    bool m_hadOwnWindow = false;
    bool m_isInputMethodOn = true;
};

// For handlers: the focus goes there once the handler has ended and the window is refreshed. A leave rule's
// choice wins over Tab and Enter, but a click on another control wins over it, and a button that was
// pressed still acts.
void sendFocus(QWidget *control);

// For leave rules: likewise, and a button that was pressed does not act, unless it is a cancel button.
void refuseAndFocus(QWidget *control);

// For a button that has done nothing after all: the focus goes back to where it came from.
void returnFocus(QWidget *screen);

// Runs the action at every refresh of the widget's window, before the widget itself is refreshed.
void onRefresh(QWidget *widget, Action action);

template <std::derived_from<QWidget> Widget>
Widget *enabledWhen(Widget *widget, Predicate condition)
{
    onRefresh(widget, [widget, condition = std::move(condition)] { widget->setEnabled(condition()); });
    return widget;
}

// While hidden, the widget keeps its place, so that nothing around it jumps.
template <std::derived_from<QWidget> Widget>
Widget *shownWhen(Widget *widget, Predicate condition)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    onRefresh(widget, [widget, condition = std::move(condition)] { widget->setVisible(condition()); });
    return widget;
}

} // namespace forms
