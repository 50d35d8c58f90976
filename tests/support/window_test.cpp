/*
 * Runs a test against a real main window, which is created, shown and destroyed through
 * onGuiThread while the test body works it by clerk's key presses.
 */
#include "support/window_test.h"

#include "shell/main_window.h"
#include "support/gui_thread.h"

#include <QApplication>
#include <QMessageBox>

namespace support {

WindowTest::WindowTest() = default;
WindowTest::~WindowTest() = default;

void WindowTest::start(int tab)
{
    onGuiThread([this] {
        m_window = std::make_unique<shell::MainWindow>(tables, clock);
        m_window->show();
    });
    clerk.alt(char('0' + tab));
}

void WindowTest::open(const std::function<void(QWidget *)> &exec)
{
    if (!m_window)
        start();
    onGuiThread([this, exec] { exec(m_window.get()); });
    clerk.press(Qt::Key_Shift);
}

void WindowTest::TearDown()
{
    if (const auto *box = qobject_cast<QMessageBox *>(Clerk::topWindow()); box && !HasFailure())
        ADD_FAILURE() << "Unanswered: " << box->windowTitle().toStdString() << " "
                      << box->text().toStdString();
    disk.failWrites(false);
    // Hiding a dialog ends its exec(), so nested ones are unwound one per pass, topmost first,
    // before the window under them is destroyed.
    while (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        onGuiThread([] { Clerk::topWindow()->hide(); });
    onGuiThread([this] { m_window.reset(); });
}

} // namespace support
