/*
 * Builds the strip with the date, a running clock, the title from the settings, the name of the
 * page on view and a notice while writing. The strip holds no state of its own: the page name and
 * the notice depend on conditions passed in the options.
 */
#include "shell/status_strip.h"

#include "forms/box.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "tables/settings.h"

#include <QTimer>

using namespace forms;
using namespace std::chrono_literals;

namespace shell {
namespace {

// Monday comes first because Qt counts weekdays from 1 for Monday to 7 for Sunday. Wednesday is 3
// and so takes index 2.
constexpr std::array weekdays{"星 期 一", "星 期 二", "星 期 三", "星 期 四",
                              "星 期 五", "星 期 六", "星 期 日"};

struct PageLabel {
    const char *name;
    const char *text;
};

// The welcome page has none.
constexpr std::array<PageLabel, 7> pageLabels{{{"lblA", " 現 場 檔"},
                                               {"lblB", " 車 籍 檔"},
                                               {"lblC", " 會 計 檔"},
                                               {"lblD", " 系 統 檔"},
                                               {"lblE", " 名 片 檔"},
                                               {"lblF", "汽車名錄"},
                                               {"lblg", "備 忘 錄"}}};

QLabel *runningClock(const rules::Clock &clock)
{
    QLabel *time = named("lbltime", label({}));
    const auto tick = [time, &clock] { time->setText("( " + clock.now().toString(u"HH:mm:ss") + " )"); };
    // Fills in a time before the size is fixed below, as an empty label would give too small a
    // size.
    tick();
    // Or every tick would lay the whole window out again.
    time->setFixedSize(time->sizeHint() + QSize(4, 0));

    // The label owns the timer, so the ticks end with it.
    auto *timer = named("Timer1", new QTimer(time));
    timer->callOnTimeout(time, tick);
    timer->start(1s);
    return time;
}

} // namespace

StatusStrip::StatusStrip(tables::TableSet &tables, const rules::Clock &clock, const Options &options)
{
    Items pageNames;
    for (const auto &[name, text] : pageLabels) {
        // The size before adding is the label's own tab index, 0 to 6, so the array must keep the
        // order of the tabs. Tab 7 matches none.
        const auto isOnView = [tab = options.tab, own = int(pageNames.size())] { return tab() == own; };
        pageNames.emplace_back(shownWhen(named(name, caption(text)), isOnView));
    }

    const QDate today = clock.today();
    setLayout(row({named("lbldate", label(store::dateText(today))),
                   named("lbldow", label(weekdays.at(size_t(today.dayOfWeek() - 1)))), runningClock(clock),
                   grow(new Box("txtye", tables.settings, tables::setting::title, {.isTabStop = false})),
                   overlay(pageNames),
                   shownWhen(named("Borlbl", alert(">> 資料寫入中 <<")), options.isWriting), options.buttons},
                  10));
    // There is no layout to adjust until setLayout() has run.
    layout()->setContentsMargins(10, 1, 6, 5);
}

} // namespace shell
