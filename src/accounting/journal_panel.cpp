/*
 * Writes one new entry of the cash journal at a time, typed straight into the table's current
 * record. start() begins the record, leaving the note narrows which amount boxes are open, and
 * leaving an amount may release the save button. save() checks the entry as a whole before storing
 * it; saving and abandoning both finish in end(). The state between these steps is m_entry, which
 * the predicates of boxes and buttons consult, so it must be set and reset together with the
 * record.
 */
#include "accounting/journal_panel.h"

#include "accounting/journal_code.h"
#include "accounting/texts.h"
#include "forms/binder.h"
#include "forms/choice.h"
#include "forms/form.h"
#include "forms/layout.h"
#include "forms/texts.h"
#include "rules/journal.h"
#include "store/error.h"
#include "tables/journal.h"

using namespace forms;
using namespace tables;

namespace accounting {
namespace {

constexpr char balanceMask[] = "99,999,999";
constexpr int boxWidth = 12;

} // namespace

JournalPanel::JournalPanel(TableSet &tables, const rules::Clock &clock, const Predicate &mayStart)
    : m_tables(tables)
    , m_journal(tables.journal)
    , m_clock(clock)
    , m_start(new Button("cmdCA", "\\<A 新增流水帳", [this] { start(); }, {mayStart}))
    , m_save(new Button("cmdCB", "\\<S 存檔 ", [this] { save(); },
                        {.enabled = [this] { return m_entry && m_entry->maySave; },
                         .role = Button::Role::Confirm,
                         .whyDisabled =
                             [this] {
                                 // The button is also disabled when no entry is under way, and
                                 // then there is nothing to explain.
                                 if (isWriting())
                                     tell(this, texts::entryIncomplete);
                             }}))
    , m_abandon(new Button("cmdCC", "\\<X 放棄", [this] { abandon(); },
                           {.enabled = [this] { return isWriting(); }, .role = Button::Role::Cancel}))
{
    setLayout(row({group(" > 登 錄 流 水 帳 < ",
                         column({makeBoxes(), stretch(), row({m_start, stretch(), m_save, m_abandon})}))}));
}

QLayout *JournalPanel::makeBoxes()
{
    const Predicate writing = [this] { return isWriting(); };
    const Binder bind{m_journal, writing};
    const auto shownOnly = [&](const char *name, const store::Field &field) {
        return enabledWhen(bind.readOnly(name, field, {.width = boxWidth, .isTabStop = false}), writing);
    };
    const auto inYuan = [](Box *box) { return row({box, "元", stretch()}); };
    // One builder serves both amounts: the member pointer says which flag of the entry opens the
    // box, and the last parameter hands the box back for save() to focus.
    const auto amount = [&](const char *name, const store::Number &field, bool Entry::*isTaken, Box *&box) {
        box = bind.box(name, field,
                       {.format = Format::number("9,999,999"),
                        .ime = Ime::Off,
                        .width = boxWidth,
                        .refusal = journalAmountRefusal(m_tables, field),
                        .onLeave = [this, field] { amountLeft(field); }});
        // m_entry is tested first because the condition is also asked while no entry exists.
        return inYuan(enabledWhen(box, [this, isTaken] { return m_entry && (*m_entry).*isTaken; }));
    };

    m_date = bind.box("txtA_date", journal::date, {.width = boxWidth, .refusal = refusesBlankDate()});
    const auto pickCodeOnF2 = [this](Box &box, int key) {
        if (key == 2)
            pickCode(box);
    };
    // Unlike in the grid, the refusal is made for a row not yet stored, so money on the wrong side
    // gets no allowance.
    m_code =
        bind.box("txtPaid_no", journal::code,
                 {.format = Format::key(),
                  .ime = Ime::Off,
                  .width = 6,
                  .refusal =
                      [known = journalCodeRefusal(m_tables)](const Value &code) {
                          // A blank code may wait: the pick list, or the save, asks for it.
                          return std::get<QString>(code).trimmed().isEmpty() ? std::nullopt : known(code);
                      },
                  .onFunctionKey = pickCodeOnF2});
    m_note = bind.box("txtNote", journal::note,
                      {.ime = Ime::On, .hasEditMenu = true, .onLeave = [this] { noteLeft(); }});
    // Not bound to the record like the other boxes, since the balance is no field of the entry; it
    // changes through setValue().
    m_balance = new Box(
        "txtsum",
        {.format = Format::amount(balanceMask), .ime = Ime::Off, .width = boxWidth, .isTabStop = false});

    return fields({{"收支日期", enabledWhen(m_date, writing)},
                   {" F2 摘要代號 ",
                    row({enabledWhen(m_code, writing), shownOnly("txtPaiditem", journal::text), stretch()})},
                   {"備註", enabledWhen(m_note, writing)},
                   {"收入", amount("txtIncome", journal::income, &Entry::takesIncome, m_income)},
                   {"支出", amount("txtPaid", journal::expense, &Entry::takesExpense, m_expense)},
                   {"結餘", inYuan(m_balance)},
                   {"登入日期", shownOnly("txtDdate", journal::entered)}},
                  8);
}

void JournalPanel::focusStart()
{
    sendFocus(m_start);
}

void JournalPanel::concealWhen(const Predicate &condition)
{
    // Reaches the boxes that exist at the time of the call, at any depth, so call it after the
    // panel is built. Buttons are not affected.
    for (Box *box : findChildren<Box *>())
        box->concealWhen(condition);
}

void JournalPanel::start()
{
    // An entry that cannot be read is named once; the balance stays blank, and a new entry may still be made.
    std::optional<store::Decimal> balance;
    tellIfUnreadable(this, [&] { balance = rules::journalTotals(m_tables).balance(); });
    // m_entry is set after this call, so that a failure to begin the record does not leave the
    // panel believing that it is writing.
    rules::beginJournalEntry(m_tables, m_clock.today());
    m_entry = Entry();
    // Blank until the first entry; from then on a 0 shows.
    m_balance->setFormat(Format::number(balanceMask));
    m_balance->setValue(balance ? Value(*balance) : Value());
    // Sent once m_entry is set, so that listeners find the entry under way. The focus follows
    // last, after whatever they do in response.
    Q_EMIT entryStarted();
    sendFocus(m_date);
}

void JournalPanel::pickCode(Box &code)
{
    const Lookup codes{
        .table = m_tables.journalCodes,
        .order = journal_code::byCode,
        .columns = {{"代號", journal_code::code, {}, 12}, {"摘要", journal_code::text, {}, 12}},
        .value = journal_code::code};
    // After a successful pick the code table stands on the chosen row, from which the text is
    // taken. Without one the text stays as it was, and the focus moves on to the note either way.
    if (pick(code, codes))
        m_journal.copy(journal::text, codes.table.current());
    sendFocus(m_note);
}

void JournalPanel::noteLeft()
{
    const QString code = m_journal[journal::code];
    // A side once closed stays closed for the rest of the entry. A code that takes only income
    // closes the expense; changing it afterwards to one that takes only expense closes the income
    // too. Needs an entry under way.
    m_entry->takesIncome &= rules::takesIncome(code);
    m_entry->takesExpense &= rules::takesExpense(code);
}

void JournalPanel::amountLeft(const store::Number &amount)
{
    try {
        m_balance->setValue(rules::journalTotals(m_tables).balance());
    } catch (const store::UnreadableValue &) {
        m_balance->setValue(Value()); // as start() has said
    }
    const bool isComplete = !m_journal[journal::code].isEmpty() && !m_journal[amount].isZero();
    // Permission to save is not withdrawn again. After 500 of income it is granted; leaving the
    // expense at 0 then sends the focus to the abandon button, but saving stays possible. save()
    // therefore checks everything anew.
    m_entry->maySave |= isComplete;
    sendFocus(isComplete ? m_save : m_abandon);
}

void JournalPanel::save()
{
    // Faults send the focus to a box where they can be put right, and the entry stays open.
    switch (rules::entryFault(m_tables)) {
    case rules::EntryFault::NoDate:
        tell(this, texts::noDate);
        return refuseAndFocus(m_date);
    case rules::EntryFault::UnknownCode:
        tell(this, texts::unknownJournalCode(m_journal[journal::code]));
        return refuseAndFocus(m_code);
    case rules::EntryFault::AmountOnOtherSide:
        // The code was changed after the amount: the amount box of its side may be closed by now.
        tell(this, texts::amountOnOtherSide(m_journal[journal::code]));
        return refuseAndFocus(m_code);
    case rules::EntryFault::NoAmount: {
        tell(this, texts::noJournalAmount);
        const bool isExpense = !rules::takesIncome(m_journal[journal::code]);
        Box *amount = isExpense ? m_expense : m_income;
        // A closed box cannot take the focus, and noteLeft() may have closed this one; the code
        // box is the way out.
        return refuseAndFocus(amount->isEnabled() ? amount : m_code);
    }
    case rules::EntryFault::None:
        break;
    }
    const Action storeEntry = [this] { m_journal.store(); };
    // On failure the record and m_entry both stay, so the user can try again or abandon.
    if (!attempt(this, storeEntry, forms::texts::entryNotStored))
        return;
    tell(this, texts::entrySaved);
    end();
}

void JournalPanel::abandon()
{
    if (!ask(this, texts::abandonEntry))
        return returnFocus(this);
    // The record is dropped before end() lets a new entry be started.
    m_journal.revert();
    end();
}

void JournalPanel::end()
{
    // Reset before the focus moves, since the start button is held back while an entry is being
    // written.
    m_entry.reset();
    m_balance->setValue(store::Decimal());
    focusStart();
}

} // namespace accounting
