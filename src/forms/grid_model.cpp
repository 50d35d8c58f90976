/*
 * Answers the view from records read on demand and kept in m_fetched by row position. data() and
 * isMarked() both go through fetch(), which reads the table only for a position it does not hold.
 * What is on view may therefore lag behind the table until reread() empties the cache, brings the
 * row count and the current row up to date and says whether anything differs. rowCount() gives
 * m_rowCount and not the table's size, so that the view learns of new or lost rows only through
 * the insert and remove signals.
 */
#include "forms/grid_model.h"

#include "forms/texts.h"

#include "store/error.h"

#include <QColor>

namespace forms {
namespace {

// Tested before a row is added, so the cache reaches 501 rows before it is emptied.
constexpr int mostRowsKept = 500;

} // namespace

GridModel::GridModel(store::Table &table, std::vector<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_columns(std::move(columns))
{
    for (GridColumn &column : m_columns)
        column.format = column.format.fittedTo(table, column.field);
}

bool GridModel::reread()
{
    // Taken out first, so that fetch() below reads the table again instead of finding the old
    // rows.
    const QHash<int, Row> before = std::exchange(m_fetched, {});
    bool differs = std::exchange(m_currentRow, m_table.position()) != m_currentRow;
    // Rather than a reset, which would lose the scroll position.
    if (const int count = m_table.size(); count > m_rowCount) {
        // Rows are added or dropped at the end, wherever the table changed: from 10 to 12 records,
        // rows 10 and 11 are new. The comparison below finds what has shifted.
        beginInsertRows({}, m_rowCount, count - 1);
        m_rowCount = count;
        endInsertRows();
        differs = true;
    } else if (count < m_rowCount) {
        beginRemoveRows({}, count, m_rowCount - 1);
        m_rowCount = count;
        endRemoveRows();
        differs = true;
    }
    // Stops at the first difference; the remaining rows are read when the view asks for them.
    for (auto row = before.cbegin(); row != before.cend() && !differs; ++row)
        differs = fetch(row.key()) != row.value();
    return differs;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (index.column() == markColumn)
        return role == Qt::BackgroundRole && fetch(index.row()).isMarked ? QColor(Qt::black) : QVariant();
    // A row past the table's end has no texts, and value() then gives an empty one.
    if (role == Qt::DisplayRole)
        return fetch(index.row()).texts.value(index.column() - 1);
    if (role == Qt::TextAlignmentRole)
        return headerData(index.column(), Qt::Horizontal, role);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole && section == m_currentRow ? QString("▶") : QVariant();
    if (section == markColumn)
        return {};
    if (role == Qt::DisplayRole)
        return columnAt(section).header;
    if (role == Qt::TextAlignmentRole)
        return int((columnAt(section).format.isNumeric() ? Qt::AlignRight : Qt::AlignLeft)
                   | Qt::AlignVCenter);
    return {};
}

// The reference points into m_fetched: use it before the next call, which may add a row or clear
// them all.
const GridModel::Row &GridModel::fetch(int position) const
{
    if (const auto known = m_fetched.constFind(position); known != m_fetched.cend())
        return *known;
    if (m_fetched.size() > mostRowsKept)
        m_fetched.clear();

    Row &row = m_fetched[position];
    // The table may have been narrowed by a dialog that is open over this grid.
    if (position >= m_table.size())
        return row;
    const store::Record record = m_table.at(position);
    row.isMarked = record.isMarked();
    for (const GridColumn &column : m_columns) {
        // Each column adds exactly one text, even when reading fails, or the later texts would
        // slip into the wrong columns.
        try {
            row.texts << column.format.shown(column.format.read(record, column.field));
        } catch (const store::UnreadableValue &error) {
            row.texts << error.shownInPlace();
        } catch (const store::Error &error) {
            row.texts << error.message();
        }
    }
    return row;
}

} // namespace forms
