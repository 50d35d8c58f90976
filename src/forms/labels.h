#pragma once

#include "forms/control.h"

#include <QLabel>

// Fixed texts. All are plain: "&" and "<b>" show as they stand.
namespace forms {

QLabel *label(const QString &text);
QLabel *caption(const QString &text); // bold, over a group or a column
QLabel *note(const QString &text);    // small and quiet
QLabel *wrapped(QLabel *label);       // for long ones
QLabel *alert(const QString &text);   // red, for a state that needs attention
QLabel *banner(const QString &text);  // the heading of a page or dialog
QLabel *picture(const QString &file); // from image/, such as "ani_1.bmp"

// A press of any mouse button on the widget leaves the current box and runs the action, as a cancel button.
void onMousePress(QWidget *widget, Action action);

template <std::derived_from<QObject> Object>
Object *named(const QString &name, Object *object)
{
    object->setObjectName(name);
    return object;
}

} // namespace forms
