#pragma once

#include "forms/control.h"

class QDialog;

// The passing of keyboard and mouse from one window to the next.
//
// By itself Qt drops the keys that were typed before a dialog has the keyboard, and lets a dialog that has
// closed go on handling them. Here they wait, and then reach the window on top in their order. And the second
// click of a double click reaches nothing that the first did not hit.
namespace forms {

// Begins to watch, if it does not yet.
void watchInput();

// Instead of QDialog::exec(). `onShown` runs before the first key.
int execTakingKeys(QDialog &dialog, const Action &onShown);

// For a message box, which nothing typed ahead may answer.
int execDroppingKeys(QDialog &dialog);

} // namespace forms
