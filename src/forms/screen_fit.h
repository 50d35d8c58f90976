#pragma once

#include <QSize>

class QWidget;

namespace forms {

// Gives a window that is not shown yet this size, or as much of it as the screen's work area has room for,
// title bar included. Content that cannot shrink so far scrolls.
void fitToScreen(QWidget *window, QSize wanted);

// For a window without a parent, over which Qt would centre it.
void centreOnScreen(QWidget *window);

} // namespace forms
