// Times the commands on the books of 25 years; see docs/performance.md. With --trial it runs each of them
// just once on a small folder, to show that they still work.

#include "commands.h"
#include "store/error.h"
#include "store/local_disk.h"
#include "table_reporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

using tables::TableSet;

namespace {

using Step = std::function<void()>;

constexpr int yardstickRounds = 20;

// Members are built in the order they are declared and destroyed in reverse: the database needs
// the disk, and the tables need the database.
struct Books {
    explicit Books(const QString &path)
        : disk(path)
    {
    }

    store::LocalDisk disk;
    store::Database database{disk};
    TableSet tables = TableSet::open(database);
};

// Holds the temporary folder and the open books. The registered benchmarks keep a pointer to this
// object, so it must stay alive and in place until they have all run.
class Suite
{
public:
    explicit Suite(bool isTrial)
        : m_isTrial(isTrial)
    {
        // In a process of its own, whose memory is not counted as ours.
        if (!m_root.isValid() || QProcess::execute(FOLDER_MAKER, {bigFolder(), isTrial ? "0.002" : "1"}) != 0)
            throw store::Error("The big folder could not be made.");
        // The disk and database below close at the end of the constructor, before any benchmark
        // opens the new folder.
        QDir().mkpath(newFolder());
        store::LocalDisk disk(newFolder());
        store::Database database(disk);
        TableSet::create(database, "0000");

        addYardsticks();
        for (const bench::Command &command : bench::commands())
            addCommand(command);
    }

    // After every command has run once more without a fresh start between them. Only Linux tells.
    void reportMemory()
    {
        for (const bench::Command &command : bench::commands()) {
            command.prepare(tables());
            command.run(tables());
        }
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return;
        // Takes the text between the label and the next kB; toInt() ignores the blanks around the
        // number. A value of 51200 is printed as 50 MB.
        const QString kilobytes =
            QString::fromLatin1(status.readAll()).section("RssAnon:", 1).section("kB", 0, 0);
        std::cout << "\nMemory after all of these, not counting mapped files: " << kilobytes.toInt() / 1024
                  << " MB (target 150).\n";
    }

private:
    QString bigFolder() const { return m_root.filePath("big"); }
    QString newFolder() const { return m_root.filePath("new"); }

    void add(const std::string &name, const char *target, int rounds, const Step &prepare, const Step &run)
    {
        // The library keeps this closure and runs it after add() has returned, so both steps are
        // captured by value. The target is copied as a bare pointer, and its text must last as
        // long.
        const auto measure = [=](benchmark::State &state) {
            for ([[maybe_unused]] auto round : state) {
                // Comes before the timer starts, so its cost stays out of the result.
                prepare();
                QElapsedTimer timer;
                timer.start();
                run();
                // The library expects seconds: 2,500,000 ns become 0.0025 and are reported as 2.5
                // ms.
                state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
            }
            state.SetLabel(target);
        };
        // With a fixed number of iterations the library doesn't choose its own, which for short
        // work could be thousands of rounds with their preparations.
        benchmark::RegisterBenchmark(name.c_str(), measure)
            ->Iterations(m_isTrial ? 1 : rounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }

    void addYardsticks()
    {
        add(
            "plain read of carwk2.dbf", "", yardstickRounds, [] {},
            [this] {
                // Reads in pieces of 256 KB without Qt's buffer; the time covers opening and
                // closing the file too.
                QFile file(bigFolder() + "/carwk2.dbf");
                QByteArray buffer(1 << 18, Qt::Uninitialized);
                if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                    throw store::Error(file.fileName(), file.errorString());
                while (file.read(buffer.data(), buffer.size()) > 0) {
                }
            });
        add(
            "plain append of 3 kB with sync", "", yardstickRounds, [] {},
            [this] {
                QFile file(m_root.filePath("appended"));
                if (!file.open(QIODevice::Append | QIODevice::Unbuffered)
                    || file.write(QByteArray(3000, ' ')) < 0 || !store::platform::syncFile(file))
                    throw store::Error(file.fileName(), file.errorString());
            });
        // With the books closed first, the emplace() below times just the opening; otherwise it
        // would also destroy the old books within the timed part.
        const Step close = [this] { m_books.reset(); };
        // The local Books object closes again inside the step, so here closing is timed as well.
        // These two have no repeated use, and that column stays empty for them.
        add(std::string("open a new folder") + bench::firstUse, "", yardstickRounds, close,
            [this] { Books opened(newFolder()); });
        add(std::string("open the big folder") + bench::firstUse, "", yardstickRounds, close,
            [this] { m_books.emplace(bigFolder()); });
    }

    // The first use follows a fresh start, so nothing is sorted and no page of a file is mapped yet.
    void addCommand(const bench::Command &command)
    {
        // The command is copied because the list it comes from is gone once the constructor ends.
        const Step prepare = [this, command] { command.prepare(tables()); };
        const Step run = [this, command] { command.run(tables()); };
        // Reopening after the preparation keeps what was stored but loses sort orders and
        // positions, so a command can't count on the row where its preparation stopped.
        const Step restart = [this, prepare] {
            prepare();
            m_books.emplace(bigFolder());
        };
        // Both uses must be registered one right after the other, since TableReporter joins
        // neighbouring runs into one row.
        add(command.name + std::string(bench::firstUse), command.target, command.rounds, restart, run);
        add(command.name + std::string(bench::repeatedUse), command.target, command.rounds, prepare, run);
    }

    // Opens the big folder if no books are open. The reference dies with the next emplace() or
    // reset(), so each step asks for it anew.
    TableSet &tables() { return (m_books ? *m_books : m_books.emplace(bigFolder())).tables; }

    bool m_isTrial;
    // Beside the program: the system's temporary folder may lie in memory, where a sync costs nothing.
    QTemporaryDir m_root{QCoreApplication::applicationDirPath() + "/books-XXXXXX"};
    // Declared after m_root so that the books are closed before the folder is removed.
    std::optional<Books> m_books;
};

} // namespace

int main(int argc, char *argv[])
{
    // Takes the library's own options out of argv, so the check for --trial sees just what is
    // left.
    benchmark::Initialize(&argc, argv);
    // Must exist before the Suite, whose folder is placed by applicationDirPath().
    const QCoreApplication application(argc, argv);
    // Counts as a trial only when it is the sole argument left.
    const bool isTrial = QCoreApplication::arguments().mid(1) == QStringList{"--trial"};
    if (!isTrial && benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    try {
        Suite suite(isTrial);
        bench::TableReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        suite.reportMemory();
    } catch (const store::Error &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
