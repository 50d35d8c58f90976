#pragma once

#include "store/committer.h"
#include "store/memo_file.h"
#include "store/table_header.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace store {

// The rows of one .dbf file, with its long texts. Changes show at once but are only in memory: the owner
// puts them into a batch and then calls committed(), or calls rollBack(). Rows are numbered from 1.
class TableFile
{
public:
    // Reads the headers only. Throws Error when a file is missing or damaged.
    TableFile(Disk &disk, const QString &name);
    // An empty table that the next commit creates, replacing any of that name.
    TableFile(Disk &disk, const QString &name, TableHeader header);

    const QString &fileName() const { return m_fileName; }
    const TableHeader &header() const { return m_header; }
    const Column &column(const FieldName &name) const; // throws Error when there is none
    const MemoFile *memos() const { return m_memos ? &*m_memos : nullptr; }

    int count() const { return int(m_rows.size()); }
    // Valid until the next commit or roll-back.
    const char *row(int number) const { return m_rows[size_t(number - 1)]; }

    void replace(int number, const QByteArray &row);
    void append(const QByteArray &row);
    quint32 addLongText(const QByteArray &text); // gives its block, for a row to point to
    void removeIf(const std::function<bool(int number)> &isDropped);
    void widenText(FieldName name, int width);

    bool hasChanges() const { return m_before.has_value(); }
    void addChangesTo(Batch &batch);
    void committed();
    void rollBack();

    // If that is one of its files, goes on with a copy in memory. This reads the whole file.
    void unmap(const QString &file);

private:
    // What rollBack() needs.
    struct Before {
        int count = 0;
        size_t ownRows = 0;
        std::map<int, QByteArray> replacedRows;
        // Set once the file must be written anew as a whole.
        std::optional<TableHeader> header;
        std::vector<char *> rows;
    };

    void findRowsInImage();
    std::set<quint32> findStrayBlocks() const;
    Before &beginChange();
    void beginRewrite();
    char *keep(QByteArray row);
    qint64 offsetOf(int number) const;

    Disk &m_disk;
    QString m_fileName;
    std::unique_ptr<FileImage> m_image;
    std::optional<FileState> m_opened; // none for a table of our own making
    bool m_isImageCopied = false;      // until the next commit has mapped the file again
    TableHeader m_header;
    std::optional<MemoFile> m_memos;
    std::vector<char *> m_rows;        // each lies in m_image or m_ownRows
    std::vector<QByteArray> m_ownRows; // added since the file was loaded
    std::optional<Before> m_before;
    std::optional<std::set<quint32>> m_strayBlocks; // looked for when first needed
};

// The name under which the folder holds that file, in whatever letter case; empty when it has none.
// Throws Error when it has two.
QString findFile(const QStringList &files, const QString &name);

} // namespace store
