/*
 * Takes the payment side of an order: mark, pay date, discount, allowance, tax and money received.
 * The boxes write to the current open order in settlement mode, and their leave handlers recompute
 * the totals and move the focus on. The mark is checked in two steps: whether it is a known sign,
 * and whether it fits what is owed. The save and cancel widgets come from outside and are used
 * only to test whether they are enabled and to receive the focus.
 */
#include "shopfloor/settlement_panel.h"

#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "rules/settlement.h"
#include "rules/totals.h"
#include "shopfloor/lookups.h"
#include "shopfloor/texts.h"
#include "tables/order.h"

using namespace forms;
using namespace tables;

namespace shopfloor {
namespace {

// The boxes take the room that their captions leave, so that all end on one line.
constexpr int leastWidth = 4;

} // namespace

SettlementPanel::SettlementPanel(const Desk &desk, QWidget *save, QWidget *cancel)
    : m_desk(desk)
    , m_save(save)
    , m_cancel(cancel)
{
    const Binder bind = desk.binder(Mode::Settlement);
    // Each amount brings its own leave action, because some entries need only new totals while
    // others also touch the tax marker or check the mark.
    const auto amount = [&](const char *name, const store::Number &field, const char *mask, Action onLeave,
                            const QString &tip = {}) {
        return wide(bind.box(
            name, field,
            {.format = Format::amount(mask), .ime = Ime::Off, .tip = tip, .onLeave = std::move(onLeave)}));
    };
    const auto result = [&desk](const char *name, const store::Number &field, const Format &format) {
        return wide(desk.result(name, field, format, leastWidth));
    };
    const auto recomputing = [this] { recompute(); };

    m_mark = bind.box("txtInman", order::settlementMark,
                      {.ime = Ime::Off,
                       .width = 5,
                       .tip = "(簽帳輸入 - 減號)(付完輸入 + )(空白表示未結帳)",
                       .onLeave = [this] { leaveMark(); }});
    // Entering proposes a date and leaving checks it, so a blank box is filled before the check
    // sees it.
    m_payDate = bind.box(
        "txtDate_3", order::payDate,
        {.ime = Ime::Off, .onEnter = [this] { enterPayDate(); }, .onLeave = [this] { leavePayDate(); }});
    // Open for writing in settlement, yet tinted like a read-only box and skipped by Tab, since
    // leaving the added tax sets it through updateTaxMarker().
    auto *taxMarker = new Box(
        "txtnum_r", desk.orders(), order::taxMarker,
        {.writable = bind.writable, .width = leastWidth, .tint = colour::readOnlyBox, .isTabStop = false});
    // By its tip the box takes the percentage that remains to be paid: 85 means 85% of the price,
    // and 0 or nothing means no discount.
    const Item discount = amount("txtNnt", order::discountPercent, "99", recomputing,
                                 "不輸入或 0 表示沒有打折,打八折輸入80,八五折輸入85");

    setLayout(fields(
        {{span(row({caption("> 買單清單 <"), stretch(), named("Label37", note("元"))}), 2)},
         {"合計", result("txtNt", order::total, Format::amount("999,999,999"))},
         {span(row({stretch(), "-簽帳,+付完,未結", m_mark}), 2)},
         {"買單日期", wide(m_payDate)},
         {" F2買單方式", makePayMethod()},
         {"發票號碼", wide(bind.box("Text25", order::invoice, {.ime = Ime::On, .width = leastWidth}))},
         {span(row({"全單折扣%(85折=85)", row({discount, named("Label103", note("%"))}, 2)}), 2)},
         {"現金折讓", amount("txtNtx_1", order::allowance, "99,999", recomputing)},
         {"營稅",
          row({taxMarker, amount("txtNtx_5", order::addedTax, "99,999", [this] { leaveAddedTax(); })}, 2)},
         {"已收或預收", amount("txtIntt", order::received, "9,999,999", [this] { leaveReceived(); })},
         {"本次尚欠款", result("txtInsm", order::owed, Format::amount("99,999,999"))},
         {"總尚欠款", result("txtNtx_2", open_order::totalOwed, Format::number("999,999,999"))}}));
}

// One box to look at and one to write in.
QLayout *SettlementPanel::makePayMethod() const
{
    auto *shown = new Box("txtAb_3", m_desk.orders(), order::payMethod,
                          {.ime = Ime::On, .width = leastWidth, .onFunctionKey = pickUnit(m_desk.tables)});
    Box *written = m_desk.binder(Mode::Settlement)
                       .box("txtAb_33", order::payMethod,
                            {.ime = Ime::On,
                             .width = leastWidth,
                             .hasEditMenu = true,
                             .onFunctionKey = pickUnit(m_desk.tables, " 買單方式,單位")});
    const Items both{wide(shown), wide(written)};
    // The two conditions are exact opposites, so just one of the overlaid boxes is visible in
    // every mode.
    shownWhen(shown, m_desk.notIn(Mode::Settlement));
    shownWhen(written, m_desk.in(Mode::Settlement));
    return overlay(both);
}

void SettlementPanel::recompute() const
{
    rules::recomputeOpenOrder(m_desk.tables);
}

bool SettlementPanel::checkMark()
{
    // The second check runs only for a known mark, so a wrong entry brings up one message and not
    // two.
    return checkMarkIsKnown() && checkMarkFitsAmount();
}

bool SettlementPanel::checkMarkIsKnown()
{
    const QString mark = m_mark->textValue();
    // An empty mark is valid and means that the order is not settled yet.
    if (mark.isEmpty() || mark == rules::paidMark || mark == rules::onAccountMark)
        return true;
    tell(this, texts::unknownMark);
    // The focus goes to the cancel widget only if that can take it. The wrong mark stays in the
    // box.
    if (m_cancel->isEnabled())
        refuseAndFocus(m_cancel);
    return false;
}

bool SettlementPanel::checkMarkFitsAmount()
{
    // The check reads the stored figures of the order, which must first reflect the amount just
    // entered.
    recompute();
    const rules::MarkFault fault = rules::checkMark(m_desk.orders().current());
    if (fault == rules::MarkFault::None)
        return true;
    tell(this, fault == rules::MarkFault::PaidButOwing ? texts::paidButOwing : texts::onAccountButPaid);
    // Once cleared, the mark counts as unsettled, so the clerk can leave the box again without
    // being held there.
    m_mark->setValue(QString());
    refuseAndFocus(m_mark);
    return false;
}

void SettlementPanel::leaveMark()
{
    // Only the sign is checked here, because the amounts are entered further down. Whether it fits
    // them is checked on leaving the received amount and in checkMark().
    if (checkMarkIsKnown())
        sendFocus(m_payDate);
}

void SettlementPanel::enterPayDate()
{
    // Outside settlement the box can be entered without changing the order, and a date already
    // there is kept.
    if (m_desk.mode == Mode::Settlement && m_payDate->isBlank())
        m_payDate->setValue(m_desk.clock.today());
}

void SettlementPanel::leavePayDate()
{
    if (m_desk.mode != Mode::Settlement
        || rules::isPayDatePlausible(m_desk.orders().current(), m_desk.clock.today()))
        return;
    tell(this, texts::implausiblePayDate);
    // A null date blanks the box, so the next visit proposes today's date again.
    m_payDate->setValue(QDate());
}

void SettlementPanel::leaveAddedTax() const
{
    // The marker is updated first, so that the recomputation works on an order whose tax and
    // marker agree.
    rules::updateTaxMarker(m_desk.orders());
    recompute();
}

void SettlementPanel::leaveReceived()
{
    // The check recomputes the totals itself. If the mark does not fit, it has already sent the
    // focus back there, so the save widget must not take it.
    if (checkMarkFitsAmount() && m_save->isEnabled())
        sendFocus(m_save);
}

} // namespace shopfloor
