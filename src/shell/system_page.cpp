/*
 * Lays out the page of maintenance commands: a grid of buttons that open editors for lookup lists,
 * two read-only hint lines from the settings, and a button that rebuilds all tables. The
 * constructor assembles these from the three make functions, of which makeLaunchers() also records
 * the widget that picked() focuses. A rebuild raises a flag that the busy label watches, and the
 * page must be refreshed and painted before the work starts for the label to be seen.
 */
#include "shell/system_page.h"

#include "catalogues/editors.h"
#include "forms/binder.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/look.h"
#include "forms/texts.h"
#include "rules/upkeep.h"
#include "shell/texts.h"
#include "tables/lookup.h"
#include "tables/settings.h"

#include <QScopedValueRollback>

using namespace forms;
using namespace tables;

namespace shell {
namespace {

constexpr int launchersPerRow = 4;
constexpr int launcherHeight = 44;
constexpr int launcherSpacing = 12;

} // namespace

SystemPage::SystemPage(TableSet &tables)
    : Page("Page4")
    , m_tables(tables)
{
    setBackdrop(this, "bk_1.bmp");
    setContent(column({row({banner(">> 4 系  統  檔  <<"), stretch()}),
                       group("  F2- -F12功能鍵資料增加修改刪除  ", makeLaunchers()),
                       group(">> 現場檔寫記錄時的F2<->F12功能鍵名稱提示列可到會計檔更改 <<", makeHints()),
                       group(makeRebuild()), stretch()},
                      launcherSpacing));
}

void SystemPage::picked()
{
    sendFocus(m_firstLauncher);
}

QLayout *SystemPage::makeLaunchers()
{
    const auto launcher = [this](const QString &name, const QString &caption, const EditableList &list) {
        // The list is captured by value because the click comes long after the caller's temporary
        // is gone.
        auto *button = new Button(name, caption, [this, list] { editList(this, list); });
        button->setMinimumHeight(launcherHeight);
        return grow(button);
    };
    std::vector<Items> rows;
    for (int key = catalogue::firstKey; key <= catalogue::lastKey; ++key) {
        // The offset from the first key decides the row, so a new one opens at offsets 0, 4, 8 and
        // so on. Offset 0 also ensures that rows.back() exists on the first pass.
        if ((key - catalogue::firstKey) % launchersPerRow == 0)
            rows.emplace_back();
        rows.back().push_back(launcher(QString("cmd_wkf%1").arg(key),
                                       QString("現場檔 F%1 功能鍵增改刪").arg(key),
                                       catalogues::itemNames(m_tables, key)));
    }
    rows.push_back({launcher("Command13", "現場檔 F2 技工功能鍵", catalogues::mechanics(m_tables)),
                    launcher("cmd_aea", "現場檔 F2 上線功能鍵", catalogues::suppliers(m_tables)),
                    launcher("cmd_beb", "F2 碼表單位,品名單位,買單方式 ", catalogues::units(m_tables)),
                    launcher("cmd_item", "會計檔 F2 流水帳摘要", catalogues::journalCodes(m_tables))});
    // The top left button, which picked() focuses each time the page is chosen.
    m_firstLauncher = rows.front().front().widget;

    QGridLayout *grid = fields(rows);
    grid->setSpacing(launcherSpacing);
    return column({gap(4), grid, gap(4)});
}

QLayout *SystemPage::makeHints()
{
    const Binder bind{m_tables.settings};
    return column({bind.readOnly("txtye_1", setting::upperHint, {.isTabStop = false}),
                   bind.readOnly("txtye_2", setting::lowerHint, {.isTabStop = false}), gap(4)});
}

QLayout *SystemPage::makeRebuild()
{
    auto *button = new Button("cmdindex", "重整Pack全系統資料庫", [this] { rebuild(); },
                              {.tip = "執行此功能,將移除全系統資料庫,已做刪除記號的資料"});
    button->setMinimumSize(240, launcherHeight);
    // The label reads m_isRebuilding, so changing the flag shows nothing until the form is
    // refreshed.
    auto *busy =
        shownWhen(named("lbl_pack", alert(">> Pack & 資 料 庫 重 整 <<")), [this] { return m_isRebuilding; });
    return column({gap(4), row({button, busy, stretch()}, 2 * launcherSpacing), gap(4)}, 0);
}

void SystemPage::rebuild()
{
    if (!ask(this, texts::confirmRebuild))
        return;
    // The flag returns to its former value however the function is left, even by an exception. It
    // is still set while the closing messages below are called.
    const QScopedValueRollback busy(m_isRebuilding, true);
    // No events are handled while the work runs, so the busy label must be painted now.
    Form::of(this)->refresh();
    repaint();
    QStringList left;
    rules::rebuildAll(m_tables, &left);
    // rebuildAll() collects in this list what it has to report. The completion message follows
    // whether or not the list is empty.
    tellAny(this, forms::texts::debtsLeft, left);
    tell(this, texts::rebuilt);
}

} // namespace shell
