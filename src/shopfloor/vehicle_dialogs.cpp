/*
 * Shows the register record of one vehicle in two dialogs, one for writing the diagnosis memo and
 * one for reading the details. The base class narrows the table to the plate before a derived
 * constructor binds boxes to it, so the boxes work on that vehicle's record. The memo is stored on
 * the way out, when DiagnosisDialog closes.
 */
#include "shopfloor/vehicle_dialogs.h"

#include "forms/labels.h"
#include "register/vehicle_boxes.h"
#include "rules/account.h"
#include "tables/vehicle.h"

using namespace forms;
using namespace tables;

namespace shopfloor {

// The selection is a member, so it is held until the dialog is destroyed, and it works on the
// caller's table, not on a copy.
VehicleDialog::VehicleDialog(QWidget *parent, const Options &options, store::Table &vehicles,
                             const QString &plate)
    : Dialog(parent, options)
    , m_vehicles(vehicles)
    , m_selection(vehicles, rules::hasPlate(plate))
{
    vehicles.setOrder(vehicle::byPlate);
}

DiagnosisDialog::DiagnosisDialog(QWidget *parent, store::Table &vehicles, const QString &plate)
    : VehicleDialog(parent, {.name = "inp_moo", .title = "現場檔- ->寫入診修摘要", .size = {720, 500}},
                    vehicles, plate)
{
    // With always, the memo can be written in at any time; the boxes about the vehicle are
    // therefore made with readOnly one by one.
    const Binder bind{vehicles, always};
    m_memo = bind.longText("edt_moo", vehicle::diagnosis, {.hasEditMenu = true});
    setContent(column({
        closing(named("Label1", banner(">    寫入診修摘要,關閉後自動存檔於[車籍檔]資料庫   <"))),
        group(fields({{"車號", bind.readOnly("txtNum", vehicle::plate, {.width = 11}), "車名",
                       grow(bind.readOnly("txtMake", vehicle::make, {.hasEditMenu = true}))},
                      {"同公司編號", bind.readOnly("txtLees", vehicle::companyCode, {.width = 4}), "車主",
                       bind.readOnly("txtName", vehicle::owner)}})),
        grow(group("寫入診修摘要", column({m_memo}))),
        row({note("*請直接寫入文字,它會自動存檔*"), stretch(), closeButton("cmdCan", "\\<X 關閉 &存檔")}),
    }));
}

void DiagnosisDialog::activated()
{
    sendFocus(m_memo);
}

// Qt leads accept, reject and the window's close button through done, so the memo is dealt with
// however the dialog is left. When storeOrAbandon gives false, the base call is skipped and the
// dialog stays open.
void DiagnosisDialog::done(int result)
{
    if (storeOrAbandon(this, vehicles()))
        Dialog::done(result);
}

VehicleDetails::VehicleDetails(QWidget *parent, store::Table &vehicles, const QString &plate)
    : VehicleDialog(parent, {.name = "inp_nuu", .title = "現場檔- ->詳細車籍", .size = {720, 580}}, vehicles,
                    plate)
{
    const Binder bind{vehicles};
    const auto box = [&bind](const char *name, const store::Field &field, const Format &format = {}) {
        return wide(bind.box(name, field, {.format = format, .width = 15}));
    };
    // Fills a row after its label: the full rows have six cells, three labels each with a box, so
    // one label leaves 5 to span.
    const auto line = [&bind](const char *name, const store::Field &field) {
        return span(bind.box(name, field), 5);
    };
    using registry::phoneFormat;
    // The company row adds up to the same six cells: label 1, box 3, label 1, box 1.
    setContent(column({
        closing(named("Label1", banner(">    詳細車籍    <"))),
        group(fields(
            {{"車號", box("txtNum", vehicle::plate), "舊車牌號", box("txtNum_r", vehicle::previousPlate),
              "同公司編號", box("txtLees", vehicle::companyCode)},
             {"車名", line("txtMake", vehicle::make)},
             {"車主", line("txtName", vehicle::owner)},
             {"型式", box("txtType", vehicle::model), "年份", box("txtYear", vehicle::year), "Cc",
              box("txtCc", vehicle::engineSize, registry::engineSizeFormat)},
             {"顏色", box("txtColor", vehicle::colour), "交車業代", box("txtSael", vehicle::salesAgent),
              "交車日期", box("txtDate", vehicle::delivered)},
             {"電話_1", box("txtTel_1", vehicle::phone1, phoneFormat), "電話_2",
              box("txtTel_2", vehicle::phone2, phoneFormat), "大哥大",
              box("txtRadio", vehicle::mobile, registry::mobileFormat)},
             {"傳真", box("txtFax", vehicle::fax, phoneFormat), "Bibi",
              box("txtBibi", vehicle::pager, phoneFormat), "建檔日期", box("txtDate_d", vehicle::created)},
             {"引擎號碼", line("txtVin", vehicle::engineNumber)},
             {"車身號碼", line("txtBody", vehicle::bodyNumber)},
             {"公司名稱", span(bind.box("txtLtd", vehicle::company), 3), "統一編號",
              box("txtUnify", vehicle::taxNumber)},
             {"地址", line("txtAddr", vehicle::address)},
             {"備註", line("txtCarmemo", vehicle::remark)}})),
        grow(group("診修摘要", column({bind.longText("Edit1", vehicle::diagnosis)}))),
        row({stretch(), closeButton("cmdCan")}),
    }));
}

} // namespace shopfloor
