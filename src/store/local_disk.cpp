#include "store/local_disk.h"

#include "store/error.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

namespace store {
namespace {

constexpr auto forUpdate = QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered;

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
    if (QTemporaryFile probe(m_folder.filePath("tavrik-XXXXXX")); !probe.open())
        throw Error(shownPath(), "這個資料夾無法寫入 (" + probe.errorString() + ")。");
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
    m_folder.refresh();
    return m_folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

std::unique_ptr<FileImage> LocalDisk::load(const QString &name)
{
    if (QFile file(m_folder.filePath(name)); !file.open(forUpdate))
        throw Error(name, "無法開啟供讀寫 (" + file.errorString() + ")。");
    auto image = platform::mapFile(m_folder.filePath(name));
    if (!image)
        throw Error(name, "無法讀取 (" + platform::lastError() + ")。");
    return image;
}

void LocalDisk::create(const QString &name)
{
    if (QFile file(m_folder.filePath(name)); !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        failWriting(name, file.errorString());
}

void LocalDisk::write(const QString &name, qint64 offset, QByteArrayView bytes)
{
    QFile file(m_folder.filePath(name));
    if (!file.open(forUpdate) || !file.seek(offset) || file.write(bytes.data(), bytes.size()) != bytes.size())
        failWriting(name, file.error() == QFile::NoError ? platform::lastError() : file.errorString());
}

void LocalDisk::resize(const QString &name, qint64 size)
{
    if (QFile file(m_folder.filePath(name)); !file.open(forUpdate) || !file.resize(size))
        failWriting(name, file.errorString());
}

void LocalDisk::sync(const QString &name)
{
    QFile file(m_folder.filePath(name));
    if (!file.open(forUpdate))
        failWriting(name, file.errorString());
    if (!platform::syncFile(file))
        failWriting(name, platform::lastError());
}

void LocalDisk::rename(const QString &from, const QString &to)
{
    // Not QFile::rename(): when refused, it copies and deletes instead, which a crash can leave half done.
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_folder, from).filesystemFilePath(),
                            QFileInfo(m_folder, to).filesystemFilePath(), error);
    if (error)
        failWriting(from, QString::fromLocal8Bit(error.message().c_str()));
}

void LocalDisk::remove(const QString &name)
{
    if (QFile file(m_folder.filePath(name)); !file.remove())
        failWriting(name, file.errorString());
}

void LocalDisk::syncFolder()
{
    if (!platform::syncFolder(m_folder.path()))
        failWriting(shownPath(), platform::lastError());
}

QString LocalDisk::shownPath() const
{
    return QDir::toNativeSeparators(m_folder.path());
}

} // namespace store
