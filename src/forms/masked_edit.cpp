#include "forms/masked_edit.h"

#include "forms/form.h"
#include "forms/keys.h"
#include "forms/message.h"
#include "store/big5.h"

#include <QScopedValueRollback>
#include <QValidator>

namespace forms {

// Every way of changing the text (keys, input method, paste, undo) passes through a validator.
class MaskedEdit::Validator : public QValidator
{
public:
    explicit Validator(MaskedEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &text, int &cursor) const override
    {
        return m_edit->check(text, cursor) ? Acceptable : Invalid;
    }

private:
    MaskedEdit *m_edit;
};

MaskedEdit::MaskedEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new Validator(this));
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_wasTypedInto = true;
        ++m_edits;
    });
}

void MaskedEdit::setFormat(const Format &format)
{
    m_format = format;
    setAlignment(format.isNumeric() ? Qt::AlignRight : Qt::AlignLeft);
    setEchoMode(format.isSecret ? Password : Normal);
}

void MaskedEdit::display(const QString &text)
{
    const bool isSame = text == this->text();
    if (!std::exchange(m_wasTypedInto, false) && isSame)
        return;
    const int cursor = isSame ? cursorPosition() : 0;
    m_checkedText = text;
    setText(text); // also ends the undo history, which must not reach into the next record
    setCursorPosition(cursor);
}

void MaskedEdit::finishComposing()
{
    const QScopedValueRollback finishing(m_isFinishing, true);
    m_composition.finish(this);
}

std::optional<Value> MaskedEdit::typedValue()
{
    auto value = m_format.parse(text());
    if (!value) {
        refuseTyping(this, m_format.rule());
        selectAll();
    }
    return value;
}

QVariant MaskedEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query != Qt::ImEnabled)
        return QLineEdit::inputMethodQuery(query);
    // Phonetic input methods take the digit keys for themselves, so boxes of digits never have one.
    const Form *form = Form::of(this);
    return form && form->isInputMethodOn() && !isReadOnly() && m_format.kind == Format::Kind::Text
           && !m_format.isSecret;
}

void MaskedEdit::keyPressEvent(QKeyEvent *event)
{
    const bool isErasing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool isDeleting = isErasing || event == QKeySequence::Cut;
    const QString character = event->text();
    const int editsBefore = m_edits;
    {
        const QScopedValueRollback deleting(m_isDeleting, isDeleting);
        if (!isReadOnly() && (isCharacter(*event) || isErasing || event == QKeySequence::Paste))
            selectWhatIsOvertyped(character);
        // Raised here rather than in check(), which would cost the undo history.
        QKeyEvent key(event->type(), event->key(), event->modifiers(),
                      m_format.isUpperCase ? store::big5::upper(character) : character);
        QLineEdit::keyPressEvent(&key);
        event->setAccepted(key.isAccepted());
    }
    if (isCharacter(*event))
        reportIfFull(editsBefore);
}

void MaskedEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const int editsBefore = m_edits;
    m_composition.follow(*event);
    QLineEdit::inputMethodEvent(event);
    if (!m_composition.isActive() && !m_isFinishing)
        reportIfFull(editsBefore);
}

// On X11 the middle button pastes, and it is the wheel too.
void MaskedEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

bool MaskedEdit::check(QString &text, int &cursor)
{
    if (text == m_checkedText)
        return true;
    if (!checkStorable(this, text))
        return false;
    const auto accepted = m_format.accept(m_checkedText, {text, cursor}, m_isDeleting);
    if (!accepted || accepted->isCut)
        refuseTyping(this, m_format.rule());
    if (!accepted)
        return false;
    m_checkedText = text = accepted->text;
    cursor = accepted->cursor;
    return true;
}

void MaskedEdit::selectWhatIsOvertyped(const QString &character)
{
    // The 0 that an empty box shows is no digit of the number to come; erasing any of it erases it all.
    if (m_format.isNumeric() && !m_wasTypedInto && m_format.parse(text()) == m_format.emptyValue())
        return selectAll();
    const bool isWholeDate =
        m_format.kind == Format::Kind::Date && text().size() >= qsizetype(sizeof "yyyy.mm.dd" - 1);
    if (isWholeDate && !hasSelectedText() && !character.isEmpty() && character.front().isDigit()) {
        const int cursor = cursorPosition();
        setSelection(text().mid(cursor, 1) == u'.' ? cursor + 1 : cursor, 1);
    }
}

void MaskedEdit::reportIfFull(int editsBefore)
{
    if (m_edits != editsBefore && cursorPosition() == text().size() && m_format.isFull(text()))
        Q_EMIT typedFull();
}

} // namespace forms
