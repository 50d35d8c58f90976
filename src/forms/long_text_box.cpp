/*
 * Shows and edits one long text of a table's current record. refresh() brings the field into the
 * box unless there is typing still to be committed, commit() writes it back, and leave() cleans up
 * before the next record. The document's modified flag marks pending typing, and m_shownText
 * remembers what was last loaded or committed. Keys, input methods and pasting each pass their
 * text through admitted().
 */
#include "forms/long_text_box.h"

#include "forms/edit_menu.h"
#include "forms/form.h"
#include "forms/keys.h"
#include "forms/look.h"
#include "forms/message.h"
#include "store/big5.h"
#include "store/error.h"

#include <QMimeData>

namespace forms {

LongTextBox::LongTextBox(const QString &name, store::Table &table, const store::LongText &field,
                         Options options)
    : m_table(table)
    , m_field(field)
    , m_options(std::move(options))
{
    setObjectName(name);
    setAcceptDrops(false);
    setContextMenuPolicy(m_options.hasEditMenu ? Qt::DefaultContextMenu : Qt::PreventContextMenu);
}

void LongTextBox::refresh()
{
    const bool isWritable =
        m_options.writable && m_options.writable() && (m_options.write || m_table.hasCurrent());
    // True when the box is in the opposite state to the wanted one, so the flags are touched only
    // on a change.
    if (isReadOnly() == isWritable) {
        setReadOnly(!isWritable);
        // setReadOnly() resets the interaction flags, so selecting by keyboard has to be added
        // again afterwards.
        setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    }
    setBaseColour(this, isWritable ? Qt::white : colour::readOnlyBox);
    // Typing that is not yet committed must survive a refresh.
    if (document()->isModified())
        return;

    QString text;
    QString damage;
    try {
        text = m_table[m_field];
    } catch (const store::Error &error) {
        // The text stays empty, and the reason appears as the placeholder in the empty box.
        damage = error.message();
    }
    setPlaceholderText(damage);
    // setPlainText() would move the cursor to the start and drop the undo history, so it runs only
    // when the field's text differs from the last one shown.
    if (std::exchange(m_shownText, text) != text)
        setPlainText(text);
}

void LongTextBox::enter()
{
    if (!isReadOnly())
        moveCursor(QTextCursor::End);
}

bool LongTextBox::commit()
{
    // Must come before the check: text still being composed may be what modifies the document.
    m_composition.finish(this);
    if (!document()->isModified())
        return true;
    m_shownText = toPlainText();
    if (m_options.write)
        m_options.write(m_shownText);
    else
        m_table.set(m_field, m_shownText);
    // Cleared only after the write. If that throws, the box still counts as modified and refresh()
    // leaves the typing alone.
    document()->setModified(false);
    return true;
}

void LongTextBox::leave()
{
    // In that case refresh() skips setPlainText(), which would otherwise have cleared the history.
    document()->clearUndoRedoStacks(); // the next record may hold the same text
    document()->setModified(false);
}

bool LongTextBox::takesKey(const QKeyEvent &key) const
{
    // Up and Down move between lines even in a read-only box; Enter, and Tab where the options
    // allow it, are taken only while the box can be written.
    switch (key.key()) {
    case Qt::Key_Tab:
        return m_options.typesTabs && !isReadOnly();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !isReadOnly();
    default:
        return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    }
}

QVariant LongTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query != Qt::ImEnabled)
        return QPlainTextEdit::inputMethodQuery(query);
    const Form *form = Form::of(this);
    return form && form->isInputMethodOn() && !isReadOnly();
}

QSize LongTextBox::sizeHint() const
{
    return {widthOfPositions(this, 30), fontMetrics().height() * 3 + 12};
}

QSize LongTextBox::minimumSizeHint() const
{
    return {widthOfPositions(this, 12), fontMetrics().height() * 2 + 12};
}

void LongTextBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = isCharacter(*event) && !isReadOnly() ? admitted(event->text()) : event->text();
    // The text of a key event cannot be replaced, so a copy carries the admitted text. The base
    // class marks the copy as accepted or ignored, and that has to be handed back to the original.
    QKeyEvent key(event->type(), event->key(), event->modifiers(), text);
    QPlainTextEdit::keyPressEvent(&key);
    event->setAccepted(key.isAccepted());
}

void LongTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    m_composition.follow(*event);
    event->setCommitString(admitted(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void LongTextBox::insertFromMimeData(const QMimeData *source)
{
    // Takes the plain text alone, without any formatting. An empty result inserts nothing, so a
    // refused paste leaves the selection as it was.
    if (const QString text = admitted(source->text()); !text.isEmpty())
        insertPlainText(text);
}

void LongTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_options.hasEditMenu && Form::of(this)->current() == this)
        showEditMenu(this, event->globalPos(), [this] { textCursor().removeSelectedText(); });
}

QString LongTextBox::admitted(const QString &typed)
{
    // All or nothing: one character that cannot be stored refuses the whole text, which matters
    // for pasting.
    if (!checkStorable(this, typed))
        return {};
    return m_options.isUpperCase ? store::big5::upper(typed) : typed;
}

} // namespace forms
