/*
 * Lays out the box of the stored print mode and, on one spot beside it, three hints, each of which
 * compares that mode with its own.
 */
#include "billwidgets/print_mode.h"

#include "forms/box.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "tables/settings.h"

using namespace forms;
using namespace tables;

namespace billwidgets {

QLayout *printMode(store::Table &settings)
{
    // Each hint keeps its own isShown. A change from 1 to 2 swaps the first hint for the second,
    // and a change from 2 to blank leaves the second standing. Until a known mode has been read,
    // none shows.
    const auto hint = [&settings](const char *name, const char *mode, const char *text) {
        return shownWhen(named(name, note(text)), [&settings, mode, isShown = false]() mutable {
            // A mode that has no words leaves the last ones standing.
            if (const QString now = settings[setting::printMode]; now == "1" || now == "2" || now == "3")
                isShown = now == mode;
            return isShown;
        });
    };
    return row({note("列印模式:"),
                new Box("txtxprint", settings, setting::printMode,
                        {.tip = "列印方式請到會記檔更改", .isTabStop = false}),
                overlay({hint("lblpa4", "1", "雷射机列印A4(內定)"), hint("lblpa2", "2", "雷射省碳墨列印A4"),
                         hint("lblprint", "3", "三聯單點陣机列印")})},
               3);
}

} // namespace billwidgets
