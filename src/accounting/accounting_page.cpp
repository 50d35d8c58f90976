/*
 * Puts the accounting page together and keeps its parts in step. The shared predicate isFree holds
 * commands back while the lock is closed or an entry is being written. The panels do not know of
 * each other: the signals connected here carry control from the opened lock to the journal, and
 * from a started entry to the account.
 */
#include "accounting/accounting_page.h"

#include "accounting/account_panel.h"
#include "accounting/journal_panel.h"
#include "accounting/launchers.h"
#include "accounting/lock.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/look.h"

using namespace forms;

namespace accounting {

AccountingPage::AccountingPage(tables::TableSet &tables, const rules::Clock &clock)
    : Page("Page3")
    , m_lock(new Lock(tables))
{
    // Every command of the page hangs on this one condition.
    const Predicate isFree = [this] { return m_lock->isOpen() && !isWriting(); };
    // isFree reads m_journal, which is not set until this constructor returns, so the panel may
    // keep the predicate but must not call it while being built.
    m_journal = new JournalPanel(tables, clock, isFree);
    m_journal->concealWhen([this] { return !m_lock->isOpen(); });
    m_account = new AccountPanel(tables, clock, isFree);
    connect(m_lock, &Lock::opened, m_journal, &JournalPanel::focusStart);
    connect(m_journal, &JournalPanel::entryStarted, m_account, &AccountPanel::closeWithMemo);

    QLayout *launchers = makeLaunchers({.page = this,
                                        .tables = tables,
                                        .clock = clock,
                                        .editSettings = [this] { Q_EMIT settingsRequested(); }},
                                       isFree);
    setBackdrop(this, "bk_1.bmp");
    setContent(column({row({banner(">> 3 會  計  檔  <<"), stretch(), m_lock}), launchers,
                       grow(row({grow(m_journal, 2), grow(m_account, 3)}))}));
}

void AccountingPage::picked()
{
    m_account->closeCommands();
    m_lock->engage();
}

bool AccountingPage::isWriting() const
{
    return m_journal->isWriting();
}

} // namespace accounting
