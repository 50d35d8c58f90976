#pragma once

#include "forms/control.h"

#include <QPushButton>

namespace forms {

// In a caption, "\<" marks the access letter; everything else shows as it stands.
QString toQtCaption(QString caption);

class Button : public QPushButton, public Control
{
    Q_OBJECT

public:
    enum class Role {
        Plain,
        Confirm, // leaving a box may enable it: pressing it while disabled leaves the box and tries again
        Cancel,  // the way out: acts even if the box holds nonsense or its leave rule refuses
        Escape   // a cancel button that Esc presses too
    };

    struct Options {
        Predicate enabled = always;
        QString tip;
        Role role = Role::Plain;
        Ime ime = Ime::Unchanged;
        bool isMenuEntry = false; // one of a column: the caption starts at the left, without blanks around it
        Action whyDisabled;       // says why, when a confirm button is pressed and stays disabled
    };

    Button(const QString &name, const QString &caption, Action action, Options options);
    Button(const QString &name, const QString &caption, Action action);

    void setCaption(const QString &caption);
    int accessKey() const { return m_accessKey; }
    Role role() const { return m_options.role; }
    bool cancels() const { return role() == Role::Cancel || role() == Role::Escape; }
    void act();
    void refuse(); // pressed while disabled

    void refresh() override;
    Ime inputMethod() const override { return m_options.ime; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void acted(); // still within the handler

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintAsMenuEntry();

    Action m_action;
    Options m_options;
    int m_accessKey = -1;
};

// A button that is shown and can never be pressed.
Button *idleButton(const QString &name, const QString &caption);

} // namespace forms
