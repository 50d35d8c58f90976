/*
 * Tells Enter and printable keys apart without checking modifiers, which is left to the caller.
 */
#pragma once

#include <QKeyEvent>

namespace forms {

inline bool isEnter(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

inline bool isCharacter(const QKeyEvent &key)
{
    return !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace forms
