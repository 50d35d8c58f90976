#include "forms/masked_edit.h"

#include "forms/form.h"
#include "forms/keys.h"
#include "forms/texts.h"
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
    m_wasTypedInto = false;
    if (text == this->text())
        return;
    m_checkedText = text;
    setText(text);
    setCursorPosition(0);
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
        refuseTyping(this, texts::impossibleDate);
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
    const bool isDeleting =
        event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event == QKeySequence::Cut;
    const QString character = event->text();
    const int editsBefore = m_edits;
    {
        const QScopedValueRollback deleting(m_isDeleting, isDeleting);
        if (m_format.kind == Format::Kind::Date && isCharacter(*event) && character.front().isDigit())
            selectDateDigitToOvertype();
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

bool MaskedEdit::check(QString &text, int &cursor)
{
    if (text == m_checkedText)
        return true;
    // A stored text that does not decode can still be deleted.
    if (!m_isDeleting && !checkStorable(this, text))
        return false;
    const auto accepted = m_format.accept({text, cursor}, m_isDeleting);
    const bool isCut = accepted && m_format.kind == Format::Kind::Text && accepted->text.size() < text.size();
    if (!accepted || isCut)
        refuseTyping(this);
    if (!accepted)
        return false;
    m_checkedText = text = accepted->text;
    cursor = accepted->cursor;
    return true;
}

void MaskedEdit::selectDateDigitToOvertype()
{
    if (isReadOnly() || hasSelectedText() || text().size() < qsizetype(sizeof "yyyy.mm.dd" - 1))
        return;
    const int cursor = cursorPosition();
    setSelection(text().mid(cursor, 1) == u'.' ? cursor + 1 : cursor, 1);
}

void MaskedEdit::reportIfFull(int editsBefore)
{
    if (m_edits != editsBefore && cursorPosition() == text().size() && m_format.isFull(text()))
        Q_EMIT typedFull();
}

} // namespace forms
