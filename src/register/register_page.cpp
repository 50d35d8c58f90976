/*
 * Builds the page that shows and edits one vehicle beside an index of the vehicles, on top of
 * RecordPage, to which it gives the texts, boxes, index and commands. A new record starts in
 * beginRecord, which asks for the plate; after that the page shows the plate read-only, and its
 * command for changing it opens a separate dialog. The commands that need a current vehicle check
 * for one with requireRecord() before they open anything.
 */
#include "register/register_page.h"

#include "forms/choice.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "register/history_viewer.h"
#include "register/plate_change_dialog.h"
#include "register/texts.h"
#include "register/vehicle_boxes.h"
#include "register/vehicle_grid.h"
#include "register/vehicle_search.h"
#include "tables/side_files.h"
#include "tables/vehicle.h"

using namespace forms;
using namespace tables;

namespace registry {
namespace {

// Shared by the boxes for plate, make, owner and company code, the four fields that the index
// shows and can be sorted by.
constexpr char keyTip[] = "索引或查詢欄位";

RecordPage::Texts pageTexts()
{
    // Members not named here keep their defaults. The names must follow the order in which Texts
    // declares them, or this does not compile.
    return {.saved = texts::saved,
            .abandon = texts::abandon,
            .moves = vehicleMoves(texts::atFirstVehicle, texts::atLastVehicle),
            .markedLabel = "*  這筆資料已刪除 * ",
            .markPrefix = "",
            .addTip = "新增一筆車籍資料",
            .saveTip = "將新增或修改的車籍資料存檔",
            .cancelTip = "取消這筆新增或修改的車籍資料"};
}

} // namespace

RegisterPage::RegisterPage(TableSet &tables, const rules::Clock &clock)
    : RecordPage("Page2", tables.vehicles, pageTexts())
    , m_tables(tables)
    , m_clock(clock)
{
    // The make functions run at once and makeVehicle reads m_tables, so the members must be set
    // before this. The boxes get the larger share of the width, 5 to 3.
    setContent(column({row({banner("   >> 2 車  籍 檔  <<   "), stretch(), markedLabel()}),
                       grow(row({grow(group(makeVehicle()), 5), grow(makeIndex(), 3)})), makeCommands()}));
}

// Returns false when appendWithKey does, and then leaves the table as that call left it.
bool RegisterPage::beginRecord()
{
    if (!appendWithKey("車籍檔- >新增- >請輸入車號", vehicle::plate, texts::plateExists))
        return false;
    // Set only after the append, when the new record is the current one; earlier, the date would
    // go to the vehicle shown before.
    table().set(vehicle::created, m_clock.today());
    return true;
}

QLayout *RegisterPage::makeVehicle()
{
    const Binder bind = binder();
    constexpr int width = 13; // of the short boxes, so that they line up
    // The short sets share one width so that the boxes line up; those named Line give no width and
    // offer an edit menu, for texts that run across the page.
    const Box::Options chinese{.ime = Ime::On, .width = width};
    const Box::Options chineseLine{.ime = Ime::On, .hasEditMenu = true};
    const Box::Options latin{.ime = Ime::Off, .width = width};
    const Box::Options latinLine{.ime = Ime::Off, .hasEditMenu = true};
    const Box::Options phone{.format = phoneFormat, .ime = Ime::Off, .width = width};
    // What F2 offers in the make box: the names in the cars table, in name order.
    const Lookup carNames{m_tables.cars, car::byName, {{" 車  名", car::name, {}, 70}}, car::name};

    Box *plate = bind.readOnly("txtNum", vehicle::plate, {.width = width, .tip = keyTip});
    // Disabled as well as read-only, so that it cannot take the focus.
    plate->setEnabled(false);
    Box *make = bind.box("txtMake", vehicle::make,
                         {.tip = keyTip, .hasEditMenu = true, .onFunctionKey = pickOnF2(carNames)});
    Box *owner = bind.box("txtName", vehicle::owner,
                          {.ime = Ime::On, .tip = keyTip, .hasEditMenu = true, .onLeave = [this] {
                               // The owner is typed with the input method on. The company code box
                               // that follows sets none of its own, so it is turned off on
                               // leaving.
                               Form::of(this)->switchInputMethod(Ime::Off);
                           }});
    Box *companyCode =
        bind.box("txtLees", vehicle::companyCode, {.format = companyCodeFormat, .tip = keyTip});
    // The make is the first box that can be typed in, since the plate above it is disabled.
    setFocusTargets(make, make);
    // Writing starts with the input method off: car names are mostly Latin.
    onRefresh(make, [this] {
        // Only while not writing: a refresh in the middle of typing would otherwise turn off the
        // input method that the clerk is using.
        if (!isWriting())
            Form::of(this)->switchInputMethod(Ime::Off);
    });

    // A full row is three pairs of caption and box, six cells; a span of 5 lets one box fill the
    // row after its caption.
    QLayout *boxes = fields(
        {{">車號<", plate, "舊車牌號",
          bind.readOnly("txtNum_r", vehicle::previousPlate, {.width = width, .isTabStop = false}), "建檔日期",
          grow(bind.readOnly("txtDate_d", vehicle::created, {.width = width, .isTabStop = false}))},
         {">F2 車名<", span(make, 5)},
         {">車主<", span(owner, 5)},
         {">同公司編號<",
          span(row({companyCode, note("(同一家公司有多輛車,簽帳單可整合一起)"), stretch()}), 5)},
         {{}, span(note("(可以輸入3個字元,中文或英文或數字)"), 5)},
         {"型式", bind.box("txtType", vehicle::model, {.width = width}), "年份",
          bind.box("txtYear", vehicle::year, latin), "Cc",
          bind.box("txtCc", vehicle::engineSize, {.format = engineSizeFormat, .width = width})},
         {"顏色", bind.box("txtColor", vehicle::colour, chinese), "交車業代",
          bind.box("txtSael", vehicle::salesAgent, chinese), "交車日期",
          bind.box("txtDate", vehicle::delivered, latin)},
         {"引擎號碼", span(row({bind.box("txtVin", vehicle::engineNumber, latinLine), "車身號碼",
                                bind.box("txtBody", vehicle::bodyNumber, latinLine)}),
                           5)},
         {"電話_1", bind.box("txtTel_1", vehicle::phone1, phone), "電話_2",
          bind.box("txtTel_2", vehicle::phone2, phone), "大哥大",
          bind.box("txtRadio", vehicle::mobile, {.format = mobileFormat, .width = width})},
         {"傳真", bind.box("txtFax", vehicle::fax, phone), "Bibi", bind.box("txtBibi", vehicle::pager, phone),
          "統一編號", bind.box("txtUnify", vehicle::taxNumber, latin)},
         {"公司名稱", span(bind.box("txtLtd", vehicle::company, chineseLine), 5)},
         {"地址", span(bind.box("txtAddr", vehicle::address, chineseLine), 5)},
         {"備註", span(bind.box("txtCarmemo", vehicle::remark, chineseLine), 5)}});

    // The hint gets the three index boxes that can be typed in; the plate, also named in its text,
    // is disabled.
    return column({indexHint(">F2車名< >車號< >車主< >同公司編號<是索引或查詢欄位務必輸入正確   ",
                             {make, owner, companyCode}),
                   boxes, caption("診修摘要"),
                   grow(bind.longText("Edit1", vehicle::diagnosis, {.ime = Ime::On, .hasEditMenu = true}))},
                  3);
}

QLayout *RegisterPage::makeIndex()
{
    Grid *list = indexList("Grid_page2", {{"車號", vehicle::plate},
                                          {"車主", vehicle::owner, {}, 10},
                                          {"同公司", vehicle::companyCode},
                                          {"車名", vehicle::make, {}, 12}});
    // The plate button is the one that also packs: as its tip warns, it removes the vehicles
    // marked as deleted. The other three are plain sort commands.
    return column({grow(group("車籍索引(不可更改,新增,刪除) ", column({list}))),
                   row({packCommand("cmd_m", "重整&用車號排", vehicle::byPlate, texts::packed,
                                    "執行此功能,將移除車籍資料庫已做刪除記號的資料"),
                        sortCommand("cmd_m1", "用車主排", vehicle::byOwner),
                        sortCommand("cmd_m2", "用同公司排", vehicle::byCompany),
                        sortCommand("cmd_m3", "用車名排", vehicle::byMake)})});
}

QLayout *RegisterPage::makeCommands()
{
    const auto changePlate = [this] {
        // Checked first because the dialog reads the current vehicle's plate while it is being
        // built.
        if (requireRecord())
            PlateChangeDialog(this, m_tables).exec();
    };
    const auto showHistory = [this] {
        // The plate picks the orders to show. The viewer is kept under this page, so a second call
        // finds the same one again.
        if (requireRecord())
            HistoryViewer::showFor(this, m_tables, table()[vehicle::plate], HistoryViewer::fromRegister);
    };
    // Find and browse are not about one current vehicle, so they run without requireRecord().
    return row({editButtons(), stretch(), moveButtons(), stretch(),
                command(
                    "cmdFindb", "查詢", [this] { searchVehicle(this, m_tables); }, "查詢車籍資料"),
                command("cmdBrow", "瀏覽", [this] { browseVehicles(this, m_tables); }),
                command("cmdNum", "更改車號", changePlate), command("cmd_K", "查維修記錄", showHistory)});
}

} // namespace registry
