#include "forms/grid.h"

#include "forms/form.h"
#include "forms/look.h"
#include "forms/masked_edit.h"
#include "forms/message.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

// How the grid looks. What keys and clicks do is in grid_input.cpp.
namespace forms {
namespace {

constexpr int narrowColumn = 20;
constexpr int widestDefault = 30;

// The row is highlighted as a whole; where cells can be changed, the current one stands out from it. A marked
// row is struck through, since its mark may be scrolled out of view.
class CellPainter : public QStyledItemDelegate
{
public:
    CellPainter(Grid *grid, const GridModel *model, const Grid::Options &options)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
        , m_model(model)
        , m_showsCell(options.isEditable || options.hasMarks)
        , m_showsMarks(options.hasMarks)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool isCurrent = m_showsCell && index == m_grid->currentIndex();
        QStyleOptionViewItem cell = option;
        cell.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (isCurrent || index.column() == GridModel::markColumn) {
            cell.state &= ~QStyle::State_Selected;
            // The view has already painted the highlight under it.
            if (option.state & QStyle::State_Selected)
                painter->fillRect(option.rect, option.palette.base());
        }
        QStyledItemDelegate::paint(painter, cell, index);
        painter->save();
        if (m_showsMarks && index.column() != GridModel::markColumn && m_model->isMarked(index.row())) {
            const int middle = option.rect.center().y();
            painter->setPen(cell.state & QStyle::State_Selected ? QColor(Qt::white) : colour::alert);
            painter->drawLine(option.rect.left(), middle, option.rect.right(), middle);
        }
        if (isCurrent) {
            painter->setPen(QPen(option.palette.highlight(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

private:
    Grid *m_grid;
    const GridModel *m_model;
    bool m_showsCell;
    bool m_showsMarks;
};

} // namespace

Grid::Grid(const QString &name, store::Table &table, Options options)
    : m_table(table)
    , m_options(std::move(options))
    , m_model(new GridModel(table, m_options.columns, this))
    , m_editor(new MaskedEdit(viewport()))
{
    setObjectName(name);
    setFont(m_options.font.value_or(font()));
    setModel(m_model);
    setItemDelegate(new CellPainter(this, m_model, m_options));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setUpHeaders();

    // The grid keeps the focus and passes keys on: a change of focus would cut off the first character that
    // an input method is composing.
    m_editor->setFocusProxy(this);
    m_editor->hide();
    connect(m_editor, &MaskedEdit::typedFull, this, &Grid::goOnFromFullCell);
    // A row added to a list of some rows would be none of them: it would vanish from the list at once.
    m_options.appends &= !table.isNarrowed();
}

void Grid::setUpHeaders()
{
    QHeaderView *columns = horizontalHeader();
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setMinimumSectionSize(narrowColumn);
    columns->setStretchLastSection(true);
    columns->setSectionResizeMode(GridModel::markColumn, QHeaderView::Fixed);
    setColumnWidth(GridModel::markColumn, narrowColumn);
    setColumnHidden(GridModel::markColumn, !m_options.hasMarks);
    for (int index = 1; index < m_model->columnCount(); ++index) {
        const GridColumn &column = m_model->columnAt(index);
        // A width that counts only the characters would clip capitals and dashes.
        const int positions = column.width > 0 ? Format::text(column.width).positions()
                                               : std::min(column.format.positions(), widestDefault);
        const int headerWidth = fontMetrics().horizontalAdvance(column.header) + widthOfPositions(this, 0);
        setColumnWidth(index, std::max(widthOfPositions(this, positions), headerWidth));
    }

    QHeaderView *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setHighlightSections(false);
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(fontMetrics().height() + 4);
    rows->setFixedWidth(narrowColumn);
    rows->setVisible(m_options.hasMarks || m_options.isEditable);
    disconnect(rows, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(rows, &QHeaderView::sectionEntered, this, nullptr);
    connect(rows, &QHeaderView::sectionPressed, this,
            [this](int row) { run([=, this] { goToCell(row, m_column); }); });
}

QRect Grid::visibleArea(const store::Field &first, const store::Field &last) const
{
    QRect area;
    for (int index = 1; index < m_model->columnCount(); ++index) {
        if (const auto name = m_model->columnAt(index).field.name; name == first.name || name == last.name)
            area |= QRect(columnViewportPosition(index), 0, columnWidth(index), viewport()->height());
    }
    return area.translated(viewport()->pos()) & viewport()->geometry();
}

void Grid::focusFirstField()
{
    m_column = 1;
    sendFocus(this);
}

void Grid::storeRow()
{
    if (m_table.isPending())
        m_options.storeRow ? m_options.storeRow() : m_table.store();
}

void Grid::refresh()
{
    const bool differs = m_model->reread();
    if (const QModelIndex cell = m_model->index(m_table.position(), m_column); cell != currentIndex()) {
        selectionModel()->setCurrentIndex(cell,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (Form *form = Form::of(this); form->current() == this)
            form->switchInputMethod(inputMethod());
    } else {
        selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // After a sort another record may stand in the same row, which the clerk has scrolled away from.
    if (std::exchange(m_shownRecord, m_table.recordNumber()) != m_table.recordNumber())
        scrollTo(currentIndex());
    // Repainting the rows costs more than reading them again.
    if (differs) {
        viewport()->update();
        verticalHeader()->viewport()->update();
    }
}

void Grid::run(const Action &action)
{
    Form::of(this)->run(action);
}

QSize Grid::sizeHint() const
{
    constexpr int rowsShown = 12;
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + narrowColumn;
    for (int index = 0; index < m_model->columnCount(); ++index)
        width += columnWidth(index);
    return {std::min(width, 940), (rowsShown + 1) * verticalHeader()->defaultSectionSize()};
}

bool Grid::viewportEvent(QEvent *event)
{
    // An item view paints all its rows anew whenever its window gains or loses the keyboard, as when a
    // dialog opens over it and closes again; where the inactive colours are the active ones, nothing changes.
    const bool isActivation =
        event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (isActivation && palette().isEqual(QPalette::Active, QPalette::Inactive))
        return QAbstractScrollArea::viewportEvent(event);
    if (event->type() == QEvent::ToolTip) {
        const QModelIndex cell = indexAt(static_cast<QHelpEvent *>(event)->pos());
        if (cell.isValid() && sizeHintForIndex(cell).width() >= columnWidth(cell.column())) {
            showWhole(viewport(), *event, cell.data().toString());
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    scrollTo(currentIndex());
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    if (isEditing())
        m_editor->setGeometry(visualRect(currentIndex()));
}

} // namespace forms
