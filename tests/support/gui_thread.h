#pragma once

#include <functional>

// Modal dialogs run event loops of their own, which would stop a test in mid-sentence. So the tests run in a
// second thread and take turns with the GUI thread: only one of the two ever runs. A test may therefore read
// widgets and use the tables freely, but whatever makes, changes or shows a widget goes through here.
namespace support {

// Starts the step in the GUI thread and returns when that is waiting for input again, be it inside a dialog
// that the step has opened.
void onGuiThread(std::function<void()> step);

} // namespace support
