#include "accounting/launchers.h"

#include "accounting/charge_lists.h"
#include "forms/button.h"
#include "forms/layout.h"

#include <array>

using namespace forms;

namespace accounting {
namespace {

struct Launcher {
    const char *name;
    const char *caption;
    void (*open)(const Desk &) = nullptr; // without one, the button is never enabled
};

void editSettings(const Desk &desk)
{
    desk.editSettings();
}

// Four to a group: archived orders, the journal, charge bills, and the rest.
constexpr size_t groupSize = 4;
constexpr std::array<Launcher, 16> launchers{{
    {"cmd_c5", "1已歸檔的維修單 瀏覽,刪除 "},
    {"cmd_c7", "2已歸檔的維修單 移除Pack  "},
    {"cmd_c6", "3單一車號的維修記錄 列印(無金額)         "},
    {"cmd_c13", "4單一車號的維修紀錄 列印(有金額)                          "},
    {"cmd_c1", "5 流水帳 查修"},
    {"cmd_c10", "6 流水帳 統計"},
    {"cmd_c8", "7 流水帳 刪除"},
    {"cmd_c16", " 8 流水帳 列印"},
    {"cmd_c3", "9全部欠帳單(瀏覽更改刪除重整)",
     [](const Desk &desk) { AllChargesList(desk.page, desk.tables).exec(); }},
    {"cmd_c11", "10 全部欠帳清單 列印           "},
    {"cmd_c14", "11 x x x x x x                                  "},
    {"cmd_c15", "12 x x x x x x                       "},
    {"cmd_c2", "13營業額--統計                         "},
    {"cmd_c4", "14更改密碼,公司名,營稅,列印抬頭&印表機", editSettings},
    {"cmd_c9", " 15更改現場檔F2<->F12功能鍵名稱       ", editSettings},
    {"cmd_c12", "16 已歸檔的維修單 特殊更改         "},
}};

Button *makeButton(const Launcher &launcher, const Desk &desk, const Predicate &enabled)
{
    Button *button = launcher.open ? new Button(launcher.name, launcher.caption,
                                                [desk, open = launcher.open] { open(desk); }, {enabled})
                                   : idleButton(launcher.name, launcher.caption);
    button->setStyleSheet("text-align: left; padding-left: 6px");
    return button;
}

} // namespace

QLayout *makeLaunchers(const Desk &desk, const Predicate &enabled)
{
    Items groups;
    Items buttons;
    for (const Launcher &launcher : launchers) {
        buttons.emplace_back(makeButton(launcher, desk, enabled));
        if (buttons.size() == groupSize)
            groups.emplace_back(group(column(std::exchange(buttons, {}), 4)));
    }
    return row(groups);
}

} // namespace accounting
