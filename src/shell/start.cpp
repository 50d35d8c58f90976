/*
 * Runs the program from opening the database to the exit status, with the tables, the window and
 * the desktop session as locals that are destroyed in reverse order.
 */
#include "shell/start.h"

#include "shell/desktop_session.h"
#include "shell/main_window.h"
#include "shell/texts.h"
#include "store/error.h"
#include "tables/password.h"

#include <QApplication>
#include <QEventLoop>

using tables::TableSet;

namespace shell {

int run(store::Disk &disk, const QString &folderName, const rules::Clock &clock)
{
    try {
        store::Database database(disk);
        const bool isNew = TableSet::isAbsentFrom(database);
        // Declining to set up new tables is a normal end, not a failure.
        if (isNew && !forms::ask(nullptr, texts::offerNewTables(folderName, tables::firstPassword)))
            return EXIT_SUCCESS;
        TableSet tables = isNew ? TableSet::create(database, tables::hashPassword(tables::firstPassword))
                                : TableSet::open(database);

        MainWindow window(tables, clock);
        disk.whenCutShort(&window, [](const store::Error &error) {
            forms::tell(QApplication::activeWindow(), texts::fileCutShort, error.message());
        });
        const DesktopSession session(window);
        QEventLoop loop;
        // Connected before the loop starts, so that leaving the window ends it with status 0.
        QObject::connect(&window, &MainWindow::exited, &loop, &QEventLoop::quit);
        window.show();
        return loop.exec();
    } catch (const store::Error &error) {
        // The window, if it was ever made, is already destroyed here, so the box has no parent.
        forms::tell(nullptr, texts::cannotStart(folderName), error.message());
        return EXIT_FAILURE;
    }
}

} // namespace shell
