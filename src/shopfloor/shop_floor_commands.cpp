/*
 * Carries out what the page's buttons ask for, largely by calling the rules and telling the user
 * the outcome. Writing starts when startItemEntry or startSettlement sets the mode, and it ends in
 * stopWriting, reached from a save that succeeded or a cancel that was confirmed. The table's
 * current record, m_shownPosition and m_desk.sheet have to agree, so moves between orders finish
 * in arriveAtOrder. requireOrder guards commands that make no sense on an empty floor.
 */
#include "forms/form.h"
#include "forms/prompt.h"
#include "register/history_viewer.h"
#include "reports/reports.h"
#include "rules/account.h"
#include "rules/order_lines.h"
#include "rules/shop_floor.h"
#include "rules/totals.h"
#include "shopfloor/charge_statement.h"
#include "shopfloor/item_sheets.h"
#include "shopfloor/on_site_lists.h"
#include "shopfloor/settlement_panel.h"
#include "shopfloor/shop_floor_page.h"
#include "shopfloor/texts.h"
#include "shopfloor/vehicle_dialogs.h"

using namespace forms;
using namespace tables;

// What the page's buttons do.
namespace shopfloor {

void ShopFloorPage::checkIn()
{
    const QString plate = promptForKey(this, " 現場檔- >進場登記- >請輸入車號");
    // Stands before the test for an empty plate, so a prompt left without one still brings back
    // the first sheet.
    m_desk.sheet = Sheet::First;
    if (plate.isEmpty())
        return;
    switch (rules::checkIn(m_desk.tables, plate, m_desk.clock.today())) {
    case rules::CheckIn::NotRegistered:
        return tell(this, texts::notRegistered);
    case rules::CheckIn::AlreadyInShop:
        return tell(this, texts::alreadyInShop);
    case rules::CheckIn::Done:
        m_shownPosition = orders().count();
        return tell(this, texts::checkedIn);
    }
}

void ShopFloorPage::archive()
{
    m_desk.sheet = Sheet::First;
    QStringList left;
    if (rules::archiveOrder(m_desk.tables, m_desk.clock.today(), &left) == rules::Archiving::Done) {
        m_shownPosition = orders().count();
        tellAny(this, forms::texts::debtsLeft, left);
        tell(this, texts::archived);
    } else {
        tell(this, texts::notSettled);
    }
    // Runs after a refusal too, so the focus returns to the check-in button either way.
    endRemoval();
}

void ShopFloorPage::deleteOrder()
{
    // An outcome other than Done or WrittenOn gets no message here; if the floor is empty,
    // endRemoval reports that.
    const rules::Deletion outcome = rules::deleteOrder(m_desk.tables);
    if (outcome == rules::Deletion::Done) {
        m_shownPosition = orders().count();
        tell(this, texts::deleted);
    } else if (outcome == rules::Deletion::WrittenOn) {
        tell(this, texts::writtenOn);
    }
    Form::of(this)->switchInputMethod(Ime::Off);
    endRemoval();
}

void ShopFloorPage::endRemoval()
{
    if (!orders().hasCurrent())
        tell(this, texts::emptyAfterRemoval);
    sendFocus(m_checkIn);
}

bool ShopFloorPage::requireOrder()
{
    if (orders().hasCurrent())
        return true;
    tell(this, texts::noOrder);
    sendFocus(m_checkIn);
    return false;
}

void ShopFloorPage::startItemEntry()
{
    if (!requireOrder())
        return;
    // A mark that is not empty closes the order to item entry. startSettlement has no such test,
    // so the mark itself can still be changed there.
    if (!orders()[order::settlementMark].isEmpty())
        return tell(this, texts::alreadySettled);
    m_desk.mode = Mode::ItemEntry;
    sendFocus(m_sheets->firstBoxOnView());
}

void ShopFloorPage::startSettlement()
{
    if (!requireOrder())
        return;
    m_desk.mode = Mode::Settlement;
    sendFocus(m_settlement->firstBox());
}

void ShopFloorPage::save()
{
    if (m_desk.mode == Mode::Settlement && !m_settlement->checkMark())
        return;
    // When storing fails, the mode stays as it was and the focus goes to the cancel button, so the
    // entry is still open to be dropped or saved again.
    if (!attempt(
            this, [this] { rules::saveOpenOrder(m_desk.tables); }, forms::texts::entryNotStored))
        return sendFocus(m_cancel);
    tell(this, texts::saved);
    stopWriting();
}

void ShopFloorPage::cancel()
{
    if (!ask(this, texts::abandon))
        return returnFocus(this);
    orders().revert();
    stopWriting();
}

void ShopFloorPage::stopWriting()
{
    // Reads the mode, so it must come before the reset: with Browsing already set, the focus would
    // go to m_settle even after item entry.
    sendFocus(m_desk.mode == Mode::ItemEntry ? m_write : m_settle);
    m_desk.mode = Mode::Browsing;
}

void ShopFloorPage::showFirstSheet()
{
    m_desk.sheet = Sheet::First;
    sendFocus(m_sheets->firstBoxOnView());
}

void ShopFloorPage::showSecondSheet()
{
    if (!rules::opensSecondSheet(orders().current())) {
        tell(this, texts::firstSheetNotFull);
        return returnFocus(this);
    }
    m_desk.sheet = Sheet::Second;
    sendFocus(m_sheets->firstBoxOnView());
}

void ShopFloorPage::goToFirst()
{
    orders().first();
    arriveAtOrder();
}

void ShopFloorPage::goToPrevious()
{
    step(&store::Table::previous, texts::atFirst);
}

void ShopFloorPage::goToNext()
{
    step(&store::Table::next, texts::atLast);
}

void ShopFloorPage::goToLast()
{
    orders().last();
    arriveAtOrder();
}

void ShopFloorPage::step(bool (store::Table::*move)(), const Message &atEnd)
{
    if (!requireOrder())
        return;
    // The result is kept while arriveAtOrder updates the counter and the sheet, so both are set
    // before the message appears. At the last order, next returns false and atLast is told.
    const bool hasMoved = (orders().*move)();
    arriveAtOrder();
    if (!hasMoved)
        tell(this, atEnd);
    sendFocus(m_checkIn);
}

void ShopFloorPage::chooseOrder()
{
    chooseOpenOrder(this, orders());
    arriveAtOrder();
}

void ShopFloorPage::showSettlements()
{
    SettlementList(this, orders()).exec();
    // Takes over the record on which the list left the table. The sheet stays as it is, unlike
    // after chooseOrder.
    m_shownPosition = orders().recordNumber();
}

void ShopFloorPage::arriveAtOrder()
{
    m_shownPosition = orders().recordNumber();
    m_desk.sheet = Sheet::First;
}

void ShopFloorPage::print()
{
    if (!requireOrder())
        return;
    if (const auto bill = reports::openOrderBill(m_desk.tables))
        reports::preview(this, *bill);
}

void ShopFloorPage::showHistory()
{
    using registry::HistoryViewer;
    HistoryViewer::showFor(this, m_desk.tables, orders()[order::plate], HistoryViewer::fromShopFloor);
}

void ShopFloorPage::showStatement()
{
    ChargeStatement(this, m_desk.tables, rules::Account::of(orders().current())).exec();
}

void ShopFloorPage::writeDiagnosis()
{
    if (!requireOrder())
        return;
    // The memo is kept with the car's register record: without one there is nowhere to write it.
    const QString plate = orders()[order::plate];
    if (m_desk.tables.vehicles.count(rules::hasPlate(plate)) == 0)
        return tell(this, texts::notRegistered);
    DiagnosisDialog(this, m_desk.tables.vehicles, plate).exec();
}

void ShopFloorPage::showVehicle()
{
    if (requireOrder())
        VehicleDetails(this, m_desk.tables.vehicles, orders()[order::plate]).exec();
}

} // namespace shopfloor
