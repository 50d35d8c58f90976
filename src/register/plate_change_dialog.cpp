/*
 * Asks for a new plate and has rules::changePlate carry out the change. The old plate is copied
 * once, when the dialog is built, and both the display and the change use that copy, so the right
 * vehicle must be current by then. A refusal that concerns the new plate keeps the dialog open;
 * the other outcomes show their message and close it.
 */
#include "register/plate_change_dialog.h"

#include "forms/labels.h"
#include "forms/layout.h"
#include "register/texts.h"
#include "register/vehicle_boxes.h"
#include "rules/plate_change.h"
#include "tables/vehicle.h"

using namespace forms;
using namespace tables;

namespace registry {

PlateChangeDialog::PlateChangeDialog(QWidget *parent, TableSet &tables)
    : Dialog(parent, {.name = "inp_j", .title = "車籍檔- ->更改車號"})
    , m_tables(tables)
    , m_oldPlate(tables.vehicles[vehicle::plate])
    , m_newPlate(new Box("txt_w2", {.format = plateFormat, .writable = always, .ime = Ime::Off}))
{
    Box *oldPlate = readOnlyBox("txt_w1", m_newPlate->format(), [this] { return m_oldPlate; });
    auto *confirm =
        new Button("cmdokj", "確定", [this] { change(); },
                   {.enabled = [this] { return !m_newPlate->isBlank(); }, .role = Button::Role::Confirm});
    setContent(column(
        {banner("> 更改車號 <"), group(fields({{"原來的車號", oldPlate}, {"輸入新車號", m_newPlate}}, 8)),
         alert("  更改車牌號請謹慎!!   "), note("  此功能將更新[ 車籍 ]和[ 維修 ]資料庫 之車號     "),
         row({stretch(), confirm, closeButton("cmdCan", "\\<X 取消")})},
        8));
}

void PlateChangeDialog::change()
{
    switch (rules::changePlate(m_tables, m_oldPlate, m_newPlate->textValue())) {
    case rules::PlateChange::Duplicate:
        tell(this, texts::newPlateTaken);
        // Returning here skips accept(), so the clerk can type another plate.
        return sendFocus(m_newPlate);
    case rules::PlateChange::NewInShop:
        tell(this, texts::newPlateInShop);
        return sendFocus(m_newPlate);
    // From here on the outcome does not depend on the plate typed, so another try would not help
    // and the dialog closes.
    case rules::PlateChange::InShop:
        tell(this, texts::plateInShop);
        break;
    case rules::PlateChange::NotRegistered:
        tell(this, forms::texts::noRecord);
        break;
    case rules::PlateChange::Done:
        tell(this, texts::plateChanged);
        break;
    }
    accept();
}

} // namespace registry
