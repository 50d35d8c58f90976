/*
 * Builds the buttons of the accounting page from one table. Each row pairs a button with a plain
 * function taking the LaunchContext, and the templates below make such a function out of a
 * screen's constructor. makeLaunchers() walks the table in order and cuts it into groups, so the
 * position of a row decides where its button stands.
 */
#include "accounting/launchers.h"

#include "accounting/archive_grid.h"
#include "accounting/business_statistics_dialog.h"
#include "accounting/charge_lists.h"
#include "accounting/history_print_dialog.h"
#include "accounting/journal_grid.h"
#include "accounting/journal_statistics_dialog.h"
#include "accounting/period_print_dialog.h"
#include "accounting/purge_dialog.h"
#include "accounting/special_change_prompt.h"
#include "forms/button.h"
#include "forms/layout.h"

#include <array>

using namespace forms;

namespace accounting {
namespace {

struct Launcher {
    const char *name;
    const char *caption;
    void (*open)(const LaunchContext &) = nullptr; // without one, the button is never enabled
};

// The screen lives on the stack, so it is gone once exec() returns and the next click builds a
// fresh one.
template <typename Screen>
void openScreen(const LaunchContext &context)
{
    Screen(context.page, context.tables).exec();
}

// A screen whose default period goes by today's date. Twins are told which of the two they are.
template <typename Screen, const auto &...variant>
void openDated(const LaunchContext &context)
{
    Screen(context.page, context.tables, context.clock.today(), variant...).exec();
}

// Serves two rows of the table. It builds no screen itself but runs the action that came with the
// context.
void editSettings(const LaunchContext &context)
{
    context.editSettings();
}

// Four to a group: archived orders, the journal, charge bills, and the rest.
constexpr size_t groupSize = 4;
// Keep the number of rows a multiple of groupSize: a group is added only when full, so with 18
// rows the last two buttons would appear in no group. The stated size must match too, since
// missing rows would be filled with null names and captions.
constexpr std::array<Launcher, 16> launchers{{
    {"cmd_c5", "1已歸檔的維修單 瀏覽,刪除 ", openScreen<ArchiveGrid>},
    {"cmd_c7", "2已歸檔的維修單 移除Pack  ", openDated<PurgeDialog, PurgeDialog::archivedOrders>},
    {"cmd_c6", "3單一車號的維修記錄 列印(無金額)         ",
     openDated<HistoryPrintDialog, HistoryPrintDialog::withoutAmounts>},
    {"cmd_c13", "4單一車號的維修紀錄 列印(有金額)                          ",
     openDated<HistoryPrintDialog, HistoryPrintDialog::withAmounts>},
    {"cmd_c1", "5 流水帳 查修", openScreen<JournalGrid>},
    {"cmd_c10", "6 流水帳 統計", openDated<JournalStatisticsDialog>},
    {"cmd_c8", "7 流水帳 刪除", openDated<PurgeDialog, PurgeDialog::journal>},
    {"cmd_c16", " 8 流水帳 列印", openDated<PeriodPrintDialog, PeriodPrintDialog::journal>},
    {"cmd_c3", "9全部欠帳單(瀏覽更改刪除重整)", openScreen<AllChargesList>},
    {"cmd_c11", "10 全部欠帳清單 列印           ", openDated<PeriodPrintDialog, PeriodPrintDialog::charges>},
    {"cmd_c14", "11 x x x x x x                                  "},
    {"cmd_c15", "12 x x x x x x                       "},
    {"cmd_c2", "13營業額--統計                         ", openDated<BusinessStatisticsDialog>},
    {"cmd_c4", "14更改密碼,公司名,營稅,列印抬頭&印表機", editSettings},
    {"cmd_c9", " 15更改現場檔F2<->F12功能鍵名稱       ", editSettings},
    {"cmd_c12", "16 已歸檔的維修單 特殊更改         ", openScreen<SpecialChangePrompt>},
}};

Button *makeButton(const Launcher &launcher, const LaunchContext &context, const Predicate &enabled)
{
    // The closures copy the context and the predicate, as both parameters may be gone by the time
    // of a click. The copy still refers to the same tables and clock and points to the same page,
    // so these must outlive the button.
    const auto open = launcher.open;
    return new Button(launcher.name, launcher.caption, [=] { open(context); },
                      {.enabled = [=] { return open && enabled(); }, .isMenuEntry = true});
}

} // namespace

QLayout *makeLaunchers(const LaunchContext &context, const Predicate &enabled)
{
    Items groups;
    Items buttons;
    for (const Launcher &launcher : launchers) {
        buttons.emplace_back(makeButton(launcher, context, enabled));
        // Taking the four buttons leaves the list empty, which starts the next group: rows 1 to 4
        // form the first, rows 5 to 8 the second.
        if (buttons.size() == groupSize)
            groups.emplace_back(group(column(std::exchange(buttons, {}), 4)));
    }
    return row(groups);
}

} // namespace accounting
