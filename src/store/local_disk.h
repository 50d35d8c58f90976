/*
 * Declares the disk that works on actual files. Its operations take plain file names, which are
 * looked up in m_folder, and what it keeps between calls is the folder's path and its lock.
 */
#pragma once

#include "store/disk.h"
#include "store/platform.h"

#include <QDir>

namespace store {

// A real folder. A file that another program holds, as virus scanners do for a moment, is waited for briefly.
class LocalDisk : public Disk
{
public:
    explicit LocalDisk(const QString &path);

    void claim() override;
    QStringList list() override;
    std::unique_ptr<FileImage> load(const QString &name) override;
    qint64 size(const QString &name) override;
    FileState state(const QString &name) override;
    QByteArray read(const QString &name, qint64 offset, qint64 length) override;
    void create(const QString &name) override;
    void copyPermissions(const QString &from, const QString &to) override;
    void write(const QString &name, qint64 offset, QByteArrayView bytes) override;
    void resize(const QString &name, qint64 size) override;
    void sync(const QString &name) override;
    void rename(const QString &from, const QString &to) override;
    void remove(const QString &name) override;
    void syncFolder() override;
    void whenCutShort(QObject *context, std::function<void(const Error &)> tell) override;

private:
    // Without a mode the file must exist already, so a wrong name fails instead of leaving an
    // empty file behind.
    std::unique_ptr<QFile> open(const QString &name,
                                QIODevice::OpenMode mode = QIODevice::ExistingOnly) const;
    QString shownPath() const;

    // Made absolute by the constructor, so a later change of the working directory does not move
    // it.
    QDir m_folder;
    // Null until claim() succeeds. Destroying it lets the folder go.
    std::unique_ptr<platform::FolderLock> m_lock;
};

} // namespace store
