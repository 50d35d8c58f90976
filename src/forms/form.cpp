#include "forms/form.h"

#include "forms/button.h"
#include "forms/message.h"
#include "forms/modal.h"
#include "forms/tab_order.h"
#include "forms/texts.h"

#include <QApplication>
#include <QScopedValueRollback>

// Entering, leaving and refreshing. What keys and clicks mean is in form_input.cpp.
namespace forms {
namespace {

class RefreshRule : public QObject
{
public:
    RefreshRule(QWidget *widget, Action rule)
        : QObject(widget)
        , action(std::move(rule))
    {
    }

    const Action action;
};

void refreshTree(QWidget *widget)
{
    const QObjectList children = widget->children();
    for (QObject *child : children) {
        if (const auto *rule = child->isWidgetType() ? nullptr : dynamic_cast<RefreshRule *>(child))
            rule->action();
    }
    if (widget->isHidden() && !widget->isWindow())
        return;
    if (auto *control = dynamic_cast<Control *>(widget))
        return control->refresh();
    for (QObject *child : children) {
        if (auto *inner = qobject_cast<QWidget *>(child); inner && !inner->isWindow())
            refreshTree(inner);
    }
}

} // namespace

Form::Form(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    if (const Form *opener = of(window->parentWidget()))
        m_isInputMethodOn = opener->m_isInputMethodOn;
    watchInput();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &Form::followFocus, Qt::QueuedConnection);
}

Form *Form::of(const QWidget *widget)
{
    return widget ? widget->window()->findChild<Form *>({}, Qt::FindDirectChildrenOnly) : nullptr;
}

void Form::run(const Action &action)
{
    if (m_isBusy)
        return action();
    const QScopedValueRollback busy(m_isBusy, true);
    guarded(action);
    settle(m_current);
}

bool Form::leaveAndRun(const Action &action, bool overrulesRefusal)
{
    const QScopedValueRollback busy(m_isBusy, true);
    QWidget *const from = m_current;
    // A leave rule may have closed the window.
    const bool mayRun = leave(overrulesRefusal) && m_window->isVisible();
    if (mayRun)
        guarded(action);
    settle(from);
    return mayRun;
}

void Form::press(Button *button)
{
    const auto act = [this, button] {
        if (!canTakeFocus(button))
            return button->refuse();
        m_target = nullptr;
        enter(button);
        button->act();
    };
    m_pressedFrom = m_current;
    leaveAndRun(act, button->cancels());
}

void Form::moveOn(int direction)
{
    if (m_isBusy)
        return;
    QWidget *const from = m_current;
    // The next control is chosen after the leave rule, which may have enabled it. Going back, the clerk is
    // not sent forward again.
    leaveAndRun([=, this] {
        if (!m_target || direction < 0)
            m_target = neighbourOf(m_window, from, direction);
    });
}

// A click wins over where the leave rule has sent the focus; only a refusal keeps it there.
void Form::moveTo(QWidget *control)
{
    leaveAndRun([=, this] { m_target = control; });
}

void Form::refresh()
{
    refreshTree(m_window);
}

void Form::sendFocus(QWidget *control, bool isRefusal)
{
    run([=, this] {
        m_target = control;
        m_isRefused |= isRefusal;
    });
}

void Form::switchInputMethod(Ime state)
{
    if (state != Ime::Unchanged)
        m_isInputMethodOn = state == Ime::On;
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

bool Form::leave(bool overrulesRefusal)
{
    m_isRefused = false;
    auto *control = dynamic_cast<Control *>(m_current.data());
    bool isCommitted = true;
    // What the table will not take is dropped only with the clerk's consent, whichever way out was chosen.
    if (control && !guarded([&] { isCommitted = control->commit(); })
        && !ask(m_window, texts::abandonUnstored))
        return false;
    if (!isCommitted && !overrulesRefusal)
        return false;

    m_current = nullptr;
    if (control && !guarded([control] { control->leave(); }))
        m_isRefused = true;
    refresh();
    return !m_isRefused || overrulesRefusal;
}

// Ends a handler: shows its effects and puts the focus where it was sent, else where it is, else on
// `fallback`, or on the next control if that one cannot take it.
void Form::settle(QWidget *fallback)
{
    if (std::exchange(m_hadOwnWindow, false))
        guarded([this] { Q_EMIT becameActiveAgain(); });
    refresh();

    QWidget *target = m_target ? m_target.data() : m_current ? m_current.data() : fallback;
    if (!target || !canTakeFocus(target))
        target = neighbourOf(m_window, target, +1);
    if (m_current && m_current != target && !leave(true))
        target = m_current;
    m_target = nullptr;
    if (target)
        enter(target);
}

void Form::enter(QWidget *control)
{
    const bool isNew = std::exchange(m_current, control) != control;
    auto *entered = dynamic_cast<Control *>(control);
    if (isNew)
        switchInputMethod(entered->inputMethod());
    control->setFocus(Qt::TabFocusReason);
    if (isNew) {
        scrollIntoView(control);
        guarded([entered] { entered->enter(); });
        refresh();
    }
}

bool Form::guarded(const Action &action)
{
    return attempt(m_window, action);
}

void sendFocus(QWidget *control)
{
    Form::of(control)->sendFocus(control, false);
}

void refuseAndFocus(QWidget *control)
{
    Form::of(control)->sendFocus(control, true);
}

void returnFocus(QWidget *screen)
{
    Form *form = Form::of(screen);
    form->sendFocus(form->pressedFrom(), false);
}

void onRefresh(QWidget *widget, Action action)
{
    new RefreshRule(widget, std::move(action));
}

} // namespace forms
