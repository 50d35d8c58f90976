#include "forms/form.h"
#include "forms/grid.h"
#include "forms/keys.h"
#include "forms/masked_edit.h"
#include "forms/texts.h"
#include "forms/tip.h"
#include "store/error.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace forms {
namespace {

bool changesText(const QKeyEvent &key)
{
    return (isCharacter(key) && !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
           || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete
           || key.matches(QKeySequence::Paste);
}

} // namespace

bool Grid::takesKey(const QKeyEvent &key) const
{
    switch (key.key()) {
    case Qt::Key_Tab:
        return m_options.isEditable && m_table.hasCurrent() && m_column + 1 < m_model->columnCount();
    case Qt::Key_Backtab:
        return m_options.isEditable && m_table.hasCurrent() && m_column > 1;
    case Qt::Key_Escape:
        return m_options.isEditable;
    default:
        // Where rows can be marked, the next control may be the button that removes them.
        return !isEnter(key) || m_options.isEditable || m_options.hasMarks || m_options.onChosen;
    }
}

Ime Grid::inputMethod() const
{
    return isCellEditable() ? m_model->columnAt(m_column).ime : Ime::Unchanged;
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_options.isEditable)
        return isEditing() ? dropEdit() : startEdit();
    if (isEnter(*event) && m_options.onChosen)
        return run(m_options.onChosen);
    // Where rows are marked, the space bar marks in every column; only within an edit, where it would not
    // replace the whole text, is it a blank.
    const bool isWithinText =
        isEditing() && !(m_editor->hasSelectedText() && m_editor->selectedText() == m_editor->text());
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && m_options.hasMarks
        && !isWithinText) {
        scrollTo(currentIndex());
        return run([this] {
            dropEdit();
            toggleMark();
        });
    }
    if (navigate(*event))
        return;
    if (changesText(*event))
        startEdit();
    if (isEditing())
        m_editor->event(event);
    else if (changesText(*event) && m_options.isEditable)
        refuseReadOnly();
    else
        event->ignore();
}

bool Grid::navigate(const QKeyEvent &key)
{
    const int row = m_table.position();
    const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize() - 1);
    const auto go = [this](int toRow, int toColumn) {
        run([=, this] { goToCell(toRow, toColumn); });
        return true;
    };
    switch (key.key()) {
    case Qt::Key_Up:
        return go(row - 1, m_column);
    case Qt::Key_PageUp:
        return go(row - page, m_column);
    case Qt::Key_PageDown:
        return go(row + page, m_column);
    case Qt::Key_Home:
        return !isEditing() && go(0, m_column);
    case Qt::Key_End:
        return !isEditing() && go(m_table.size() - 1, m_column);
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = key.key() == Qt::Key_Left ? -1 : +1;
        if (m_options.isEditable || m_options.hasMarks)
            return !isEditing() && go(row, m_column + direction);
        // Without a current cell to see, sideways keys simply scroll.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + direction * viewport()->width() / 3);
        m_column = std::max(1, columnAt(viewport()->width() / 2));
        return true;
    }
    case Qt::Key_Down:
        // A key that is held down stops at the last row, or it would add blank rows by the dozen.
        if (key.isAutoRepeat())
            return go(row + 1, m_column);
        run([this] { goDown(); });
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        run([&] { goToNextCell(key.key() == Qt::Key_Backtab ? -1 : +1); });
        return true;
    default:
        return false;
    }
}

// The row is the one on view now: storing the row that is left may shift it, and the cursor follows it.
bool Grid::goToCell(int row, int column)
{
    if (!commit())
        return false;
    if (m_table.size() > 0) {
        const int number = m_table.at(std::clamp(row, 0, m_table.size() - 1)).recordNumber();
        if (number != m_table.recordNumber())
            storeRow();
        m_table.goTo(number);
    }
    m_column = std::clamp(column, firstColumn(), m_model->columnCount() - 1);
    return m_table.hasCurrent();
}

void Grid::goToNextCell(int direction)
{
    goToCell(m_table.position(), std::max(1, m_column + direction));
}

// Only into an empty cell: the rest of an entry that is too long is typed there.
void Grid::goOnFromFullCell()
{
    if (m_column + 1 == m_model->columnCount())
        return;
    run([this] {
        const GridColumn &next = m_model->columnAt(m_column + 1);
        try {
            if (next.format.read(m_table.current(), next.field) == next.format.emptyValue())
                goToNextCell(+1);
        } catch (const store::UnreadableValue &) {
            // Not empty: it holds what is to be typed over.
        }
    });
}

void Grid::goDown()
{
    if (!m_options.appends || m_table.position() < m_table.size() - 1) {
        goToCell(m_table.position() + 1, m_column);
    } else if (commit()) {
        storeRow();
        m_table.append();
        m_column = 1;
    }
}

void Grid::toggleMark()
{
    if (m_table.hasCurrent())
        m_table.setMarked(!m_table.current().isMarked());
}

int Grid::firstColumn() const
{
    return m_options.hasMarks ? GridModel::markColumn : 1;
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    m_clickedRecord = 0;
    if (!cell.isValid() || event->button() != Qt::LeftButton)
        return;
    const bool wasCurrent = cell == currentIndex();
    run([&] {
        if (!goToCell(cell.row(), cell.column()))
            return;
        m_clickedRecord = m_table.recordNumber();
        if (wasCurrent || m_column == GridModel::markColumn)
            actOnClickedCell();
    });
}

// Not on what lies under the mouse: the first click may have sorted or scrolled another record there.
void Grid::mouseDoubleClickEvent(QMouseEvent *)
{
    if (m_clickedRecord != 0 && m_clickedRecord == m_table.recordNumber())
        run(m_options.onChosen ? m_options.onChosen : [this] { actOnClickedCell(); });
}

void Grid::actOnClickedCell()
{
    m_column == GridModel::markColumn ? toggleMark() : startEdit();
}

void Grid::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->preeditString().isEmpty() || !event->commitString().isEmpty())
        startEdit();
    if (isEditing())
        m_editor->event(event);
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled) {
        const Form *form = Form::of(this);
        return form && form->isInputMethodOn() && isCellEditable()
               && m_model->columnAt(m_column).format.kind == Format::Kind::Text;
    }
    if (query == Qt::ImCursorRectangle)
        return visualRect(currentIndex()).translated(viewport()->pos());
    return isEditing() ? m_editor->inputMethodQuery(query) : QVariant();
}

// The clerk must hear that the key went nowhere, or the next ones would be typed on in the wrong belief.
void Grid::refuseReadOnly()
{
    QApplication::beep();
    showTip(this, texts::readOnlyCell, visualRect(currentIndex()).translated(viewport()->pos()));
}

bool Grid::isCellEditable() const
{
    return m_options.isEditable && m_column != GridModel::markColumn
           && !m_model->columnAt(m_column).isReadOnly && m_table.hasCurrent();
}

bool Grid::isEditing() const
{
    return !m_editor->isHidden();
}

void Grid::startEdit()
{
    if (!isCellEditable())
        return;
    scrollTo(currentIndex());
    if (isEditing())
        return;
    run([this] {
        const GridColumn &column = m_model->columnAt(m_column);
        m_editor->setFormat(column.format);
        try {
            m_editor->display(column.format.editable(column.format.read(m_table.current(), column.field)));
        } catch (const store::UnreadableValue &error) {
            m_editor->display(error.shownInPlace()); // selected, so that what is typed replaces it
        }
        m_editor->setGeometry(visualRect(currentIndex()));
        m_editor->show();
        QFocusEvent showCursor(QEvent::FocusIn, Qt::OtherFocusReason);
        m_editor->event(&showCursor);
        m_editor->selectAll();
    });
}

bool Grid::commit()
{
    if (!isEditing())
        return true;
    m_editor->finishComposing();
    // A lone blank is the key that marks a row, pressed in the wrong column. It wipes nothing out.
    if (m_editor->wasTypedInto() && m_editor->text() != u' ') {
        const auto value = m_editor->typedValue();
        if (!value)
            return false;
        if (const QString refusal = whyRefused(*value); !refusal.isEmpty()) {
            refuseTyping(m_editor, refusal);
            m_editor->selectAll();
            return false;
        }
        Format::write(m_table, m_model->columnAt(m_column).field, *value);
    }
    m_editor->hide();
    return true;
}

// What the row already holds it may keep: an old row may lack a date that a new one needs.
QString Grid::whyRefused(const Value &value) const
{
    const GridColumn &column = m_model->columnAt(m_column);
    try {
        if (value == column.format.read(m_table.current(), column.field))
            return {};
    } catch (const store::UnreadableValue &) {
        // It is being typed over.
    }
    if (const auto refusal = column.refusal ? column.refusal(value) : std::nullopt)
        return refusal->text;
    if (column.isUnique && isTakenElsewhere(value))
        return texts::taken(column.format.editable(value).trimmed());
    return {};
}

bool Grid::isTakenElsewhere(const Value &value) const
{
    const GridColumn &column = m_model->columnAt(m_column);
    if (column.format.editable(value).trimmed().isEmpty())
        return false;
    const int current = m_table.recordNumber();
    return m_table.count([&](const store::Record &record) {
        return record.recordNumber() != current && column.format.read(record, column.field) == value;
    }) > 0;
}

void Grid::leave()
{
    dropEdit();
}

// Text still being composed goes too; it would otherwise turn up in the next cell that is edited.
void Grid::dropEdit()
{
    m_editor->finishComposing();
    m_editor->hide();
}

} // namespace forms
