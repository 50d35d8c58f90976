/*
 * Does what needs the system's own calls, once for Windows and once for Unix: syncing, file
 * identity, permissions, private mappings and the folder lock. Failure comes back as false, null
 * or an empty optional, and the caller then asks lastError() for the cause before another call
 * replaces it. Handle closes what it opened when it goes out of scope; given out as a FolderLock,
 * it holds the folder for as long as it lives.
 */
#include "store/platform.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace store::platform {
namespace {

class MappedFile : public FileImage
{
public:
    // An empty file comes with a null address and size 0, because neither system maps zero bytes.
    MappedFile(const QString &path, void *address, qint64 size)
        : m_bytes(static_cast<char *>(address), size_t(size))
        , m_watch(watchMapping(path, m_bytes))
    {
    }
    ~MappedFile() override;
    Q_DISABLE_COPY_MOVE(MappedFile)

    std::span<char> bytes() override { return m_bytes; }

private:
    // Must stay ahead of m_watch: members are initialized in this order, and watchMapping() is
    // given these bytes.
    std::span<char> m_bytes;
    int m_watch;
};

#ifdef Q_OS_WIN

struct Handle : FolderLock {
    // CreateFileW fails with INVALID_HANDLE_VALUE but CreateFileMappingW with null. Turning both
    // into null lets one test serve for files and sections.
    explicit Handle(HANDLE handle)
        : value(handle == INVALID_HANDLE_VALUE ? nullptr : handle)
    {
    }
    Handle(const QString &path, DWORD sharing, DWORD creation, DWORD flags)
        : Handle(CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ, sharing,
                             nullptr, creation, flags, nullptr))
    {
    }
    ~Handle() override
    {
        if (value)
            CloseHandle(value);
    }
    Q_DISABLE_COPY_MOVE(Handle)

    HANDLE value;
};

MappedFile::~MappedFile()
{
    // The watch ends first, since the system may give the addresses to something else once they
    // are unmapped.
    unwatchMapping(m_watch);
    if (!m_bytes.empty())
        UnmapViewOfFile(m_bytes.data());
}

#else

struct Handle : FolderLock {
    // Opening for reading works on folders too, which syncFolder() and lockFolder() rely on.
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and the folder
    // lock with it.
    explicit Handle(const QString &path)
        : value(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~Handle() override
    {
        // Descriptor 0 is a valid one, so only negative values mean that nothing was opened.
        if (value >= 0)
            ::close(value);
    }
    Q_DISABLE_COPY_MOVE(Handle)

    int value;
};

MappedFile::~MappedFile()
{
    unwatchMapping(m_watch);
    if (!m_bytes.empty())
        ::munmap(m_bytes.data(), m_bytes.size());
}

#endif

} // namespace

#ifdef Q_OS_WIN

// Flushes what the system holds, not what QFile may still have in its own buffer, so the file
// should be unbuffered or flushed before.
bool syncFile(QFile &file)
{
    return _commit(file.handle()) == 0;
}

// Windows has no call for this; its file systems keep changes of names in order.
bool syncFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

std::optional<FileState> state(const QString &path)
{
    // All sharing is allowed, as the opening would otherwise fail while someone has the file open
    // for writing.
    const Handle file(path, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING, 0);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file.value || !GetFileInformationByHandle(file.value, &information))
        return std::nullopt;
    // Widened before the shift, because a DWORD has only 32 bits: high 1 and low 5 give
    // 4,294,967,301.
    const auto joined = [](DWORD high, DWORD low) { return qint64(quint64(high) << 32 | low); };
    return FileState{.id = {information.dwVolumeSerialNumber,
                            quint64(joined(information.nFileIndexHigh, information.nFileIndexLow))},
                     .size = joined(information.nFileSizeHigh, information.nFileSizeLow),
                     .modified = joined(information.ftLastWriteTime.dwHighDateTime,
                                        information.ftLastWriteTime.dwLowDateTime)};
}

bool copyPermissions(const QString &from, const QString &to)
{
    const auto native = [](const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); };
    const DWORD source = GetFileAttributesW(native(from).c_str());
    const DWORD target = GetFileAttributesW(native(to).c_str());
    if (source == INVALID_FILE_ATTRIBUTES || target == INVALID_FILE_ATTRIBUTES)
        return false;
    // Only the read-only flag comes from the source; the target keeps its other attributes.
    const DWORD wanted = (target & ~DWORD(FILE_ATTRIBUTE_READONLY)) | (source & FILE_ATTRIBUTE_READONLY);
    return wanted == target || SetFileAttributesW(native(to).c_str(), wanted);
}

std::unique_ptr<FileImage> mapFile(const QString &path)
{
    const Handle file(path, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING, 0);
    LARGE_INTEGER size{};
    if (!file.value || !GetFileSizeEx(file.value, &size))
        return nullptr;
    if (size.QuadPart == 0)
        return std::make_unique<MappedFile>(path, nullptr, 0);
    // Copy-on-write: changes in memory go to private pages and not to the file. Both handles may
    // close on return, since the view keeps the section alive.
    const Handle section(CreateFileMappingW(file.value, nullptr, PAGE_WRITECOPY, 0, 0, nullptr));
    void *address = section.value ? MapViewOfFile(section.value, FILE_MAP_COPY, 0, 0, 0) : nullptr;
    return address ? std::make_unique<MappedFile>(path, address, size.QuadPart) : nullptr;
}

std::unique_ptr<FolderLock> lockFolder(const QString &path)
{
    // Sharing 0 makes every further opening fail while this handle is open. The system deletes the
    // file when the handle closes, even after a crash, and OPEN_ALWAYS would accept one left
    // behind.
    auto file = std::make_unique<Handle>(path + "/tavrik.lock", 0, OPEN_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE);
    return file->value ? std::move(file) : nullptr;
}

#else

bool syncFile(QFile &file)
{
    return ::fsync(file.handle()) == 0;
}

bool syncFolder(const QString &path)
{
    const Handle folder(path);
    // Some file systems cannot sync a folder and say so with EINVAL; there is nothing more to do on them.
    return folder.value >= 0 && (::fsync(folder.value) == 0 || errno == EINVAL);
}

std::optional<FileState> state(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    constexpr qint64 nanoseconds = 1'000'000'000;
    return FileState{.id = {quint64(status.st_dev), quint64(status.st_ino)},
                     .size = qint64(status.st_size),
                     .modified = qint64(status.st_mtim.tv_sec) * nanoseconds + status.st_mtim.tv_nsec};
}

// Not through QFile: run as root, it reads every file as writable by its owner, and so writes 0444 back as
// 0644.
bool copyPermissions(const QString &from, const QString &to)
{
    struct stat source {
    };
    struct stat target {
    };
    const QByteArray toPath = QFile::encodeName(to);
    if (::stat(QFile::encodeName(from).constData(), &source) != 0 || ::stat(toPath.constData(), &target) != 0)
        return false;
    constexpr mode_t permissionBits = 07777;
    return (source.st_mode & permissionBits) == (target.st_mode & permissionBits)
           || ::chmod(toPath.constData(), source.st_mode & permissionBits) == 0;
}

std::unique_ptr<FileImage> mapFile(const QString &path)
{
    const Handle file(path);
    // A size of -1 stands for a failed opening or a failed seek, and 0 for an empty file.
    const qint64 size = file.value < 0 ? -1 : ::lseek(file.value, 0, SEEK_END);
    if (size <= 0)
        return size == 0 ? std::make_unique<MappedFile>(path, nullptr, 0) : nullptr;
    // MAP_PRIVATE keeps changes out of the file, and so allows writable memory over a descriptor
    // opened for reading. The mapping outlives the descriptor. If the file is cut short later,
    // touching pages beyond its new end raises SIGBUS.
    void *address = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE, file.value, 0);
    return address == MAP_FAILED ? nullptr : std::make_unique<MappedFile>(path, address, size);
}

std::unique_ptr<FolderLock> lockFolder(const QString &path)
{
    auto folder = std::make_unique<Handle>(path);
    // The lock is on the folder itself, so no file is needed. It goes when the descriptor closes,
    // also when the program dies, and LOCK_NB makes a second copy fail at once instead of waiting.
    return folder->value >= 0 && ::flock(folder->value, LOCK_EX | LOCK_NB) == 0 ? std::move(folder) : nullptr;
}

#endif

QString lastError()
{
    return qt_error_string();
}

} // namespace store::platform
