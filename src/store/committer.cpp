#include "store/committer.h"

#include "store/error.h"

#include <algorithm>

namespace store {
namespace {

using Kind = UndoStep::Kind;

constexpr char firstSuffix[] = ".tavrik-first"; // of a file that has no predecessor
constexpr char successorSuffix[] = ".tavrik-new";
constexpr char predecessorSuffix[] = ".tavrik-old";
constexpr qsizetype writeChunk = 1 << 20;
// Tell a file's versions apart: a table's date and count of rows, the next free block of long texts.
constexpr qsizetype identifyingHead = 32;

QString successorOf(const UndoStep &step)
{
    return step.file + (step.kind == Kind::Remove ? firstSuffix : successorSuffix);
}

// Successors and predecessors whose own file is missing, so that they may be its only copies.
QStringList strandedAmong(const QStringList &files)
{
    QStringList stranded;
    for (const QString &name : files) {
        if ((name.endsWith(successorSuffix) || name.endsWith(predecessorSuffix))
            && !files.contains(name.section(u'.', 0, -2), Qt::CaseInsensitive))
            stranded << name;
    }
    return stranded;
}

} // namespace

Committer::Committer(Disk &disk, std::function<void(const QString &)> unmap)
    : m_disk(disk)
    , m_unmap(std::move(unmap))
{
}

void Committer::recover()
{
    if (exists(undoFileName)) {
        // A torn undo file was never followed by a write to a table: there is nothing to take back.
        m_unfinished = decodeUndo(m_disk.read(undoFileName, 0, m_disk.size(undoFileName))).value_or(Undo());
        for (const UndoStep &step : *m_unfinished) {
            if (!fitsItsFile(step)) {
                throw Error(undoFileName,
                            "這是上次存檔中斷時留下的復原檔，但它和現在的 " + step.file
                                + " 對不上，所以沒有更動任何檔案。\n"
                                  "如果剛把備份複製回來，請改把備份複製到一個空的資料夾，再從那裡啟動。");
            }
        }
        // After a mere kill it may still be only in the system's cache.
        m_disk.sync(undoFileName);
        m_disk.syncFolder();
        m_undoIsSafe = true;
        takeBack();
    } else {
        // Its removal, too, may be only in the cache, and it must not return once the predecessors are gone.
        m_disk.syncFolder();
    }
    if (const QStringList stranded = strandedAmong(m_disk.list()); !stranded.isEmpty()) {
        throw Error(
            stranded.join("、"),
            "上次存檔中斷，資料表只剩下這些檔案，請不要刪除。\n"
            "請先備份整個資料夾，再把檔名最後的 .tavrik-new 去掉 (沒有這種檔案時，改去掉 .tavrik-old)。");
    }
    tidy();
}

void Committer::commit(const Batch &batch)
{
    Q_ASSERT(!m_unfinished);
    for (const Batch::Update &update : batch.updates)
        checkUnchanged(update.file, update.opened);
    for (const Batch::Rewrite &rewrite : batch.rewrites)
        checkUnchanged(rewrite.file, rewrite.opened);

    std::map<QString, FileState> left;
    try {
        Undo undo;
        for (const Batch::Rewrite &rewrite : batch.rewrites) {
            const UndoStep &step = undo.emplace_back(undoFor(rewrite));
            writeSuccessor(rewrite, step);
            left[rewrite.file] = {m_disk.state(successorOf(step)).id, step.newSize};
        }
        // Or a crash could bring back the predecessor of an earlier rewrite and have it taken for this one's.
        if (!batch.rewrites.empty())
            m_disk.syncFolder();
        for (const Batch::Update &update : batch.updates) {
            const UndoStep &step = undo.emplace_back(undoFor(update));
            const std::optional<FileState> before = expected(update.file, update.opened);
            left[update.file] = {before ? before->id : m_disk.state(update.file).id, step.newSize};
        }

        m_unfinished = Undo();
        m_disk.create(undoFileName);
        saveUndo(undo);
        m_unfinished = undo;
        apply(batch, undo);

        m_undoIsSafe = false;
        m_disk.remove(undoFileName);
        m_disk.syncFolder();
        m_unfinished.reset();
    } catch (const Error &) {
        try {
            takeBack();
        } catch (const Error &) {
            // The first failure is the one to report; m_unfinished keeps the second for later.
        }
        tidy();
        throw;
    }
    for (auto &[file, state] : left)
        m_committed[file] = stampOf(file, state);
}

// Once the commit has happened, its own writes are the last ones. Should the stamp be out of reach now, the
// next commit goes by the rest, and finds out then whether the drive is still there.
FileState Committer::stampOf(const QString &file, const FileState &left)
{
    try {
        if (const FileState found = m_disk.state(file); found.id == left.id && found.size == left.size)
            return found;
    } catch (const Error &) {
    }
    return left;
}

void Committer::tidy()
{
    try {
        const QStringList files = m_disk.list();
        const QStringList stranded = strandedAmong(files);
        for (const QString &name : files) {
            const bool isLeftOver = name.endsWith(firstSuffix) || name.endsWith(successorSuffix)
                                    || (name.endsWith(predecessorSuffix) && !m_unfinished);
            if (isLeftOver && !stranded.contains(name))
                m_disk.remove(name);
        }
    } catch (const Error &) {
        // The next rewrite or start tries again.
    }
}

// What the last commit of this run left, or else what was opened.
std::optional<FileState> Committer::expected(const QString &file,
                                             const std::optional<FileState> &opened) const
{
    const auto committed = m_committed.find(file);
    return committed != m_committed.end() ? committed->second : opened;
}

// Should a backup have been copied back while the program ran, its files would be written with what belongs
// to the others, and the books would lack the change.
void Committer::checkUnchanged(const QString &file, const std::optional<FileState> &opened)
{
    const std::optional<FileState> state = expected(file, opened);
    if (!state || (exists(file) && m_disk.state(file).isAsBefore(*state)))
        return;
    throw Error(file, "這個檔案在本系統開啟之後被換掉或被其他程式改過 (例如把備份複製了回來)，"
                      "所以這次沒有存檔，所有檔案都沒有更動。\n請結束本系統，再重新啟動。");
}

UndoStep Committer::undoFor(const Batch::Rewrite &rewrite)
{
    qint64 size = 0;
    for (const QByteArrayView &piece : rewrite.pieces)
        size += piece.size();
    const QByteArray head = rewrite.pieces.front().first(identifyingHead).toByteArray();
    return {
        exists(rewrite.file) ? Kind::RenameBack : Kind::Remove, rewrite.file, size, size, {{0, head, head}}};
}

UndoStep Committer::undoFor(const Batch::Update &update)
{
    const qint64 size = m_disk.size(update.file);
    UndoStep step{Kind::Restore, update.file, size, size};
    for (const Patch &patch : update.patches) {
        step.newSize = std::max(step.newSize, patch.offset + patch.bytes.size());
        if (patch.offset < size) {
            const QByteArray old = m_disk.read(update.file, patch.offset, patch.bytes.size());
            step.overwrites.push_back({patch.offset, old, patch.bytes.first(old.size())});
        }
    }
    return step;
}

void Committer::writeSuccessor(const Batch::Rewrite &rewrite, const UndoStep &step)
{
    removeIfThere(rewrite.file + predecessorSuffix);
    const QString name = successorOf(step);
    m_disk.create(name);
    if (step.kind == Kind::RenameBack)
        m_disk.copyPermissions(rewrite.file, name);

    qint64 written = 0;
    QByteArray chunk;
    for (const QByteArrayView &piece : rewrite.pieces) {
        chunk.append(piece);
        if (chunk.size() >= writeChunk || &piece == &rewrite.pieces.back()) {
            m_disk.write(name, written, chunk);
            written += chunk.size();
            chunk.resize(0);
        }
    }
    m_disk.sync(name);
}

void Committer::saveUndo(const Undo &undo)
{
    m_undoIsSafe = false;
    m_disk.write(undoFileName, 0, encodeUndo(undo));
    m_disk.sync(undoFileName);
    m_disk.syncFolder();
    m_undoIsSafe = true;
}

void Committer::apply(const Batch &batch, const Undo &undo)
{
    for (const Batch::Update &update : batch.updates) {
        for (const Patch &patch : update.patches)
            m_disk.write(update.file, patch.offset, patch.bytes);
        m_disk.sync(update.file);
    }
    if (batch.rewrites.empty())
        return;
    for (const UndoStep &step : undo) {
        if (step.kind == Kind::RenameBack)
            m_disk.rename(step.file, step.file + predecessorSuffix);
    }
    // Were only the second renaming to survive a crash, the old file would be lost.
    m_disk.syncFolder();
    for (const UndoStep &step : undo) {
        if (step.kind != Kind::Restore)
            m_disk.rename(successorOf(step), step.file);
    }
    m_disk.syncFolder();
}

// Whether the file that this step would change is what the commit, cut off anywhere, can have left.
bool Committer::fitsItsFile(const UndoStep &step)
{
    if (!exists(step.file))
        return step.kind != Kind::Restore;
    if (step.kind == Kind::RenameBack && !exists(step.file + predecessorSuffix))
        return true;
    if (const qint64 size = m_disk.size(step.file); size < step.oldSize || size > step.newSize)
        return false;
    for (const Overwrite &place : step.overwrites) {
        const QByteArray found = m_disk.read(step.file, place.offset, place.before.size());
        for (qsizetype at = 0; at < found.size(); ++at) {
            if (found[at] != place.before[at] && found[at] != place.after[at])
                return false;
        }
    }
    return true;
}

// Every step may be repeated, so a crash in here only means starting over.
void Committer::takeBack()
{
    if (!m_unfinished)
        return;
    if (!m_unfinished->empty()) {
        if (!m_undoIsSafe) {
            // One that is still there holds these very steps, and emptying it first could lose them.
            if (!exists(undoFileName))
                m_disk.create(undoFileName);
            saveUndo(*m_unfinished);
        }
        for (const UndoStep &step : *m_unfinished)
            takeBack(step);
        m_disk.syncFolder();
        m_unfinished->clear();
    }
    removeIfThere(undoFileName);
    m_disk.syncFolder();
    m_unfinished.reset();
}

void Committer::takeBack(const UndoStep &step)
{
    switch (step.kind) {
    case Kind::Restore:
        // Cut first: on a full disk that makes room.
        if (m_disk.size(step.file) > step.oldSize) {
            m_unmap(step.file);
            m_disk.resize(step.file, step.oldSize);
        }
        for (const Overwrite &place : step.overwrites)
            m_disk.write(step.file, place.offset, place.before);
        m_disk.sync(step.file);
        // Its bytes are as before, but its stamp is of this write, which must not count as another program's.
        m_committed[step.file] = m_disk.state(step.file);
        break;
    case Kind::RenameBack:
        if (exists(step.file + predecessorSuffix)) {
            removeIfThere(step.file);
            m_disk.rename(step.file + predecessorSuffix, step.file);
        }
        break;
    case Kind::Remove:
        removeIfThere(step.file);
        break;
    }
}

void Committer::removeIfThere(const QString &name)
{
    if (exists(name))
        m_disk.remove(name);
}

bool Committer::exists(const QString &name)
{
    return m_disk.list().contains(name);
}

} // namespace store
