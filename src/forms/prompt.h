#pragma once

#include <QString>

class QWidget;

namespace forms {

// Asks for a key of up to eight positions, such as a plate. Returns it in upper case, or the empty text
// when cancelled.
QString promptForKey(QWidget *parent, const QString &prompt);

} // namespace forms
