#pragma once

#include "forms/box.h"
#include "tables/table_set.h"

namespace accounting {

// Asks for the accounting password, and hides once it has been given.
class Lock : public QWidget
{
    Q_OBJECT

public:
    explicit Lock(tables::TableSet &tables);

    bool isOpen() const { return m_isOpen; }
    // For handlers: locks, and takes the focus. What was typed and not tried stays in the box.
    void engage();

Q_SIGNALS:
    void opened();

private:
    void tryPassword();

    tables::TableSet &m_tables;
    forms::Box *m_password = nullptr;
    bool m_isOpen = false;
    bool m_mayTry = false;
};

} // namespace accounting
