#include "shell/desktop_session.h"

#include "shell/main_window.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace shell {

DesktopSession::DesktopSession(MainWindow &window)
{
    // The last chance to write: after its question, Windows ends a program without further notice.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [&window](QSessionManager &session) {
        if (!window.prepareLogOut([&session] { return session.allowsInteraction(); }))
            session.cancel();
    });
    // At the next log-in the desktop would start the program outside its data folder.
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager &session) { session.setRestartHint(QSessionManager::RestartNever); });
    qGuiApp->installEventFilter(this);
}

// Qt would first try to close the windows, and stay when they refuse, as ours do. This ends the event loops
// of open dialogs too; a question counts as answered with No.
bool DesktopSession::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Quit || watched != qGuiApp)
        return false;
    QCoreApplication::exit();
    return true;
}

} // namespace shell
