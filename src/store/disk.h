#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class QObject;

namespace store {

class Error;

// A file's bytes in memory. They may be changed there without touching the file. Later writes to the file may
// or may not show in unchanged places.
class FileImage
{
public:
    virtual ~FileImage() = default;
    virtual std::span<char> bytes() = 0;
};

// An image that no longer needs its file.
class CopiedImage : public FileImage
{
public:
    explicit CopiedImage(std::span<const char> bytes)
        : m_bytes(bytes.begin(), bytes.end())
    {
    }
    std::span<char> bytes() override { return m_bytes; }

private:
    std::vector<char> m_bytes;
};

// What tells a file from every other one, whatever its name: on Linux its device and inode, on Windows its
// volume and file index. A file that is copied, or restored from a backup, is another one.
struct FileId {
    quint64 volume = 0;
    quint64 file = 0;

    friend bool operator==(const FileId &, const FileId &) = default;
};

// A file as the store last saw it. Another program's write changes its time stamp even where it keeps the
// size, and so does a backup copied back over it, in place or not.
struct FileState {
    static constexpr qint64 unknownTime = -1;

    FileId id;
    qint64 size = 0;
    qint64 modified = unknownTime; // the file system's stamp of the last write, in its own units

    // The same file, as it was; a stamp that could not be read leaves only the id and the size to compare.
    bool isAsBefore(const FileState &before) const
    {
        return id == before.id && size == before.size
               && (modified == before.modified || modified == unknownTime || before.modified == unknownTime);
    }
};

// The files of one folder. All file access of the store passes through here, so that tests can fail or cut
// off any operation. Every operation throws Error on failure.
//
// Nothing is sure to survive a power cut until sync() (contents) or syncFolder() (names) has returned.
class Disk
{
public:
    virtual ~Disk() = default;

    // Keeps other copies of the program out for as long as this object lives, and makes sure that the
    // folder can be written. Leaves nothing behind that could block a later start.
    virtual void claim() = 0;

    virtual QStringList list() = 0;

    // Maps the file. While the image lives, the file may be written and renamed, but Windows lets nobody
    // resize or remove it. Also fails when the file could not be written later on.
    virtual std::unique_ptr<FileImage> load(const QString &name) = 0;
    virtual qint64 size(const QString &name) = 0;
    virtual FileState state(const QString &name) = 0;
    virtual QByteArray read(const QString &name, qint64 offset, qint64 length) = 0; // fewer at the file's end

    virtual void create(const QString &name) = 0;                             // empty, whatever it held
    virtual void copyPermissions(const QString &from, const QString &to) = 0; // read-only included
    virtual void write(const QString &name, qint64 offset, QByteArrayView bytes) = 0;
    virtual void resize(const QString &name, qint64 size) = 0;
    virtual void sync(const QString &name) = 0;

    virtual void rename(const QString &from, const QString &to) = 0; // `to` must not exist
    virtual void remove(const QString &name) = 0;
    virtual void syncFolder() = 0;

    // Tells, from the event loop of `context`'s thread, of a loaded file that another program has cut short.
    // What is gone reads as zeros, and no commit writes that file any more. A disk whose files cannot be cut
    // underneath never tells.
    virtual void whenCutShort(QObject * /*context*/, std::function<void(const Error &)> /*tell*/) {}
};

} // namespace store
