#pragma once

#include "rules/clock.h"
#include "store/disk.h"

namespace shell {

// The whole run: opens the data folder, or offers to set it up, and shows the main window until the clerk
// leaves or the desktop ends. Returns the program's exit status; a folder that cannot be used is reported in
// a stop box.
int run(store::Disk &disk, const QString &folderName, const rules::Clock &clock);

} // namespace shell
