/*
 * Builds the widgets of the special change and ties them to the dialog's handlers. makeContent
 * calls the other builders, which fill the member pointers that the tab order and the handlers
 * use. The item lines and the header are bound through m_orderPart and the settlement through
 * m_settlementPart, each made with the predicate of its own edit mode. The handlers capture only
 * the dialog and read its pointers when they run, so a builder may refer to a widget that is
 * created later.
 */
#include "accounting/special_change_dialog.h"
#include "accounting/texts.h"
#include "billwidgets/item_lines.h"
#include "billwidgets/print_mode.h"
#include "billwidgets/whole_order.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/tab_order.h"
#include "rules/settlement.h"
#include "rules/totals.h"

// The boxes and buttons of the special change. What they do is in special_change_dialog.cpp.
using namespace forms;
using namespace tables;
using billwidgets::ItemLines;

namespace accounting {

QLayout *SpecialChangeDialog::makeContent()
{
    // C++ does not fix whether makeLines() or the braced list beside it is evaluated first, so
    // makeLines and the other builders must not need each other's pointers while they build.
    QLayout *content = billwidgets::wholeOrder(
        {banner("              >  已 歸 檔 的 維 修 單 (特 殊 更 改)   以維修日期排序  <   "), stretch(),
         m_visits.counters("維修記錄共"), gap(12), billwidgets::printMode(m_tables.settings)},
        makeLines(), {group(makeHeader()), group("> 買單清單 <", makeSettlement()), stretch(), makeButtons()},
        m_orders);
    // Has to follow the wholeOrder call: makeHeader and makeButtons, run for its arguments, assign
    // these three pointers, which are null until then.
    visitInOrder(this, {m_reason, m_save, m_cancel});
    return content;
}

QWidget *SpecialChangeDialog::makeLines()
{
    const auto recomputeAfterFactor = [this](Box::Options &box, ItemLines::Column column, int) {
        // Only boxes of the Factor column get the leave handler. recompute() does nothing while
        // browsing, so merely passing through such a box leaves the figures alone.
        if (column == ItemLines::Column::Factor)
            box.onLeave = [this] { recompute(); };
    };
    auto *lines = new ItemLines(m_orderPart, {.customise = recomputeAfterFactor});
    m_firstItem = lines->firstBox();
    return lines;
}

QLayout *SpecialChangeDialog::makeHeader()
{
    // Made before the header because orderHeader takes the finished box; the member also lets
    // makeContent place it ahead of the save button in the tab order.
    m_reason = m_orderPart.box("txtAb2", archived_order::changeReason);
    return billwidgets::orderHeader(m_orderPart,
                                    {.checkedIn = "維修日期",
                                     .archived = "歸檔日",
                                     .odometer = "維修里程",
                                     .changeReason = "特殊更改原因",
                                     .odometerUnit = "碼表單位"},
                                    m_reason, keepsDate(order::checkedIn));
}

QLayout *SpecialChangeDialog::makeSettlement()
{
    const Binder &bind = m_settlementPart;
    constexpr int width = 11;
    const Format amount = Format::number("9,999,999");
    const Format sum = Format::number("999,999,999");
    const Box::Options result{.format = sum, .isTabStop = false};
    // Without one of the two marks the order would drop out of the business statistics.
    m_mark = bind.box("txtInman", order::settlementMark,
                      {.refusal = [](const Value &mark) -> std::optional<Message> {
                           // Returning nothing accepts the mark. std::get throws if the value
                           // holds another type than QString, so this box must stay bound to a
                           // text field.
                           if (rules::isSettlementMark(std::get<QString>(mark)))
                               return std::nullopt;
                           return texts::unknownMark;
                       },
                       .onRefused = [this] { refuseAndFocus(m_cancel); },
                       .onLeave =
                           [this] {
                               // Outside the settlement edit, leaving the box must not pull the
                               // focus to the payment date. m_payDate is assigned just below,
                               // before this can run.
                               if (m_mode == Mode::EditingSettlement)
                                   sendFocus(m_payDate);
                           }});
    m_payDate = bind.box("txtDate_3", order::payDate, {.refusal = keepsDate(order::payDate)});
    // A second box on the same field as the 20-wide one further down. It shows only while
    // m_showsWholePayMethod is set, by the button or by starting a settlement edit; moving to
    // another order or ending the edit hides it again.
    Box *wholeMethod = bind.box("txtAb_33", order::payMethod);
    // Leaving this box recomputes the figures and then, in a settlement edit, holds the mark
    // against the owed amount; only if they agree does the focus go on to the save button.
    Box *received = bind.box("txtIntt", order::received,
                             {.format = sum, .width = width, .onLeave = [this] { receivedLeft(); }});
    auto *showWhole = new Button("cmdWhole", "詳全文", [this] { m_showsWholePayMethod = true; });
    visitInOrder(this, {received, showWhole});

    return fields(
        {{"- 簽帳, + 付完",
          span(row({m_mark, note("簽帳,溢付 - 減號, 付完 + 加號"), note(" ,不可以空白或其它字元"), stretch()},
                   2),
               3)},
         {"買單日期", m_payDate},
         {"  買單方式", span(row({bind.box("txtAb_3", order::payMethod, {.width = 20, .isTabStop = false}),
                                  showWhole, stretch()}),
                             3)},
         {{}, span(shownWhen(wholeMethod, [this] { return m_showsWholePayMethod; }), 3)},
         {"發票號碼", span(bind.box("txtAb_4", order::invoice), 3)},
         {"全單折扣 %", bind.box("txtNnt", order::discountPercent, {.format = Format::number("99")}), "合計",
          bind.readOnly("txtNt", order::total, result)},
         {"折讓金額", bind.box("txtNtx_1", order::allowance, {.format = amount, .width = width})},
         {"營稅", row({bind.box("txtNtx_5", order::addedTax,
                                {.format = amount, .width = width, .onLeave = [this] { addedTaxLeft(); }}),
                       bind.box("txtnum_r", order::taxMarker), stretch()})},
         {"已收預收", received, "尚欠款", bind.readOnly("txtInsm", order::owed, result)}});
}

QLayout *SpecialChangeDialog::makeButtons()
{
    // The negation covers both edit modes. Moving, printing and closing work only while browsing,
    // so an edit has to end through save or cancel first.
    const Predicate browsing = in(Mode::Browsing);
    const Predicate editing = std::not_fn(browsing);
    // The full payment method is folded away before each move, so the next order starts with the
    // short box alone.
    m_moves = new billwidgets::VisitButtons(
        m_orders, {.atOldest = texts::atOldestOrder, .enabled = browsing, .beforeMove = [this] {
                       m_showsWholePayMethod = false;
                   }});
    m_editOrder = new Button("cmdUpd", "\\<A 更改(維修單)",
                             [this] { startEdit(Mode::EditingOrder, m_firstItem); }, {browsing});
    auto *editSettlement = new Button("cmdSettle", "\\<Z 更改(買單)",
                                      [this] { startEdit(Mode::EditingSettlement, m_mark); }, {browsing});
    m_save = new Button("cmdSave", "\\<S 存檔", [this] { save(); }, {editing});
    // Cancel and close carry the same X key mark. Their predicates exclude each other, so only one
    // of them is enabled at a time.
    m_cancel = new Button("cmdCancel", "\\<X 放棄", [this] { cancel(); },
                          {.enabled = editing, .role = Button::Role::Cancel});
    return column({row({m_editOrder, editSettlement, stretch(), m_save, m_cancel}),
                   row({m_moves, stretch(), new Button("cmd_p", "\\<P 列印", [this] { print(); }, {browsing}),
                        closeButton("cmdCan", "\\<X 關閉", browsing)})});
}

} // namespace accounting
