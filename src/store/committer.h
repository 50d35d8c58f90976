#pragma once

#include "store/disk.h"
#include "store/undo_file.h"

#include <QByteArrayView>

#include <optional>
#include <vector>

namespace store {

// Changes of several files that must happen together or not at all.
struct Batch {
    struct Update {
        QString file;
        std::vector<Patch> patches;
    };
    struct Rewrite {
        QString file;
        std::vector<QByteArrayView> pieces; // the whole new contents; must outlive the commit
    };

    std::vector<Update> updates;
    std::vector<Rewrite> rewrites;
};

// Brings a batch to the disk so that a failure or a crash at any point leaves the old state or the new one.
// docs/storage.md describes the steps.
class Committer
{
public:
    explicit Committer(Disk &disk);

    // Takes back a commit that an earlier run left unfinished. Call before reading any file.
    void recover();

    // On return the batch is on disk. Otherwise it throws Error and the files are as before; should even
    // the taking back fail, the next commit or the next start finishes it first.
    void commit(const Batch &batch);

    // Removes the files that rewrites leave behind. A failure is harmless, so none is reported.
    void tidy();

private:
    void writeSuccessor(const Batch::Rewrite &rewrite);
    Undo undoFor(const Batch &batch);
    void saveUndo(const Undo &undo);
    void apply(const Batch &batch, const Undo &undo);
    void takeBack();
    void takeBack(const UndoStep &step);
    void removeIfThere(const QString &name);
    bool exists(const QString &name);

    Disk &m_disk;
    std::optional<Undo> m_unfinished;
    bool m_undoIsSafe = false; // m_unfinished is known to be on disk, whole
};

} // namespace store
