#pragma once

#include "store/committer.h"

#include <memory>
#include <set>
#include <string_view>

namespace store {

// The long texts of a table (.fpt). A text is never changed where it lies: each version goes into new
// blocks at the end, held in memory until the owner commits or rolls back.
class MemoFile
{
public:
    // Throws Error when the file is damaged.
    MemoFile(Disk &disk, QString fileName);
    // An empty file that the next commit creates.
    explicit MemoFile(QString fileName);

    // Throws Error when no text begins at that block. Valid until the next add().
    std::string_view read(quint32 block) const;
    // The text begins at none of the blocks to avoid, and reading those keeps failing.
    quint32 add(const QByteArray &text, const std::set<quint32> &blocksToAvoid);
    quint32 nextFreeBlock() const { return quint32((m_tailOffset + m_tail.size()) / m_blockSize); }

    void addChangesTo(Batch &batch);
    void committed();
    void rollBack();
    void unmap(const QString &file); // as TableFile::unmap()

private:
    bool isNew() const { return !m_image && m_committedTail == 0; }

    QString m_fileName;
    std::unique_ptr<FileImage> m_image; // as it was opened; null for a file of our own making
    std::optional<FileState> m_opened;
    int m_blockSize = 64;
    qint64 m_tailOffset = 0;
    QByteArray m_tail; // all that was added since
    qsizetype m_committedTail = 0;
};

} // namespace store
