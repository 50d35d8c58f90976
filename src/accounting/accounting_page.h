#pragma once

#include "forms/page.h"
#include "rules/clock.h"
#include "tables/table_set.h"

namespace accounting {

class AccountPanel;
class JournalPanel;
class Lock;

// The launchers, the journal entry and one customer's charge account, behind the accounting password.
class AccountingPage : public forms::Page
{
    Q_OBJECT

public:
    AccountingPage(tables::TableSet &tables, const rules::Clock &clock);

    void picked() override;
    bool isWriting() const override;

Q_SIGNALS:
    void settingsRequested();

private:
    Lock *m_lock;
    JournalPanel *m_journal;
    AccountPanel *m_account;
};

} // namespace accounting
