#include "store/platform.h"

#ifndef Q_OS_WIN
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

// Another program that cuts a mapped file short would end this one with SIGBUS at its first look past the new
// end. Here the pages that are gone read as zeros instead, and the file is named to whoever watches. Windows
// lets nobody cut a mapped file.
namespace store::platform {

#ifdef Q_OS_WIN

int watchMapping(const QString &, std::span<char>)
{
    return -1;
}

void unwatchMapping(int) {}

void whenCutShort(QObject *, std::function<void(const QString &)>) {}

#else

namespace {

// The signal handler reads these, so they are fixed in number and atomic. A mapping without a place is not
// watched, and a cut would end the program as before.
struct Mapping {
    std::atomic<char *> begin{nullptr};
    std::atomic<size_t> size{0};
    std::atomic<bool> isCut{false};
};
constexpr size_t mappingCount = 256;
std::array<Mapping, mappingCount> mappings;
std::array<QString, mappingCount> paths; // only ever touched outside the handler
std::array<int, 2> tellings{-1, -1};     // a pipe from the handler to the event loop
struct sigaction unwatched {
};

void onBusError(int, siginfo_t *information, void *)
{
    const int savedErrno = errno;
    auto *address = static_cast<char *>(information->si_addr);
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    for (size_t place = 0; place < mappingCount; ++place) {
        Mapping &mapping = mappings[place];
        char *begin = mapping.begin.load();
        if (!begin || address < begin || address >= begin + mapping.size.load())
            continue;
        // A page at a time: the others may hold changes not yet written.
        char *gone = begin + size_t(address - begin) / page * page;
        if (::mmap(gone, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0)
            == MAP_FAILED)
            break;
        if (!mapping.isCut.exchange(true)) {
            const auto told = static_cast<unsigned char>(place);
            [[maybe_unused]] const auto written = ::write(tellings[1], &told, 1);
        }
        errno = savedErrno;
        return;
    }
    // Not ours: the fault comes again, to whatever handled it before.
    ::sigaction(SIGBUS, &unwatched, nullptr);
    errno = savedErrno;
}

bool install()
{
    static const bool isInstalled = [] {
        if (::pipe2(tellings.data(), O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        struct sigaction watching {
        };
        watching.sa_sigaction = onBusError;
        watching.sa_flags = SA_SIGINFO;
        sigemptyset(&watching.sa_mask);
        return ::sigaction(SIGBUS, &watching, &unwatched) == 0;
    }();
    return isInstalled;
}

} // namespace

int watchMapping(const QString &path, std::span<char> bytes)
{
    if (bytes.empty() || !install())
        return -1;
    for (size_t place = 0; place < mappingCount; ++place) {
        Mapping &mapping = mappings[place];
        if (mapping.begin.load())
            continue;
        paths[place] = path;
        mapping.isCut = false;
        mapping.size = bytes.size();
        mapping.begin = bytes.data();
        return int(place);
    }
    return -1;
}

void unwatchMapping(int watch)
{
    if (watch >= 0)
        mappings[size_t(watch)].begin = nullptr;
}

void whenCutShort(QObject *context, std::function<void(const QString &)> tell)
{
    if (!install())
        return;
    auto *notifier = new QSocketNotifier(tellings[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [tell = std::move(tell)] {
        unsigned char place = 0;
        while (::read(tellings[0], &place, 1) == 1)
            tell(paths[place]);
    });
}

#endif

} // namespace store::platform
