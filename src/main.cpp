#include "forms/look.h"
#include "shell/start.h"
#include "store/local_disk.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::applyLook();

    // On Windows the books are the folder that holds the program, whatever folder a shortcut or a prompt
    // starts it in. Elsewhere they are the working folder, which run.sh sets.
#ifdef Q_OS_WIN
    const QString folder = QApplication::applicationDirPath();
#else
    const QString folder = QDir::currentPath();
#endif
    store::LocalDisk disk(folder);
    return shell::run(disk, QDir::toNativeSeparators(folder), rules::Clock());
}
