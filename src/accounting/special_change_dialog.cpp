#include "accounting/special_change_dialog.h"

#include "accounting/texts.h"
#include "billwidgets/whole_order.h"
#include "reports/reports.h"
#include "rules/settlement.h"
#include "rules/totals.h"
#include "tables/order.h"

using namespace forms;

namespace accounting {

SpecialChangeDialog::SpecialChangeDialog(QWidget *parent, tables::TableSet &tables, const QString &plate)
    : Dialog(parent,
             {.name = "j_b", .title = "會計檔- ->維修記錄特殊更改", .size = billwidgets::wholeOrderSize})
    , m_tables(tables)
    , m_orders(tables.archivedOrders)
    , m_visits(m_orders, plate)
    , m_orderPart{m_orders, in(Mode::EditingOrder)}
    , m_settlementPart{m_orders, in(Mode::EditingSettlement)}
{
    setContent(makeContent());
}

Predicate SpecialChangeDialog::in(Mode mode) const
{
    return [this, mode] { return m_mode == mode; };
}

void SpecialChangeDialog::activated()
{
    m_tables.settings.first();
    m_orders.last();
    m_moves->allowForward(false);
    m_showsWholePayMethod = false;
    sendFocus(m_editOrder);
}

void SpecialChangeDialog::startEdit(Mode mode, QWidget *focus)
{
    m_mode = mode;
    m_showsWholePayMethod |= mode == Mode::EditingSettlement;
    sendFocus(focus);
}

// A figure that cannot be read is named, but keeps nobody in the box: the one to correct may lie elsewhere.
void SpecialChangeDialog::recompute()
{
    if (m_mode != Mode::Browsing)
        tellIfUnreadable(this, [this] { rules::recomputeArchivedOrder(m_tables); });
}

// Without its dates an order drops out of every period. One that was blank before may stay so.
Refusal SpecialChangeDialog::keepsDate(const store::Date &date) const
{
    return [this, date](const Value &) -> std::optional<Message> {
        if (const auto blanked = rules::blankedDate(m_orders); blanked && blanked->name == date.name)
            return texts::noDate;
        return std::nullopt;
    };
}

void SpecialChangeDialog::addedTaxLeft()
{
    if (m_mode == Mode::EditingSettlement)
        rules::updateTaxMarker(m_orders);
}

void SpecialChangeDialog::receivedLeft()
{
    recompute();
    if (m_mode == Mode::EditingSettlement && holdsMark())
        sendFocus(m_save);
}

// Only in the settlement can the clerk type anew a mark that the check takes away.
bool SpecialChangeDialog::holdsMark()
{
    const rules::MarkFault fault = rules::checkMark(m_orders.current());
    if (fault == rules::MarkFault::None)
        return true;
    tell(this, fault == rules::MarkFault::PaidButOwing ? texts::paidButOwing : texts::onAccountButPaid);
    m_mark->setValue(QString());
    refuseAndFocus(m_mark);
    return false;
}

// An amount changed after the received amount was left reaches the owed amount only now, so the mark is held
// against it again.
void SpecialChangeDialog::save()
{
    if (!checkRefusals(this))
        return;
    if (m_mode == Mode::EditingSettlement) {
        recompute();
        if (!holdsMark())
            return;
    }
    if (!rules::saveArchivedOrder(m_tables))
        return;
    tell(this, texts::changeSaved);
    endEdit();
}

void SpecialChangeDialog::cancel()
{
    if (!ask(this, texts::abandonChange))
        return returnFocus(this);
    m_orders.revert();
    endEdit();
}

void SpecialChangeDialog::endEdit()
{
    m_mode = Mode::Browsing;
    m_moves->allowForward(true);
    m_showsWholePayMethod = false;
    sendFocus(m_editOrder);
}

void SpecialChangeDialog::print()
{
    if (const auto bill = reports::archivedOrderBill(m_tables))
        reports::preview(this, *bill);
}

} // namespace accounting
