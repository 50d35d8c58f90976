#include "support/gui_thread.h"

#include "forms/look.h"

#include <QApplication>
#include <QSemaphore>
#include <gmock/gmock.h>

#include <thread>

namespace support {
namespace {

// Enough turns of the event loop for nested windows to close and the next ones to show and be laid out.
constexpr int turnsToSettle = 20;

// Not std::binary_semaphore: MinGW's misses a release now and then.
QSemaphore guiTurn;
QSemaphore testTurn;
std::function<void()> nextStep;

void post(std::function<void()> action)
{
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

void handOverAfter(int turns)
{
    if (turns > 0)
        return post([turns] { handOverAfter(turns - 1); });
    testTurn.release();
    guiTurn.acquire();
    if (!nextStep)
        return QCoreApplication::exit();
    post(std::exchange(nextStep, {}));
    handOverAfter(turnsToSettle);
}

} // namespace

void onGuiThread(std::function<void()> step)
{
    nextStep = std::move(step);
    guiTurn.release();
    testTurn.acquire();
}

} // namespace support

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const QByteArray screen = argc > 1 && argv[1] == QByteArray("--small-screen") ? "small" : "usual";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_FOLDER "/" + screen + "_screen.json");
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        // The offscreen platform remarks on each thing that it cannot do.
        if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::applyLook();

    int result = 1;
    const std::jthread tests([&result] {
        support::testTurn.acquire();
        result = RUN_ALL_TESTS();
        support::guiTurn.release();
    });
    support::handOverAfter(1);
    QApplication::exec();
    return result;
}
