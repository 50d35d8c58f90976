/*
 * Turns what a test asks for into Qt events and runs them step by step in the GUI thread. Typing,
 * clicking and pasting break down into small actions for step(), which hands them to onGuiThread()
 * and so returns only when the program waits for input again. The top window is looked up anew
 * between steps, because a step may open or close a dialog. Queries mostly read the widgets
 * straight from the test thread, which works because the two threads take turns.
 */
#include "support/clerk.h"

#include "forms/tab_order.h"
#include "support/gui_thread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace support {
namespace {

// The exception ends the test at once, where a failed EXPECT would let later steps act on the
// wrong window. Throw it in the test thread, outside the actions given to step().
[[noreturn]] void stop(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

QString describe(const QWidget *window)
{
    const auto *box = qobject_cast<const QMessageBox *>(window);
    return box ? "message box \"" + box->windowTitle() + "\": " + box->text()
               : "window " + window->objectName();
}

// The title must match exactly, but blanks are dropped from both texts before the search: "Record
// 12 saved" contains "12saved". The box stays open, so the caller still has to press a button.
QMessageBox *messageBox(const QString &title, const QString &words)
{
    auto *box = qobject_cast<QMessageBox *>(Clerk::topWindow());
    if (!box || box->windowTitle() != title
        || !box->text().remove(u' ').contains(QString(words).remove(u' ')))
        stop("Expected the message box \"" + title + "\": " + words + "\nbut found "
             + describe(Clerk::topWindow()));
    return box;
}

// Geometry is checked only where the parent has a layout, but the walk goes on through parents
// without one, so what is nested in them is still reached.
void expectFit(const QWidget *widget)
{
    QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget *child) { return !child->isVisible() || child->isWindow(); });
    for (const QWidget *child : children) {
        if (widget->layout()) {
            const auto *label = qobject_cast<const QLabel *>(child);
            const std::string name = (child->objectName() + " " + (label ? label->text() : "")).toStdString();
            const int height = child->hasHeightForWidth() ? child->heightForWidth(child->width())
                                                          : child->minimumSizeHint().height();
            // A maximum below the hint wins: with a hint of 120 and a maximum of 100, a width of
            // 100 passes.
            EXPECT_GE(child->width(), std::min(child->minimumSizeHint().width(), child->maximumWidth()))
                << name;
            EXPECT_GE(child->height(), std::min(height, child->maximumHeight())) << name;
            EXPECT_TRUE(widget->rect().contains(child->geometry()) || child->size().isEmpty()) << name;
            // Comparing the addresses takes each pair once and keeps a widget from being compared
            // with itself.
            for (const QWidget *other : children)
                EXPECT_FALSE(other < child && other->geometry().intersects(child->geometry())) << name;
        }
        expectFit(child);
    }
}

} // namespace

void Clerk::type(const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\t' || c == u'\b') {
            press(c == u'\n' ? Qt::Key_Return : c == u'\t' ? Qt::Key_Tab : Qt::Key_Backspace);
        } else if (c.unicode() < 0x80) {
            // Qt's key codes for letters equal the capital's character code, so "a" goes out as
            // Key_A with the text "a"; only the text keeps the case.
            key(Qt::Key(c.toUpper().unicode()), {}, c);
        } else if (!isInputMethodOn()) {
            stop("Cannot type " + QString(c) + ": the input method is off in " + focus());
        } else {
            step([c] {
                QInputMethodEvent event;
                event.setCommitString(c);
                QApplication::sendEvent(QApplication::focusWidget(), &event);
            });
        }
    }
}

void Clerk::compose(const QString &text)
{
    step([text] {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    });
}

void Clerk::press(Qt::Key code, Qt::KeyboardModifiers modifiers)
{
    const QMap<Qt::Key, QString> texts{{Qt::Key_Space, " "}, {Qt::Key_Tab, "\t"}, {Qt::Key_Return, "\r"}};
    // As from a real keyboard, a letter comes with its text even under Alt.
    if (modifiers == Qt::AltModifier && code >= Qt::Key_A && code <= Qt::Key_Z)
        key(code, modifiers, QChar(code).toLower());
    else
        key(code, modifiers, modifiers ? QString() : texts.value(code));
}

void Clerk::paste(const QString &text)
{
    step([text] { QApplication::clipboard()->setText(text); });
    press(Qt::Key_V, Qt::ControlModifier);
}

void Clerk::typeAhead(const QList<Qt::Key> &keys)
{
    step([keys] {
        // All the keys are bound to the window on top now, so a dialog opened by the first key
        // does not become the target of the second. If the window is destroyed meanwhile, the
        // remaining keys are dropped.
        const QPointer<QWindow> window = topWindow()->windowHandle();
        for (const Qt::Key key : keys) {
            const QString text = key < 0x80 ? QString(QChar(key).toLower()) : QString();
            const auto arrive = [=] {
                if (window)
                    QTest::simulateEvent(window.data(), true, key, {}, text, false);
            };
            QMetaObject::invokeMethod(qApp, arrive, Qt::QueuedConnection);
        }
    });
    // Each empty step lets the program settle once more: three keys get three further waits, as
    // each may open or close a window.
    for (qsizetype turn = 0; turn < keys.size(); ++turn)
        step([] {});
}

void Clerk::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Press and release are separate steps, and each looks for the top window: when pressing
    // Return closes a dialog, the release goes to the window beneath.
    for (const bool isPress : {true, false})
        step(
            [=] { QTest::simulateEvent(topWindow()->windowHandle(), isPress, key, modifiers, text, false); });
}

void Clerk::click(const QString &name, Qt::MouseButton button)
{
    QWidget *widget = find(name);
    if (!widget->isVisible())
        stop("Cannot click " + name + ": it is hidden");
    click(widget, widget->rect().center(), button);
}

void Clerk::click(QWidget *widget, QPoint position, Qt::MouseButton button)
{
    if (!widget->visibleRegion().contains(position))
        step([widget] { forms::scrollIntoView(widget); });
    const QPointer<QWindow> window = widget->window()->windowHandle();
    const QPoint place = widget->mapTo(widget->window(), position);
    // If the press destroys the window, the release goes to (1, 1) of the window then on top,
    // where the old place has no meaning.
    for (const auto action : {QTest::MousePress, QTest::MouseRelease}) {
        step([=] {
            // The press may have closed the window, and the button must come up all the same.
            if (window || topWindow())
                QTest::mouseEvent(action, window ? window.data() : topWindow()->windowHandle(), button, {},
                                  window ? place : QPoint(1, 1));
        });
    }
}

void Clerk::doubleClick(QWidget *widget, QPoint position)
{
    // Fixed on the screen before the first click, since that click may put another window on top;
    // each click maps it into the window it finds.
    const QPoint place = widget->mapToGlobal(position);
    // The clock is set back only after the first release, which makes the second press count as a
    // double click. After the second release it stays, so a later click starts afresh.
    for (int click = 0; click < 2; ++click) {
        const QPointer<QWindow> window = topWindow()->windowHandle();
        for (const auto action : {QTest::MousePress, QTest::MouseRelease})
            step(
                [=] { QTest::mouseEvent(action, window, Qt::LeftButton, {}, window->mapFromGlobal(place)); });
        // QTest lets so much time pass after each release, just to prevent double clicks.
        QTest::lastMouseTimestamp -= click == 0 ? QTest::mouseDoubleClickInterval : 0;
    }
}

void Clerk::clickCell(const QString &grid, int row, int column)
{
    auto *view = qobject_cast<QTableView *>(find(grid));
    const QModelIndex cell = view->model()->index(row, column);
    // Scrolling comes first, because visualRect() depends on the scroll position. It gives
    // viewport coordinates, hence the click on the viewport.
    step([=] { view->scrollTo(cell); });
    click(view->viewport(), view->visualRect(cell).center());
}

void Clerk::fillIn(const QString &name, const QString &text)
{
    if (focus() == name)
        press(Qt::Key_A, Qt::ControlModifier);
    else
        click(name);
    type(text);
}

void Clerk::closeWindow()
{
    step([] { topWindow()->windowHandle()->close(); });
}

void Clerk::acknowledge(const QString &title, const QString &words)
{
    messageBox(title, words);
    pressMessageButton(QMessageBox::Ok);
}

void Clerk::answer(const QString &title, const QString &words, forms::Answer answer)
{
    messageBox(title, words);
    pressMessageButton(answer == forms::Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
}

void Clerk::acknowledge(const forms::Message &message)
{
    // Indexed by the value of message.icon, so the order must follow that enumeration; at() throws
    // for a value beyond the array.
    constexpr std::array icons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                               QMessageBox::Critical};
    const QMessageBox *box = messageBox(message.title, message.text);
    // messageBox() ignores blanks and surrounding text, so the start is compared exactly here: for
    // "Cannot save", the first 11 characters of "Cannot save: disk full" count.
    EXPECT_EQ(box->text().left(message.text.size()), message.text);
    EXPECT_EQ(box->icon(), icons.at(size_t(message.icon)));
    pressMessageButton(QMessageBox::Ok);
}

void Clerk::answer(const forms::Question &question, forms::Answer answer)
{
    const QMessageBox *box = messageBox(question.title, question.text);
    EXPECT_EQ(box->text(), question.text);
    EXPECT_EQ(box->standardButton(box->defaultButton()),
              question.preselected == forms::Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    this->answer(question.title, question.text, answer);
}

void Clerk::pressMessageButton(int standardButton)
{
    QWidget *button =
        qobject_cast<QMessageBox *>(topWindow())->button(QMessageBox::StandardButton(standardButton));
    if (!button)
        stop("The " + describe(topWindow()) + " lacks the button to press");
    if (button->hasFocus())
        press(Qt::Key_Return);
    else
        click(button, button->rect().center());
}

// There is no window manager here, so the clerk also hands the keyboard to the window on top.
void Clerk::step(std::function<void()> action)
{
    const auto activate = [] {
        if (QWidget *top = topWindow(); top && !top->isActiveWindow() && !QApplication::activePopupWidget())
            onGuiThread([top] { top->activateWindow(); });
    };
    // Needed before the action, so that keys reach the window on top, and again afterwards, since
    // the action may have opened or closed one.
    activate();
    onGuiThread([action = std::move(action)] {
        // With no window left the action is dropped in silence, so actions may use topWindow()
        // without a check of their own.
        if (topWindow())
            action();
    });
    activate();
}

QWidget *Clerk::topWindow()
{
    // A popup takes the input even over a modal dialog, and a modal dialog keeps it from the main
    // window, hence this order. The result is null when none of them is shown.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::ranges::find_if(windows, [](const QWidget *window) {
        return window->isVisible() && window->windowType() == Qt::Window;
    });
    return main == windows.end() ? nullptr : *main;
}

QString Clerk::window() const
{
    const QWidget *top = topWindow();
    if (!top)
        return {};
    if (qobject_cast<const QMessageBox *>(top))
        return top->windowTitle();
    return top->windowType() == Qt::Window ? "mainform" : top->objectName();
}

QString Clerk::focus() const
{
    const QWidget *focused = topWindow()->focusWidget();
    return focused && !qobject_cast<QMessageBox *>(topWindow()) ? focused->objectName()
                                                                : describe(topWindow());
}

bool Clerk::isInputMethodOn() const
{
    const QWidget *focused = topWindow()->focusWidget();
    return focused && focused->inputMethodQuery(Qt::ImEnabled).toBool();
}

QWidget *Clerk::find(const QString &name) const
{
    QWidget *best = nullptr;
    // Ranks are 2 for a visible control, 1 for a hidden one on a shown page and 0 on a hidden
    // page. The first one found wins a tie.
    int bestRank = -1;
    for (QWidget *widget : topWindow()->findChildren<QWidget *>(name)) {
        // A hidden control of the page on view comes before its namesakes on other pages.
        const int rank = int(widget->isVisible()) + int(widget->parentWidget()->isVisible());
        if (widget->window() == topWindow() && rank > bestRank) {
            best = widget;
            bestRank = rank;
        }
    }
    if (!best)
        stop("No control " + name + " in the " + describe(topWindow()));
    return best;
}

QString Clerk::text(const QString &name) const
{
    QWidget *widget = find(name);
    // displayText() gives what is on the screen, so a password box yields its mask characters and
    // not the password.
    if (const auto *box = qobject_cast<QLineEdit *>(widget))
        return box->displayText();
    if (const auto *box = qobject_cast<QPlainTextEdit *>(widget))
        return box->toPlainText();
    return widget->property("text").toString();
}

QString Clerk::tip() const
{
    QString text;
    // Closing each tip as it is read keeps the next call from seeing it again. Of several visible
    // tips the last one found wins; with none the text is empty.
    onGuiThread([&text] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (auto *tip : window->findChildren<QLabel *>("tip", Qt::FindDirectChildrenOnly)) {
                if (tip->isVisible()) {
                    text = tip->text();
                    tip->close();
                }
            }
        }
    });
    return text;
}

QString Clerk::tipAt(QWidget *widget, QPoint position)
{
    step([=] {
        QHelpEvent rest(QEvent::ToolTip, position, widget->mapToGlobal(position));
        QApplication::sendEvent(widget, &rest);
    });
    return tip();
}

QStringList Clerk::rows(const QString &grid, const QList<int> &columns) const
{
    const QAbstractItemModel *model = qobject_cast<QTableView *>(find(grid))->model();
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // Starts after the delete mark. Cells come in the model's order, whatever the order of the
        // list: {3, 1} gives the same as {1, 3}.
        for (int column = 1; column < model->columnCount(); ++column) {
            if (columns.isEmpty() || columns.contains(column))
                cells << model->index(row, column).data().toString();
        }
        result << cells.join(u'|');
    }
    return result;
}

void Clerk::expectNothingClipped() const
{
    onGuiThread([] {
        const QWidget *window = topWindow();
        SCOPED_TRACE(describe(window).toStdString());
        const QRect workArea = window->screen()->availableGeometry();
        EXPECT_TRUE(workArea.contains(window->frameGeometry()));
        EXPECT_LE(window->height(), workArea.height() - 30) << "a title bar needs room too";
        for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
            const bool scrolls =
                area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible();
            // Scroll areas in child dialogs are left out, and on the small screen scrolling is
            // allowed.
            EXPECT_TRUE(!scrolls || area->window() != window || window->screen()->name() == "small");
        }
        expectFit(window);
    });
}

} // namespace support
