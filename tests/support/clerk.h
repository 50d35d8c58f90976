#pragma once

#include "forms/message.h"
#include "support/printing.h"

#include <QWidget>

namespace support {

// Works the program as a clerk does: real key and mouse events, sent to the window on top. Controls go by
// their objectName. Asking for one that the top window does not have ends the test.
class Clerk
{
public:
    // "\n" is Enter, "\t" Tab and "\b" Backspace. Chinese comes through the input method, which must be on.
    void type(const QString &text);
    void compose(const QString &text); // left unfinished in the input method
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void alt(char letter) { press(Qt::Key(letter), Qt::AltModifier); } // a capital letter or a digit
    void switchToChinese() { press(Qt::Key_Space, Qt::ControlModifier); }
    void paste(const QString &text);
    // As on a busy machine: all these keys are typed into the top window before the program sees the first.
    void typeAhead(const QList<Qt::Key> &keys);

    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton);
    void click(QWidget *widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    // The second click goes to whatever window is on top by then, at the same place of the screen.
    void doubleClick(QWidget *widget, QPoint position);
    // Column 0 is the delete mark; the first field is column 1.
    void clickCell(const QString &grid, int row, int column);
    void fillIn(const QString &name, const QString &text); // clicks into a box and types
    void closeWindow();                                    // as the window manager's close box does

    // The window on top must be a message box with this title whose text contains `words` (blanks in the
    // text do not count). It is then answered.
    void acknowledge(const QString &title, const QString &words);
    void answer(const QString &title, const QString &words, forms::Answer answer);
    // Likewise for exactly this icon, title, text and preselection. A reason may follow a failure's text.
    void acknowledge(const forms::Message &message);
    void answer(const forms::Question &question, forms::Answer answer);

    static QWidget *topWindow();
    QString
    window() const; // the top window's name; "mainform" for the main window, the title for a message box
    QString focus() const; // the name of the control that has the focus
    bool isInputMethodOn() const;

    // Of several with that name, the one that is on view.
    QWidget *find(const QString &name) const;
    QString text(const QString &name) const; // of a box, label or button
    QString tip() const;                     // the tooltip or refusal on view, which then goes away
    QString tipAt(QWidget *widget, QPoint position);
    bool isEnabled(const QString &name) const { return find(name)->isEnabled(); }
    bool isShown(const QString &name) const { return find(name)->isVisible(); }
    // One text for each row of a grid: the cells of these columns (all, by default) joined by "|".
    QStringList rows(const QString &grid, const QList<int> &columns = {}) const;

    // Fails if the top window leaves the screen, if anything in it is squeezed or overlaps, or if it has to
    // scroll on the usual screen of 1366 by 768.
    void expectNothingClipped() const;

private:
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text);
    void step(std::function<void()> action);
    void pressMessageButton(int standardButton);
};

} // namespace support
