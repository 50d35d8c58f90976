#pragma once

#include "shopfloor/desk.h"

namespace shopfloor {

// How the order is paid, from its total down to what is still owed.
class SettlementPanel : public QWidget
{
    Q_OBJECT

public:
    // The page's two ways out of writing, to which the rules send the focus.
    SettlementPanel(const Desk &desk, QWidget *save, QWidget *cancel);

    QWidget *firstBox() const { return m_mark; }

    // The rules of the mark, for a save that may have come past its boxes. A refusal has been told.
    [[nodiscard]] bool checkMark();

private:
    QLayout *makePayMethod() const;
    void recompute() const;

    bool checkMarkIsKnown();
    bool checkMarkFitsAmount();

    void leaveMark();
    void enterPayDate();
    void leavePayDate();
    void leaveAddedTax() const;
    void leaveReceived();

    const Desk &m_desk;
    QWidget *m_save;
    QWidget *m_cancel;
    forms::Box *m_mark;
    forms::Box *m_payDate;
};

} // namespace shopfloor
