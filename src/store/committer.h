#pragma once

#include "store/disk.h"
#include "store/undo_file.h"

#include <QByteArrayView>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace store {

struct Patch {
    qint64 offset = 0;
    QByteArray bytes;
};

// Changes of several files that must happen together or not at all.
struct Batch {
    struct Update {
        QString file;
        std::vector<Patch> patches;
        std::optional<FileState> opened; // none for a file that the store has not read
    };
    struct Rewrite {
        QString file;
        std::vector<QByteArrayView> pieces; // the whole new contents; must outlive the commit
        std::optional<FileState> opened;    // none for a file that the store has not read
    };

    std::vector<Update> updates;
    std::vector<Rewrite> rewrites;
};

// Brings a batch to the disk so that a failure or a crash at any point leaves the old state or the new one.
// docs/storage.md describes the steps.
class Committer
{
public:
    // `unmap` is called before a file is cut back, and must end every image of it.
    Committer(Disk &disk, std::function<void(const QString &file)> unmap);

    // Takes back a commit that an earlier run left unfinished. Call before reading any file. Throws Error,
    // and leaves the tables alone, when the folder is not as a crash can have left it.
    void recover();

    // On return the batch is on disk. Otherwise it throws Error and the files are as before; should even
    // the taking back fail, takeBack() or the next start finishes it. A file that is no longer the one that
    // was opened, or that the last commit left, fails it before anything is written.
    void commit(const Batch &batch);

    // Call before putting a batch together: it may unmap what the batch would point into.
    void takeBack();

    // Removes the files that rewrites leave behind. A failure is harmless, so none is reported.
    void tidy();

private:
    std::optional<FileState> expected(const QString &file, const std::optional<FileState> &opened) const;
    void checkUnchanged(const QString &file, const std::optional<FileState> &opened);
    FileState stampOf(const QString &file, const FileState &left);
    UndoStep undoFor(const Batch::Rewrite &rewrite);
    UndoStep undoFor(const Batch::Update &update);
    void writeSuccessor(const Batch::Rewrite &rewrite, const UndoStep &step);
    void saveUndo(const Undo &undo);
    void apply(const Batch &batch, const Undo &undo);
    bool fitsItsFile(const UndoStep &step);
    void takeBack(const UndoStep &step);
    void removeIfThere(const QString &name);
    bool exists(const QString &name);

    Disk &m_disk;
    std::function<void(const QString &)> m_unmap;
    std::map<QString, FileState> m_committed; // what the commits of this run have left
    std::optional<Undo> m_unfinished;
    bool m_undoIsSafe = false; // m_unfinished is known to be on disk, whole
};

} // namespace store
