/*
 * Carries out the store's file operations on a real folder, by way of Qt, the standard library and
 * the platform functions. Operations on contents open the file anew by name and close it on
 * return, so between calls only the folder lock and the images handed out remain. Steps that
 * another program can block for a moment go through retried(), and a failure ends as an Error that
 * names the file or the folder.
 */
#include "store/local_disk.h"

#include "store/error.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <filesystem>
#include <functional>

namespace store {
namespace {

// Whether it succeeded within about a second and a half.
bool retried(const std::function<bool()> &operation)
{
    constexpr unsigned long retries = 10;
    constexpr unsigned long milliseconds = 25;
    // Sleeps 25, 50 and so on up to 250 milliseconds, 1,375 in all, and so runs the operation up
    // to eleven times. The calling thread is blocked meanwhile, and the operation must bear
    // repeating.
    for (unsigned long retry = 1; !operation(); ++retry) {
        if (retry > retries)
            return false;
        QThread::msleep(retry * milliseconds);
    }
    return true;
}

[[noreturn]] void failReading(const QString &name, const QString &cause)
{
    throw Error(name, "無法讀取 (" + cause + ")。");
}

[[noreturn]] void failWriting(const QString &name, const QString &cause)
{
    throw Error(name, "無法寫入 (" + cause + ")。");
}

} // namespace

LocalDisk::LocalDisk(const QString &path)
    : m_folder(QDir(path).absolutePath())
{
}

void LocalDisk::claim()
{
    // The probe deletes itself when this statement ends, also when it throws.
    if (QTemporaryFile probe(m_folder.filePath("tavrik-XXXXXX")); !probe.open())
        throw Error(shownPath(), "這個資料夾無法寫入 (" + probe.errorString() + ")。");
    // A repeated claim() keeps the lock it has. Asking for another would be refused because of our
    // own.
    if (!m_lock)
        m_lock = platform::lockFolder(m_folder.path());
    if (!m_lock)
        throw Error(shownPath(), "本系統已經在這個資料夾執行中，不能同時開啟兩次。");
}

QStringList LocalDisk::list()
{
    // An empty list must mean an empty folder, never a drive that has gone.
    if (!m_folder.isReadable())
        throw Error(shownPath(), "無法讀取這個資料夾。");
    // QDir may answer from an earlier reading, which would miss files created or removed since.
    m_folder.refresh();
    return m_folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

std::unique_ptr<FileImage> LocalDisk::load(const QString &name)
{
    // A pack would put a plain file in the link's place, and leave the real one behind.
    if (QFileInfo(m_folder, name).isSymbolicLink())
        throw Error(name, "這是連結，不是檔案。請把它所指的檔案放進這個資料夾來代替它。");
    // Opening for writing is the test that the file can be written later. mapFile() opens the path
    // by itself, so this handle may close on return.
    const auto writable = open(name);
    auto image = platform::mapFile(writable->fileName());
    if (!image)
        failReading(name, platform::lastError());
    return image;
}

qint64 LocalDisk::size(const QString &name)
{
    return open(name)->size();
}

QByteArray LocalDisk::read(const QString &name, qint64 offset, qint64 length)
{
    const auto file = open(name);
    // Clamped to what the file holds: 100 bytes at offset 950 of a 1,000-byte file give 50. After
    // that, a short read is a failure.
    QByteArray bytes(std::max<qint64>(0, std::min(length, file->size() - offset)), '\0');
    if (!file->seek(offset) || file->read(bytes.data(), bytes.size()) != bytes.size())
        failReading(name, file->errorString());
    return bytes;
}

void LocalDisk::create(const QString &name)
{
    // Truncate takes the place of the default ExistingOnly, so a file that is not there is made.
    open(name, QIODevice::Truncate);
}

FileState LocalDisk::state(const QString &name)
{
    const auto state = platform::state(m_folder.filePath(name));
    if (!state)
        failReading(name, platform::lastError());
    return *state;
}

void LocalDisk::copyPermissions(const QString &from, const QString &to)
{
    // Some file systems give all files the same, and refuse to set even those: then nothing needs setting.
    if (!platform::copyPermissions(m_folder.filePath(from), m_folder.filePath(to)))
        failWriting(to, platform::lastError());
}

void LocalDisk::write(const QString &name, qint64 offset, QByteArrayView bytes)
{
    const auto file = open(name);
    // Being unbuffered, the file reports a full disk here and not at closing. A short write may
    // set no error in QFile, and then the system's own is shown.
    if (!file->seek(offset) || file->write(bytes.data(), bytes.size()) != bytes.size())
        failWriting(name, file->error() == QFile::NoError ? platform::lastError() : file->errorString());
}

void LocalDisk::resize(const QString &name, qint64 size)
{
    if (const auto file = open(name); !retried([&] { return file->resize(size); }))
        failWriting(name, file->errorString());
}

void LocalDisk::sync(const QString &name)
{
    if (const auto file = open(name); !platform::syncFile(*file))
        failWriting(name, platform::lastError());
}

void LocalDisk::rename(const QString &from, const QString &to)
{
    // Not QFile::rename(): when refused, it copies and deletes instead, which a crash can leave half done.
    std::error_code error;
    // A file already at the new name can be replaced without an error, so the caller must see to
    // it that the name is free.
    const auto renamed = [&] {
        std::filesystem::rename(QFileInfo(m_folder, from).filesystemFilePath(),
                                QFileInfo(m_folder, to).filesystemFilePath(), error);
        return !error;
    };
    if (!retried(renamed))
        failWriting(from, QString::fromLocal8Bit(error.message().c_str()));
}

// A name that is no longer listed counts as removed, so removing a file that is not there
// succeeds.
void LocalDisk::remove(const QString &name)
{
    // On Windows, a file that was removed before stays listed until the last program has let go of it.
    if (QFile file(m_folder.filePath(name));
        !retried([&] { return file.remove() || !list().contains(name); }))
        failWriting(name, file.errorString());
}

void LocalDisk::syncFolder()
{
    if (!platform::syncFolder(m_folder.path()))
        failWriting(shownPath(), platform::lastError());
}

void LocalDisk::whenCutShort(QObject *context, std::function<void(const Error &)> tell)
{
    // The callback holds tell and nothing of this object, so it does not depend on the disk still
    // being there.
    platform::whenCutShort(context, [tell = std::move(tell)](const QString &path) {
        tell(Error(QFileInfo(path).fileName(), "這個檔案在本系統開啟之後被其他程式截短了，後段的資料讀不到，"
                                               "所以不會再寫入這個檔案。\n請結束本系統，再重新啟動。"));
    });
}

std::unique_ptr<QFile> LocalDisk::open(const QString &name, QIODevice::OpenMode mode) const
{
    auto file = std::make_unique<QFile>(m_folder.filePath(name));
    // Reading opens for writing too, so a write-protected file fails at its first use and not in
    // the middle of a commit.
    if (!retried([&] { return file->open(mode | QIODevice::ReadWrite | QIODevice::Unbuffered); }))
        throw Error(name, "無法開啟供讀寫 (" + file->errorString() + ")。");
    return file;
}

QString LocalDisk::shownPath() const
{
    return QDir::toNativeSeparators(m_folder.path());
}

} // namespace store
