#pragma once

#include "store/column.h"

#include <QByteArray>

#include <span>
#include <unordered_map>
#include <vector>

namespace store {

// The head of a .dbf file. It keeps the bytes as it found them, so that what we do not know survives a
// rewrite.
class TableHeader
{
public:
    static constexpr char endOfFile = 0x1A;

    // Throws Error, naming the file, unless the header makes sense and the file is as long as it says.
    static TableHeader read(const QString &fileName, std::span<const char> file);
    static TableHeader forNewTable(const std::vector<Field> &fields);

    TableHeader withTextWidth(FieldName name, int width) const;

    const QByteArray &bytes() const { return m_bytes; }
    int rowLength() const;
    int rowCount() const;

    // Also stamps the date of change. Only the bytes before `stampEnd` differ afterwards.
    void setRowCount(int count);
    static constexpr int stampEnd = 8;

    const std::vector<Column> &columns() const { return m_columns; }
    const Column *find(FieldName name) const;
    bool hasLongTexts() const;

    QByteArray blankRow() const;
    void markNotNull(char *row, const Column &column) const;

private:
    struct NameHash {
        size_t operator()(const FieldName &name) const noexcept { return name.hash(); }
    };

    explicit TableHeader(QByteArray bytes);
    void placeColumns();

    QByteArray m_bytes;
    std::vector<Column> m_columns;
    std::unordered_map<FieldName, size_t, NameHash> m_columnByName;
};

} // namespace store
