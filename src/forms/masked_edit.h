#pragma once

#include "forms/composition.h"
#include "forms/format.h"

#include <QLineEdit>

namespace forms {

// A line of text that takes only what its format allows and Big5 can hold. Boxes and grid cells are typed
// into through it.
class MaskedEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MaskedEdit(QWidget *parent = nullptr);

    const Format &format() const { return m_format; }
    void setFormat(const Format &format);

    // Replaces the text, past the format's checks, and counts as not typed. It cannot be undone.
    void display(const QString &text);
    bool wasTypedInto() const { return m_wasTypedInto; }

    // Does not report the text as typed full: whoever calls this is already moving on.
    void finishComposing();

    // Nothing, after a beep and a tip, if the text is no value.
    std::optional<Value> typedValue();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    void typedFull();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    class Validator;

    bool check(QString &text, int &cursor);
    void selectWhatIsOvertyped(const QString &character);
    void reportIfFull(int editsBefore);

    Format m_format;
    QString m_checkedText;
    Composition m_composition;
    int m_edits = 0;
    bool m_wasTypedInto = false;
    bool m_isDeleting = false;
    bool m_isFinishing = false;
};

} // namespace forms
