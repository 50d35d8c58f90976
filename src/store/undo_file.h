#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace store {

// Some bytes of a file before and after a commit, of equal length.
struct Overwrite {
    qint64 offset = 0;
    QByteArray before;
    QByteArray after;
};

// How to take back what a commit does to one file, and how to tell that file from any other.
struct UndoStep {
    enum class Kind : quint8 {
        Restore,    // write the old bytes back and cut the file to its old size
        RenameBack, // the file was replaced: give its predecessor, which is still beside it, the name again
        Remove      // the file is new
    };

    Kind kind = Kind::Restore;
    QString file;
    // For a file that is written anew, both sizes are its own, and the one overwrite is its beginning, twice.
    qint64 oldSize = 0;
    qint64 newSize = 0;
    std::vector<Overwrite> overwrites;
};

using Undo = std::vector<UndoStep>;

QByteArray encodeUndo(const Undo &undo);

// Gives nothing for a torn file. Throws Error for a whole one that makes no sense, such as one that names a
// file outside the folder.
std::optional<Undo> decodeUndo(const QByteArray &bytes);

inline constexpr char undoFileName[] = "tavrik.undo";

} // namespace store
