#pragma once

#include "forms/control.h"
#include "forms/format.h"
#include "forms/message.h"

#include <QAbstractTableModel>

#include <vector>

namespace forms {

struct GridColumn {
    QString header;
    store::Field field;
    Format format;
    int width = 0; // in positions; by default the format's, up to 30
    bool isReadOnly = false;
    bool isUnique = false; // for a code that picks a row: no two rows hold the same, blanks aside
    Refusal refusal;       // of what is typed; what a row already holds it may keep
    Ime ime = Ime::On;
};

// For codes, plates and phone numbers, which are typed with the input method off.
inline GridColumn latin(GridColumn column)
{
    column.ime = Ime::Off;
    return column;
}

// A table's selected records in its order, fetched as they come into view. Column 0 is the delete mark.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int markColumn = 0;

    GridModel(store::Table &table, std::vector<GridColumn> columns, QObject *parent);

    const GridColumn &columnAt(int column) const { return m_columns.at(size_t(column - 1)); }

    bool isMarked(int row) const { return fetch(row).isMarked; }

    // Catches up with the table. Until then, rows already fetched stay as they were. False if the rows that
    // had been fetched, and the current one, read as before.
    bool reread();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        bool isMarked = false;
        QStringList texts;

        friend bool operator==(const Row &, const Row &) = default;
    };

    const Row &fetch(int position) const;

    store::Table &m_table;
    std::vector<GridColumn> m_columns;
    int m_rowCount = 0;
    int m_currentRow = -1;
    mutable QHash<int, Row> m_fetched;
};

} // namespace forms
