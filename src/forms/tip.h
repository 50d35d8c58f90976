#pragma once

#include <QRect>

#include <optional>

class QPoint;
class QString;
class QWidget;

namespace forms {

// A short text beside a control, such as why a key was refused. It takes no click or key, and it stands
// beside the control where it hides no other control that can be used, if the window has such a place.
// It goes after a while, and at once when the clerk clicks, another control under it takes the focus, or the
// pointer reaches it. A newer tip replaces it.
// Beside a part of it, such as a grid's cell, where one is given in its coordinates.
void showTip(QWidget *control, const QString &text, const std::optional<QRect> &part = {});

// Likewise at the pointer, for a text that the pointer rests on; it also goes with a key or when the pointer
// leaves the widget.
void showTipAt(QWidget *widget, const QPoint &global, const QString &text);

// Qt's own tooltips, such as a button's, come as such tips too. Once, after making the application.
void takeToolTips();

} // namespace forms
