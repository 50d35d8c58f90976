/*
 * Builds the parts of the order page that show or take plain fields: the vehicle header, the tax
 * figures and the hint line. Each function returns a finished widget or layout whose boxes are
 * bound to the open orders or to the settings. What can be written or seen is decided by
 * conditions that look at the desk whenever they are evaluated, so nothing here has to be called
 * when the mode or sheet changes. The desk must outlive the panels.
 */
#include "shopfloor/order_panels.h"

#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "shopfloor/lookups.h"
#include "tables/order.h"
#include "tables/settings.h"

using namespace forms;
using namespace tables;

namespace shopfloor {
namespace {

// Both figures are fields of the open order and are shown through result boxes, which are not
// typed in and are passed over by Tab.
QLayout *previousAccount(const Desk &desk)
{
    return row({named("Label71", caption(">   前  帳   <")), gap(4), "前帳筆數",
                desk.result("txtTot", open_order::previousBills, Format::number("999")), "筆", gap(8),
                "前帳欠款", desk.result("txtTsm", open_order::previousDebt, Format::amount("999,999,999"))},
               3);
}

} // namespace

QWidget *headerPanel(const Desk &desk)
{
    const Binder bind = desk.binder(Mode::ItemEntry);
    // Two conditions meet here: the binder allows writing during item entry, and headerIsOpen()
    // disables the box while the second sheet is on view. The options come by value, so switching
    // the input method off alters only this box's copy.
    const auto entry = [&](const char *name, const store::Field &field, Box::Options options) {
        options.ime = Ime::Off;
        return enabledWhen(bind.box(name, field, options), desk.headerIsOpen());
    };
    // Both mechanic boxes are two wide and share one F2 list, which enters a code rather than a
    // name.
    const auto mechanic = [&](const char *name, const store::Text &field, const char *tip) {
        return entry(name, field, {.width = 2, .tip = tip, .onFunctionKey = pickMechanic(desk.tables)});
    };

    Box *plate = bind.readOnly("txtNum", order::plate, {.width = 11});
    // The font is copied, changed and set again, since a widget's font cannot be altered in place.
    QFont bold = plate->font();
    bold.setBold(true);
    plate->setFont(bold);

    return group(fields(
        {{"車號", grow(row({plate, gap(4), "車名", grow(bind.readOnly("txtMake", order::make)), gap(4),
                            "型式", bind.readOnly("txtType", open_order::model), gap(4), "年份",
                            bind.readOnly("txtYear", open_order::year), gap(4), "cc",
                            bind.readOnly("txtCc", order::engineSize)}))},
         {"車主",
          row({grow(bind.readOnly("Text13", order::owner)), gap(4), "同公司編號",
               bind.readOnly("txtLees", order::companyCode, {.width = 4}), gap(12), previousAccount(desk)})},
         {"日期",
          row({entry("txtDatee", order::checkedIn, {.width = 11, .tip = "進場日期"}), gap(4), "碼表里程",
               entry("txtKm", order::odometer, {.format = Format::number("99,999,999"), .tip = "里程"}),
               " F2里程單位",
               entry("txtkm_h", order::odometerUnit,
                     {.tip = "里程的單位", .onFunctionKey = pickUnit(desk.tables)}),
               " F2 技師代號", mechanic("txtWorke", order::mechanic1, "負責修理此車的技師"),
               mechanic("txtWorke2", order::mechanic2, "負責修理此車的技師 "), stretch()})}},
        1));
}

QWidget *taxPanel(const Desk &desk)
{
    using open_order::taxAdded;
    using open_order::taxIncluded;
    // Only the amounts before tax use the format that also shows a zero. For tax and after-tax
    // figures a zero is left blank, so an unused column does not fill with zeros.
    const Format evenZero = Format::number("9,999,999");
    const Format unlessZero = Format::amount("9,999,999");
    const auto box = [&desk](const char *name, const store::Number &field, const Format &format) {
        return wide(desk.result(name, field, format, 7));
    };
    // One label serves two columns, so its words are placed by the blanks between them and the
    // letter spacing. A change to the text, the font or the column widths needs a new look at this
    // spacing.
    QLabel *heading = named("Label70", note("外加        內含"));
    heading->setAlignment(Qt::AlignCenter);
    QFont spread = heading->font();
    spread.setLetterSpacing(QFont::AbsoluteSpacing, 3); // sets each word over its column
    heading->setFont(spread);
    // The rate belongs to the settings, not to the order, so it is the same whichever order is
    // current. It can only be looked at here; the tip says where to change it.
    auto *rate =
        new Box("txtn005", desk.tables.settings, setting::taxRate,
                {.format = Format::number("9.9999"), .tip = "營業稅%請到會記檔更改", .isTabStop = false});
    // The left column treats the tax as added to the price, the right one as contained in it. Each
    // row must keep that order to match the heading.
    return group(fields({{named("Label72", label("營稅")), rate},
                         {{}, span(heading, 2)},
                         {named("lblNt", label("稅前")), box("txtNtx_3", taxAdded.beforeTax, evenZero),
                          box("txtNtx_3kk", taxIncluded.beforeTax, evenZero)},
                         {named("lblNtra", label("應稅")), box("txtNtra", taxAdded.tax, unlessZero),
                          box("txtNtrakk", taxIncluded.tax, unlessZero)},
                         {named("lblNtr", label("稅后")), box("txtNtr", taxAdded.afterTax, unlessZero),
                          box("txtNtrkk", taxIncluded.afterTax, unlessZero)}},
                        1));
}

// The two key hints and the legend of the marks share one place. Item entry shows the hints,
// settlement shows the legend, and browsing leaves the place empty.
QLayout *hintLines(const Desk &desk)
{
    const auto keys = [&desk](const char *name, const store::Text &field) {
        return shownWhen(
            new Box(name, desk.tables.settings, field,
                    {.tip = "F2--F12功能鍵提示列(可在會計檔更改)", .tint = colour::hint, .isTabStop = false}),
            desk.in(Mode::ItemEntry));
    };
    // The legend explains the signs that SettlementPanel accepts as marks, so the two must be
    // changed together.
    QLabel *marks = named("lblx", caption("  - 減號表示簽帳或溢付, + 加號是付完, 空白是未結帳"));
    marks->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return overlay({column({keys("txtye_1", setting::upperHint), keys("txtye_2", setting::lowerHint)}, 0),
                    shownWhen(marks, desk.in(Mode::Settlement))});
}

} // namespace shopfloor
