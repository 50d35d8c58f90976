#include "accounting/special_change_dialog.h"
#include "accounting/texts.h"
#include "billwidgets/item_lines.h"
#include "billwidgets/print_mode.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/tab_order.h"

// The boxes and buttons of the special change. What they do is in special_change_dialog.cpp.
using namespace forms;
using namespace tables;
using billwidgets::ItemLines;

namespace accounting {
namespace {

Box *fixedBox(const Binder &bind, const char *name, const store::Field &field, const Format &format = {})
{
    return bind.readOnly(name, field, {.format = format, .isTabStop = false});
}

} // namespace

// The lines have the whole height to themselves, so that all 24 are on view.
QLayout *SpecialChangeDialog::makeContent()
{
    QLayout *content = column(
        {row({banner("              >  已 歸 檔 的 維 修 單 (特 殊 更 改)   以維修日期排序  <   "), stretch(),
              m_visits.counters("維修記錄共"), gap(12), billwidgets::printMode(m_tables.settings)}),
         grow(row({grow(group(column({scrolling(makeLines())}))),
                   column({group(makeHeader()), group("> 買單清單 <", makeSettlement()), stretch(),
                           makeButtons()})}))},
        4);
    visitInOrder(this, {m_reason, m_save, m_cancel});
    return content;
}

QWidget *SpecialChangeDialog::makeLines()
{
    const auto recomputeAfterFactor = [this](Box::Options &box, ItemLines::Column column, int) {
        if (column == ItemLines::Column::Factor)
            box.onLeave = [this] { recompute(); };
    };
    auto *lines = new ItemLines(m_orderPart, {.customise = recomputeAfterFactor});
    m_firstItem = lines->firstBox();
    return lines;
}

QLayout *SpecialChangeDialog::makeHeader()
{
    const Binder &bind = m_orderPart;
    m_reason = bind.box("txtAb2", archived_order::changeReason);
    return fields({{"車號", fixedBox(bind, "txtNum", order::plate), "同公司編號",
                    fixedBox(bind, "txtLees", order::companyCode)},
                   {"車名", span(fixedBox(bind, "txtMake", order::make), 3)},
                   {"車主", span(fixedBox(bind, "txtName", order::owner), 3)},
                   {"維修日期", bind.box("txtDatee", order::checkedIn), "歸檔日",
                    fixedBox(bind, "txtNdate", archived_order::archived)},
                   {"維修里程", bind.box("txtKm", order::odometer, {.format = Format::number("99,999,999")}),
                    "碼表單位", bind.box("txtKm_h", order::odometerUnit)},
                   {"技師", row({bind.box("txtWorke", order::mechanic2),
                                 bind.box("txtWorke_1", order::mechanic1), stretch()})},
                   {"註", span(bind.box("txtAb1", order::remarks), 3)},
                   {"特殊更改原因", span(m_reason, 3)}});
}

QLayout *SpecialChangeDialog::makeSettlement()
{
    const Binder &bind = m_settlementPart;
    constexpr int width = 11;
    const Format amount = Format::number("9,999,999");
    const Format sum = Format::number("999,999,999");
    m_mark = bind.box("txtInman", order::settlementMark, {.onLeave = [this] { markLeft(); }});
    m_payDate = bind.box("txtDate_3", order::payDate);
    Box *wholeMethod = bind.box("txtAb_33", order::payMethod);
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
          fixedBox(bind, "txtNt", order::total, sum)},
         {"折讓金額", bind.box("txtNtx_1", order::allowance, {.format = amount, .width = width})},
         {"營稅", row({bind.box("txtNtx_5", order::addedTax,
                                {.format = amount, .width = width, .onLeave = [this] { addedTaxLeft(); }}),
                       bind.box("txtnum_r", order::taxMarker), stretch()})},
         {"已收預收", received, "尚欠款", fixedBox(bind, "txtInsm", order::owed, sum)}});
}

QLayout *SpecialChangeDialog::makeButtons()
{
    const Predicate browsing = in(Mode::Browsing);
    const Predicate editing = std::not_fn(browsing);
    m_moves = new billwidgets::VisitButtons(
        m_orders, {.atOldest = texts::atOldestOrder, .enabled = browsing, .beforeMove = [this] {
                       m_showsWholePayMethod = false;
                   }});
    m_editOrder = new Button("cmdUpd", "\\<A 更改(維修單)",
                             [this] { startEdit(Mode::EditingOrder, m_firstItem); }, {browsing});
    auto *editSettlement = new Button("cmdSettle", "\\<Z 更改(買單)",
                                      [this] { startEdit(Mode::EditingSettlement, m_mark); }, {browsing});
    m_save = new Button("cmdSave", "\\<S 存檔", [this] { save(); }, {editing});
    m_cancel = new Button("cmdCancel", "\\<X 放棄", [this] { cancel(); },
                          {.enabled = editing, .role = Button::Role::Cancel});
    return column({row({m_editOrder, editSettlement, stretch(), m_save, m_cancel}),
                   row({m_moves, stretch(), new Button("cmd_p", "\\<P 列印", [this] { print(); }, {browsing}),
                        closeButton("cmdCan", "\\<X 關閉", browsing)})});
}

} // namespace accounting
