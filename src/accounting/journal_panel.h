#pragma once

#include "forms/box.h"
#include "forms/button.h"
#include "forms/grid_model.h"
#include "rules/clock.h"
#include "tables/table_set.h"

#include <optional>

namespace accounting {

// Adds one entry at a time to the cash journal. The entry is the journal's pending row until it is saved.
class JournalPanel : public QWidget
{
    Q_OBJECT

public:
    JournalPanel(tables::TableSet &tables, const rules::Clock &clock, const forms::Predicate &mayStart);

    bool isWriting() const { return m_entry.has_value(); }
    void focusStart();
    void concealWhen(const forms::Predicate &condition);

Q_SIGNALS:
    void entryStarted();

private:
    // Each of these, once changed, stays so until the entry ends.
    struct Entry {
        bool takesIncome = true;
        bool takesExpense = true;
        bool maySave = false;
    };

    QLayout *makeBoxes();

    void start();
    void pickCode(forms::Box &code);
    void noteLeft();
    void amountLeft(const store::Number &amount);
    void save();
    void abandon();
    void end();

    tables::TableSet &m_tables;
    store::Table &m_journal;
    const rules::Clock &m_clock;
    std::optional<Entry> m_entry;
    forms::Box *m_date = nullptr;
    forms::Box *m_code = nullptr;
    forms::Box *m_note = nullptr;
    forms::Box *m_income = nullptr;
    forms::Box *m_expense = nullptr;
    forms::Box *m_balance = nullptr;
    forms::Button *m_start;
    forms::Button *m_save;
    forms::Button *m_abandon;
};

} // namespace accounting
