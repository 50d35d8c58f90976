#pragma once

#include "store/disk.h"
#include "store/error.h"

#include <QMap>

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <vector>

namespace support {

using Files = QMap<QString, QByteArray>;

// A folder in memory that knows what has been synced, and whose operations can be made to fail. Like Windows,
// it refuses to resize or remove a file that is mapped.
class MemoryDisk : public store::Disk
{
public:
    explicit MemoryDisk(const Files &files = {});

    Files files() const;
    qint64 bytesRead() const { return m_bytesRead; } // or mapped

    // What a killed program leaves: nothing is mapped, and what was not synced is still not.
    MemoryDisk afterKill() const;

    // What a power cut leaves. Variant 0 loses all that was not synced and variant 1 nothing; each of the
    // others keeps, loses or tears every such change by its own dice, in no particular order.
    Files afterPowerCut(int variant) const;

    // Lets so many operations pass, then fails the next ones. A write that fails is half done.
    static constexpr int forGood = std::numeric_limits<int>::max();
    void failAfter(int passes, int failures = forGood);
    bool hasFailed() const { return m_hasFailed; }
    void limitSpace(qint64 freeBytes);
    void repair();

    void claim() override {}
    QStringList list() override;
    std::unique_ptr<store::FileImage> load(const QString &name) override;
    qint64 size(const QString &name) override;
    store::FileState state(const QString &name) override;
    QByteArray read(const QString &name, qint64 offset, qint64 length) override;
    void create(const QString &name) override;
    void copyPermissions(const QString &, const QString &to) override { operate(to); }
    void write(const QString &name, qint64 offset, QByteArrayView bytes) override;
    void resize(const QString &name, qint64 size) override;
    void sync(const QString &name) override;
    void rename(const QString &from, const QString &to) override;
    void remove(const QString &name) override;
    void syncFolder() override;

private:
    struct Change {
        qint64 offset = 0;
        QByteArray bytes; // none: the file is cut or lengthened to the offset

        void applyTo(QByteArray &contents) const;
    };
    struct File {
        QByteArray contents;
        QByteArray synced;
        std::vector<Change> unsynced;
        std::weak_ptr<const void> hold; // shared by its images
        qint64 changes = 0;             // its time stamp
    };
    using Names = QMap<QString, size_t>; // into m_files
    struct Renaming {
        QString from; // none for a new file
        QString to;   // none for a removal
        size_t file = 0;

        void applyTo(Names &names) const;
    };

    bool isFailing();
    void operate(const QString &name);
    void refuseIfMapped(const QString &name) const;
    size_t find(const QString &name) const;
    void change(const QString &name, const Change &change);
    void change(const Renaming &renaming);
    qint64 usedSpace() const;

    std::vector<File> m_files;
    Names m_names;
    Names m_syncedNames;
    std::vector<Renaming> m_unsyncedNames;
    int m_passes = 0;
    int m_failures = 0;
    bool m_hasFailed = false;
    qint64 m_space = forGood;
    qint64 m_bytesRead = 0;
};

// The message of the store::Error that the action throws; empty when it throws none.
std::string errorOf(const std::function<void()> &action);

} // namespace support
