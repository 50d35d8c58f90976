#pragma once

#include "forms/control.h"
#include "forms/masked_edit.h"
#include "forms/message.h"

namespace forms {

// A one-line box. It shows a field of a table's current record, a figure, or a value of its own.
//
// What is typed reaches the field, as a pending change, when the box is left. A read-only box can be
// entered too, and runs its rules. Without a current record a bound box is empty and read-only.
class Box : public MaskedEdit, public Control
{
    Q_OBJECT

public:
    struct Options {
        Format format;
        Predicate writable; // read-only without one
        Ime ime = Ime::Unchanged;
        int width = 0; // in positions; by default the format's. From 24 on, the box takes what room there is.
        QString tip;
        std::optional<QColor> tint; // instead of white when writable and grey when not
        bool hasEditMenu = false;
        bool isTabStop = true;
        Action onEnter;
        // Told when a box that can be written is left, and checked again at a save (see checkRefusals). It
        // keeps the focus in the box; onLeave then does not run.
        Refusal refusal;
        bool tellsRefusalAsTip = false; // with a beep and a tip beside the box, not in a message box
        Action onRefused; // after the refusal is told: to put back what was there, or send the focus on
        Action onLeave;
        std::function<void(Box &, int key)> onFunctionKey; // F2 to F12 pressed alone, as 2 to 12
    };

    Box(const QString &name, Options options);
    Box(const QString &name, store::Table &table, const store::Field &field, Options options);

    // As last committed. A text comes as typed in a box of its own, without trailing blanks from a field.
    Value value() const;
    QString textValue() const { return std::get<QString>(value()); }
    QDate dateValue() const { return std::get<QDate>(value()); }
    bool isBlank() const { return format().editable(value()).trimmed().isEmpty(); }
    void setValue(const Value &value);
    // For a leave rule that refuses what was typed: the box holds again what it held when it was entered.
    void putBack();
    // Tells what the refusal says of the value, if the box can be written, and keeps the focus here.
    [[nodiscard]] bool checkRefusal();

    // While the condition holds, the box shows nothing.
    void concealWhen(Predicate condition) { m_isConcealed = std::move(condition); }

    void refresh() override;
    void enter() override;
    bool commit() override;
    void leave() override;
    bool isTabStop() const override { return m_options.isTabStop; }
    Ime inputMethod() const override { return m_options.ime; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool isRoomy() const;
    void showValue();

    Options m_options;
    store::Table *m_table = nullptr;
    store::Field m_field;
    Value m_ownValue;
    std::optional<Value> m_entered; // nothing if it could not be read
    Predicate m_isConcealed;
    bool m_isEntered = false;
};

// For a save, which refuses again what a box refused when it was left, and what has changed since it was:
// checks every box within `screen` as leaving it would, in the order that Tab visits them. False after the
// first refusal.
[[nodiscard]] bool checkRefusals(QWidget *screen);

// A read-only box that Tab passes over, for a count or a sum: set by the screen, or asked for at every
// refresh (so keep that cheap).
Box *readOnlyBox(const QString &name, const Format &format, std::function<Value()> value = {}, int width = 0);
// One that shows a value that stays as it is while the screen is open.
Box *readOnlyBox(const QString &name, const Format &format, const Value &value, int width = 0);

} // namespace forms
