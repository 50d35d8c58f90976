#include "store/committer.h"

#include "store/error.h"

#include <algorithm>

namespace store {
namespace {

constexpr char successorSuffix[] = ".tavrik-new";
constexpr char predecessorSuffix[] = ".tavrik-old";
constexpr qsizetype writeChunk = 1 << 20;

} // namespace

Committer::Committer(Disk &disk)
    : m_disk(disk)
{
}

void Committer::recover()
{
    if (exists(undoFileName)) {
        auto image = m_disk.load(undoFileName);
        // A torn undo file was never followed by a write to a table: there is nothing to take back.
        m_unfinished = decodeUndo({image->bytes().data(), qsizetype(image->bytes().size())}).value_or(Undo());
        image.reset();
        // After a mere kill it may still be only in the system's cache.
        m_disk.sync(undoFileName);
        m_disk.syncFolder();
        m_undoIsSafe = true;
        takeBack();
    } else {
        // Its removal, too, may be only in the cache, and it must not return once the predecessors are gone.
        m_disk.syncFolder();
    }
    tidy();
}

void Committer::commit(const Batch &batch)
{
    if (m_unfinished)
        takeBack();
    try {
        for (const Batch::Rewrite &rewrite : batch.rewrites)
            writeSuccessor(rewrite);
        // Or a crash could bring back the predecessor of an earlier rewrite and have it taken for this one's.
        if (!batch.rewrites.empty())
            m_disk.syncFolder();

        const Undo undo = undoFor(batch);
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
            if (m_unfinished)
                takeBack();
        } catch (const Error &) {
            // The first failure is the one to report; m_unfinished keeps the second for later.
        }
        tidy();
        throw;
    }
}

void Committer::tidy()
{
    try {
        for (const QString &name : m_disk.list()) {
            if (name.endsWith(successorSuffix) || (name.endsWith(predecessorSuffix) && !m_unfinished))
                m_disk.remove(name);
        }
    } catch (const Error &) {
        // The next rewrite or start tries again.
    }
}

void Committer::writeSuccessor(const Batch::Rewrite &rewrite)
{
    removeIfThere(rewrite.file + predecessorSuffix);
    const QString name = rewrite.file + successorSuffix;
    m_disk.create(name);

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

Undo Committer::undoFor(const Batch &batch)
{
    Undo undo;
    for (const Batch::Rewrite &rewrite : batch.rewrites)
        undo.push_back(
            {exists(rewrite.file) ? UndoStep::Kind::BringBack : UndoStep::Kind::Remove, rewrite.file});
    for (const Batch::Update &update : batch.updates) {
        const auto image = m_disk.load(update.file);
        const QByteArrayView old(image->bytes().data(), qsizetype(image->bytes().size()));
        UndoStep step{UndoStep::Kind::Restore, update.file, old.size()};
        for (const Patch &patch : update.patches) {
            const qint64 overlap = std::min<qint64>(patch.bytes.size(), old.size() - patch.offset);
            if (overlap > 0)
                step.oldBytes.push_back({patch.offset, old.sliced(patch.offset, overlap).toByteArray()});
        }
        undo.push_back(std::move(step));
    }
    return undo;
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
        if (step.kind == UndoStep::Kind::BringBack)
            m_disk.rename(step.file, step.file + predecessorSuffix);
    }
    // Were only the second renaming to survive a crash, the old file would be lost.
    m_disk.syncFolder();
    for (const Batch::Rewrite &rewrite : batch.rewrites)
        m_disk.rename(rewrite.file + successorSuffix, rewrite.file);
    m_disk.syncFolder();
}

// Every step may be repeated, so a crash in here only means starting over.
void Committer::takeBack()
{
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
    case UndoStep::Kind::Restore:
        // Cut first: on a full disk that makes room.
        m_disk.resize(step.file, step.oldSize);
        for (const Patch &patch : step.oldBytes)
            m_disk.write(step.file, patch.offset, patch.bytes);
        m_disk.sync(step.file);
        break;
    case UndoStep::Kind::BringBack:
        if (exists(step.file + predecessorSuffix)) {
            removeIfThere(step.file);
            m_disk.rename(step.file + predecessorSuffix, step.file);
        }
        break;
    case UndoStep::Kind::Remove:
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
