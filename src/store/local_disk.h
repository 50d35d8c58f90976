#pragma once

#include "store/disk.h"
#include "store/platform.h"

#include <QDir>

namespace store {

// A real folder.
class LocalDisk : public Disk
{
public:
    explicit LocalDisk(const QString &path);

    void claim() override;
    QStringList list() override;
    std::unique_ptr<FileImage> load(const QString &name) override;
    void create(const QString &name) override;
    void write(const QString &name, qint64 offset, QByteArrayView bytes) override;
    void resize(const QString &name, qint64 size) override;
    void sync(const QString &name) override;
    void rename(const QString &from, const QString &to) override;
    void remove(const QString &name) override;
    void syncFolder() override;

private:
    QString shownPath() const;

    QDir m_folder;
    std::unique_ptr<platform::FolderLock> m_lock;
};

} // namespace store
