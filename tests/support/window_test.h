#pragma once

#include "support/books.h"
#include "support/clerk.h"

#include <memory>

namespace shell {
class MainWindow;
}

namespace support {

// A test at the real main window. Fill the tables, then start().
class WindowTest : public BooksTest
{
protected:
    WindowTest();
    ~WindowTest() override;

    // Shows the main window and picks a tab, 1 to 8.
    void start(int tab = 8);

    // Opens a dialog over it without going through the page's button: open([&](QWidget *parent) { … exec();
    // }).
    void open(const std::function<void(QWidget *parent)> &exec);

    // Fails the test if a message box was left unanswered.
    void TearDown() override;

    Clerk clerk;

private:
    std::unique_ptr<shell::MainWindow> m_window;
};

} // namespace support
