#pragma once

class QWidget;

namespace shell {

// The about screen, from which the file list and the usage notes open.
void showAbout(QWidget *parent);

} // namespace shell
