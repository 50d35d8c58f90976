#include "forms/look.h"
#include "shell/start.h"
#include "store/local_disk.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::applyLook();

    store::LocalDisk disk(QDir::currentPath());
    return shell::run(disk, QDir::toNativeSeparators(QDir::currentPath()), rules::Clock());
}
