#pragma once

#include "forms/control.h"
#include "forms/grid_model.h"

#include <QTableView>

namespace forms {

class MaskedEdit;

// A table as rows and columns. Its current row is the table's current record, so leaving a row stores it:
// the grid does so before it moves, and so do its dialog on closing and the sort buttons.
//
// Only the arrow and page keys and a click reach another record. Enter goes along the row, and so does Tab
// where cells can be changed, until it leaves the grid from the row's end. In an editable cell, typing, Esc
// or a second click starts the edit, and Esc takes it back. A click in the mark column, or the space bar
// anywhere but within the text of an edit, sets or clears the delete mark.
class Grid : public QTableView, public Control
{
    Q_OBJECT

public:
    struct Options {
        std::vector<GridColumn> columns;
        bool isEditable = false;
        bool hasMarks = false;
        bool appends = false; // Down on the last row adds a blank one, unless the table is narrowed
        std::optional<QFont> font;
        Action onChosen; // Enter or a double click, in a list to choose from
        // Stores the changed current row in place of the table's store(), where what follows from it is to
        // be written in the same commit.
        Action storeRow;
    };

    Grid(const QString &name, store::Table &table, Options options);

    store::Table &table() const { return m_table; }

    // Where the columns from one field to another are on view, in the grid's own coordinates.
    QRect visibleArea(const store::Field &first, const store::Field &last) const;

    // For handlers: takes the focus, on the first field of the current record.
    void focusFirstField();

    // The current row, if it has changes, as the grid stores it before it moves. Throws store::Error.
    void storeRow();

    void refresh() override;
    bool commit() override;
    void leave() override;
    bool takesKey(const QKeyEvent &key) const override;
    Ime inputMethod() const override;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    bool focusNextPrevChild(bool) override { return false; }
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    void setUpHeaders();
    void run(const Action &action);

    bool navigate(const QKeyEvent &key);
    bool goToCell(int row, int column);
    void goToNextCell(int direction);
    void goOnFromFullCell();
    void goDown();
    void toggleMark();
    void actOnClickedCell();
    int firstColumn() const;

    QString whyRefused(const Value &value) const;
    bool isTakenElsewhere(const Value &value) const;
    bool isCellEditable() const;
    void refuseReadOnly();
    bool isEditing() const;
    void startEdit();
    void dropEdit();

    store::Table &m_table;
    Options m_options;
    GridModel *m_model;
    MaskedEdit *m_editor;
    int m_column = 1;
    int m_shownRecord = 0;
    int m_clickedRecord = 0; // by the last single click; 0 if it reached none
};

} // namespace forms
