/*
 * Models a folder whose contents exist twice, as the program sees them and as last synced, with
 * the changes in between recorded in order. Names point by index into m_files, which never
 * shrinks, so a renamed or removed file can still be found through the older synced names. Later
 * changes go through change(), which records and applies them, while isFailing() counts down to
 * the planned failures. afterKill() and afterPowerCut() work on copies and leave this disk as it
 * is.
 */
#include "support/memory_disk.h"

#include <random>

namespace support {
namespace {

// Of exactly the file's size, so that the sanitizers see a read past its end.
struct Image : store::CopiedImage {
    using CopiedImage::CopiedImage;

    std::shared_ptr<const void> hold; // on its file
};

} // namespace

void MemoryDisk::Change::applyTo(QByteArray &contents) const
{
    // A resize first cuts what is too long; the zero padding below then lengthens what is too
    // short. Writing "xy" at 5 into "abc" pads to 7 bytes and gives "abc", two zero bytes and
    // "xy".
    if (bytes.isEmpty())
        contents.truncate(offset);
    contents = contents.leftJustified(offset + bytes.size(), '\0').replace(offset, bytes.size(), bytes);
}

void MemoryDisk::Renaming::applyTo(Names &names) const
{
    names.remove(from);
    if (!to.isEmpty())
        names[to] = file;
}

MemoryDisk::MemoryDisk(const Files &files)
{
    for (const auto &[name, contents] : files.asKeyValueRange()) {
        m_names[name] = m_files.size();
        m_files.push_back({contents, contents});
    }
    m_syncedNames = m_names;
}

Files MemoryDisk::files() const
{
    Files files;
    for (const auto &[name, file] : m_names.asKeyValueRange())
        files[name] = m_files[file].contents;
    return files;
}

MemoryDisk MemoryDisk::afterKill() const
{
    MemoryDisk disk = *this;
    // The copy still refers to the images of this disk, which would make it refuse to resize or
    // remove their files. Planned failures and the space limit are copied too.
    for (File &file : disk.m_files)
        file.hold.reset();
    return disk;
}

Files MemoryDisk::afterPowerCut(int variant) const
{
    std::mt19937 dice(variant);
    const auto survives = [&] { return variant < 2 ? variant == 1 : dice() % 2 == 0; };

    Names names = m_syncedNames;
    for (const Renaming &renaming : m_unsyncedNames) {
        if (survives())
            renaming.applyTo(names);
    }
    Files files;
    for (const auto &[name, file] : names.asKeyValueRange()) {
        QByteArray &contents = files[name] = m_files[file].synced;
        for (Change change : m_files[file].unsynced) {
            if (!survives())
                continue;
            // A second throw may tear a write. At least one byte stays, because a change without
            // bytes would mean a resize: of 4 bytes, 1 to 4 are kept.
            if (!change.bytes.isEmpty() && !survives())
                change.bytes.truncate(1 + qsizetype(dice() % size_t(change.bytes.size())));
            change.applyTo(contents);
        }
    }
    return files;
}

void MemoryDisk::failAfter(int passes, int failures)
{
    m_passes = passes;
    m_failures = failures;
    m_hasFailed = false;
}

void MemoryDisk::limitSpace(qint64 freeBytes)
{
    m_space = usedSpace() + freeBytes;
}

void MemoryDisk::repair()
{
    m_failures = 0;
    m_space = forGood;
}

QStringList MemoryDisk::list()
{
    operate("folder");
    return m_names.keys();
}

std::unique_ptr<store::FileImage> MemoryDisk::load(const QString &name)
{
    operate(name);
    File &file = m_files[find(name)];
    auto image = std::make_unique<Image>(file.contents);
    // All living images of a file share one token, which the file refers to only weakly. When the
    // last image goes, the token expires and refuseIfMapped() lets the file be changed again.
    file.hold = image->hold = file.hold.expired() ? std::make_shared<char>() : file.hold.lock();
    m_bytesRead += file.contents.size();
    return image;
}

qint64 MemoryDisk::size(const QString &name)
{
    operate(name);
    return m_files[find(name)].contents.size();
}

store::FileState MemoryDisk::state(const QString &name)
{
    operate(name);
    const File &file = m_files[find(name)];
    // The index serves as identity and so survives a rename; the change count tells two writes
    // apart however quickly they follow.
    return {.id = {.file = find(name)}, .size = file.contents.size(), .modified = file.changes};
}

QByteArray MemoryDisk::read(const QString &name, qint64 offset, qint64 length)
{
    operate(name);
    QByteArray bytes = m_files[find(name)].contents.mid(offset, length);
    m_bytesRead += bytes.size();
    return bytes;
}

void MemoryDisk::create(const QString &name)
{
    if (m_names.contains(name))
        return resize(name, 0);
    operate(name);
    m_files.emplace_back();
    change({.to = name, .file = m_files.size() - 1});
}

void MemoryDisk::write(const QString &name, qint64 offset, QByteArrayView bytes)
{
    // Overwriting needs no new space: with a limit of 100, 90 used and a file of 40, a write at 30
    // has room for 20 bytes, 10 over old ones and 10 new.
    const qint64 room = m_space - usedSpace() + m_files[find(name)].contents.size() - offset;
    const qint64 length = std::min<qint64>(isFailing() ? bytes.size() / 2 : bytes.size(), room);
    if (length > 0)
        change(name, {offset, bytes.first(length).toByteArray()});
    if (length < bytes.size())
        throw store::Error(name, "write failed");
}

void MemoryDisk::resize(const QString &name, qint64 size)
{
    operate(name);
    refuseIfMapped(name);
    change(name, {size});
}

void MemoryDisk::sync(const QString &name)
{
    operate(name);
    File &file = m_files[find(name)];
    file.synced = file.contents;
    file.unsynced.clear();
}

void MemoryDisk::rename(const QString &from, const QString &to)
{
    operate(from);
    EXPECT_FALSE(m_names.contains(to));
    change({from, to, find(from)});
}

void MemoryDisk::remove(const QString &name)
{
    operate(name);
    refuseIfMapped(name);
    // Only the name goes. Until syncFolder() a power cut may bring the file back.
    change({.from = name, .file = find(name)});
}

void MemoryDisk::syncFolder()
{
    operate("folder");
    m_syncedNames = m_names;
    m_unsyncedNames.clear();
}

bool MemoryDisk::isFailing()
{
    // Passes are used up only while failures are planned: after failAfter(2, 1) two operations
    // succeed, the third fails and the rest succeed.
    if (m_failures == 0 || m_passes-- > 0)
        return false;
    --m_failures;
    return m_hasFailed = true;
}

void MemoryDisk::operate(const QString &name)
{
    if (isFailing())
        throw store::Error(name, "operation failed");
}

void MemoryDisk::refuseIfMapped(const QString &name) const
{
    if (m_files[find(name)].hold.expired())
        return;
    // The store takes some failures in silence.
    ADD_FAILURE() << name.toStdString() << " is still mapped";
    throw store::Error(name, "still mapped");
}

size_t MemoryDisk::find(const QString &name) const
{
    if (!m_names.contains(name))
        throw store::Error(name, "no such file");
    return m_names[name];
}

void MemoryDisk::change(const QString &name, const Change &change)
{
    File &file = m_files[find(name)];
    file.unsynced.emplace_back(change).applyTo(file.contents);
    ++file.changes;
}

void MemoryDisk::change(const Renaming &renaming)
{
    m_unsyncedNames.emplace_back(renaming).applyTo(m_names);
}

qint64 MemoryDisk::usedSpace() const
{
    qint64 used = 0;
    // Removed files take no space, although their entries stay in m_files.
    for (const size_t file : m_names)
        used += m_files[file].contents.size();
    return used;
}

std::string errorOf(const std::function<void()> &action)
{
    try {
        action();
        return {};
    } catch (const store::Error &error) {
        return error.what();
    }
}

} // namespace support
