/*
 * Runs a purge in two steps: one button counts the rows of the chosen period, the other deletes
 * them. A Purge record supplies the captions and the two rule functions, so one dialog serves both
 * the journal and the archived orders. m_isCounted is the switch between the steps, and nothing
 * here sets it back, so counting another period takes a new dialog.
 */
#include "accounting/purge_dialog.h"

#include "accounting/texts.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "rules/history.h"

using namespace forms;

namespace accounting {
namespace {

// A single day, so that a purge that nobody has thought about takes next to nothing.
rules::Period defaultPeriod(QDate today)
{
    // 1461 is 4 × 365 + 1, so 2024-05-10 gives 2020-05-10, used as both first and last day.
    const QDate day = today.addDays(-1461);
    return {day, day};
}

} // namespace

const PurgeDialog::Purge PurgeDialog::journal{
    .name = "del_b",
    .title = "歷史流水帳--刪除",
    .banner = "> 歷史流水帳--刪除 <",
    .countCaption = "選擇要刪除的流水帳 共",
    .explanation = "說明: 這個功能是刪除並移除已超過保存年限的流水帳資料",
    .count = rules::countJournalEntries,
    .purge = rules::purgeJournal,
};

const PurgeDialog::Purge PurgeDialog::archivedOrders{
    .name = "del_a",
    .title = "歷史維修單--刪除",
    .banner = "> 已歸檔的維修單--刪除 <",
    .countCaption = "選擇要刪除的維修單 共",
    .explanation = "說明: 這個功能是刪除並移除已超過保存年限的維修單資料",
    .count = rules::countArchivedOrders,
    .purge = rules::purgeArchivedOrders,
};

PurgeDialog::PurgeDialog(QWidget *parent, tables::TableSet &tables, QDate today, const Purge &which)
    : Dialog(parent, {.name = which.name, .title = which.title})
    , m_tables(tables)
    , m_purge(which)
    , m_period(new PeriodBoxes({.hint = "(內定三年前) ", .initial = defaultPeriod(today)}))
    , m_count(readOnlyBox("txt_aa", Format::amount("99,999,999")))
    , m_close(closeButton("cmdntend"))
{
    // Both predicates read m_isCounted when they are evaluated, not when the dialog is built. One
    // negates the other, so the count and delete buttons are never enabled together.
    const Predicate counted = [this] { return m_isCounted; };
    const Predicate choosing = std::not_fn(counted);
    setContent(
        column({closing(banner(which.banner)),
                group(column({row({enabledWhen(m_period, choosing),
                                   new Button("cmdnt1", "開始統計", [this] { count(); }, {choosing})}),
                              row({which.countCaption, m_count, "筆", stretch()})},
                             8)),
                closing(note(which.explanation)),
                row({stretch(), new Button("cmd_del", "確定刪除,移除Pack", [this] { purge(); }, {counted}),
                     m_close})},
               8));
}

void PurgeDialog::count()
{
    // A count of 0 moves the dialog on as well: the period is locked and the delete button enabled
    // just as when rows were found.
    m_count->setValue(store::Decimal(m_purge.count(m_tables, m_period->period())));
    m_isCounted = true;
    // The purge asks no question, so one Enter too many must not reach it.
    sendFocus(m_close);
}

void PurgeDialog::purge()
{
    m_purge.purge(m_tables, m_period->period());
    tell(this, texts::purged);
    accept();
}

} // namespace accounting
