#pragma once

#include "forms/control.h"
#include "rules/account.h"
#include "rules/clock.h"

#include <QWidget>

namespace accounting {

// The charge account of the register's current vehicle: its list, its print and payments into it.
class AccountPanel : public QWidget
{
    Q_OBJECT

public:
    AccountPanel(tables::TableSet &tables, const rules::Clock &clock, const forms::Predicate &mayOpen);

    // Until the clerk opens the panel again.
    void closeCommands() { m_isOpen = false; }
    void closeWithMemo() { m_isOpen = m_isMemoOpen = false; }

private:
    QLayout *makeVehicle();
    QLayout *makeCommands(const forms::Predicate &mayOpen);

    rules::Account account() const { return rules::Account::of(m_tables.vehicles.current()); }
    void print();

    tables::TableSet &m_tables;
    const rules::Clock &m_clock;
    bool m_isOpen = false;
    bool m_isMemoOpen = false;
};

} // namespace accounting
