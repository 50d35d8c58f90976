#pragma once

#include <QList>

class QWidget;

// Tab and Enter visit a window's controls in the order in which its layouts name them.
namespace forms {

// Where that order does not suit: these controls follow one another, from the place of the first.
void visitInOrder(QWidget *screen, const QList<QWidget *> &controls);

QList<QWidget *> controlsOf(QWidget *window);
bool canTakeFocus(const QWidget *control);

// The next (+1) or previous (-1) tab stop that can take the focus; the first one if `from` is null.
QWidget *neighbourOf(QWidget *window, QWidget *from, int direction);

void scrollIntoView(QWidget *control);

} // namespace forms
