/*
 * Supplies the columns of the charge grid and the totals and notices that go with it, for the
 * three kinds of ChargeList. The kind selects headings, number formats, masks and wording, while
 * the fields and their order stay the same. Totals and notices store no sums: each calls the
 * ShownFigures callback whenever it is evaluated. When the callback returns nothing, the boxes are
 * blank and the notices hidden.
 */
#include "billwidgets/charge_list.h"

#include "forms/box.h"
#include "forms/column_captions.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "tables/charge.h"

#include <array>

using namespace forms;
using namespace tables;
using store::Decimal;

namespace billwidgets {
namespace {

struct Wording {
    const char *countMask, *sumMask, *receivable, *formula, *equals;
};

// The two formulas differ in spacing only. With 5,000 owed, 3,000 paid in and 200 allowed, both
// describe 5,000 - (3,000 + 200) = 1,800 receivable.
constexpr char wideFormula[] = "試算式 : 尚欠金額 - (   欠帳入金   +  入金折讓   ) = 應收款";
constexpr char narrowFormula[] = "試算式: 尚欠金額 - (  欠帳入金   + 入金折讓   ) = 應收款";

// In the order of ChargeList.
constexpr std::array<Wording, 3> wordings{{{"999", "99,999,999", "[應收金額", wideFormula, ") ="},
                                           {"999", "9,999,999", "[應收金額", narrowFormula, ") ="},
                                           {"99,999", "9,999,999", "[應收款", wideFormula, ")="}}};

} // namespace

std::vector<GridColumn> chargeColumns(ChargeList list)
{
    const bool isAll = list == ChargeList::All;
    // The All list uses the account heading unless a third one is given. The plate column passes
    // three, so All shows 車號 without the w; the total passes two, so All shows 維修金額w like the
    // account list.
    const auto heading = [list](const char *statement, const char *account, const char *all = nullptr) {
        return list == ChargeList::Statement ? statement : list == ChargeList::All && all ? all : account;
    };
    // Picks one of two format functions, called below with each column's mask. Only the All list
    // uses Format::number here; Format::amount leaves a 0 blank.
    const auto settled = isAll ? Format::number : Format::amount;
    const Format large = Format::amount("9,999,999");
    const Format small = Format::amount("99,999");
    // The order matters to underSources, whose bands run from total to owed and from payment to
    // paymentTax; a column moved into or out of these runs would stand under the wrong caption.
    return {latin({heading("同公司", "同公司w"), charge::companyCode, Format::key()}),
            latin({heading("車號", "車號w", "車號"), charge::plate, Format::key(), 0, isAll}),
            {.header = heading("維修&入金日", "維修或入金日w"),
             .field = charge::date,
             .refusal = refusesBlankDate()},
            {heading("車主", "車主w", "車主"), charge::owner, {}, 10, isAll},
            {heading("維修金額", "維修金額w"), charge::total, settled("9,999,999")},
            {heading("折扣%", "折扣%w"), charge::discountPercent, settled(isAll ? "999" : "99")},
            {heading("  折 讓", " 折讓w"), charge::allowance, settled("99,999")},
            {heading("營稅", "營稅w"), charge::addedTax, small},
            {heading("已收,預收", "已收預收w"), charge::received, settled("9,999,999")},
            {heading("尚欠金額", "尚欠金額w"), charge::owed, large},
            {heading("欠帳入金", "欠帳入金w"), charge::payment, large},
            {heading("折讓", "折讓w"), charge::paymentAllowance, small},
            {heading("營稅", "營稅w"), charge::paymentTax, small},
            {heading("發票號碼", "發票號碼", "發票號碼w"), charge::invoice, {}, 12},
            {heading("備註", "備註 w", "備註w"), charge::note, {}, 40},
            {"歸檔或登入日", charge::entered, {}, 0, true},
            {"車名", charge::make, {}, 0, true}};
}

QLayout *underSources(Grid *grid)
{
    // Allowance and tax each appear twice with nearly the same heading, once for the bill and once
    // for the payment. The band above is what tells the clerk which is meant.
    return underCaptions(grid, {{"                         現場檔-->買 單                                 ",
                                 charge::total, charge::owed},
                                {"      會計檔-->欠帳入金                                                 ",
                                 charge::payment, charge::paymentTax}});
}

QLayout *chargeTotals(ChargeList list, const ShownFigures &figures)
{
    using Part = Decimal (*)(const rules::AccountFigures &);
    // The enum value is the index, so a new ChargeList value needs its own row in wordings;
    // without one, at() throws std::out_of_range.
    const Wording &wording = wordings.at(size_t(list));
    // The accounting screens leave a 0 blank.
    const auto format = list == ChargeList::Statement ? Format::number : Format::amount;
    // The inner lambda copies figures and part because the box calls it after chargeTotals has
    // returned, when references to them would dangle.
    const auto total = [format, figures](const char *name, const char *mask, Part part) {
        return readOnlyBox(name, format(mask), [figures, part] {
            const std::optional<rules::AccountFigures> shown = figures();
            // No figures gives an empty value and so a blank box, which is distinct from figures
            // whose sum is 0.
            return shown ? Value(part(*shown)) : Value();
        });
    };
    // This helper and the next two may capture by reference, since they run only while the layout
    // is being built.
    const auto count = [&](const char *name, Part part) { return total(name, wording.countMask, part); };
    const auto sum = [&](const char *name, Part part) { return total(name, wording.sumMask, part); };
    const auto allowances = [&](const char *name) {
        return total(name, "9,999,999", [](const rules::AccountFigures &sums) { return sums.allowances; });
    };
    // Counts are turned into Decimal to fit the Part signature that the sums use. Part is a plain
    // function pointer, so these lambdas cannot capture anything.
    const Part bills = [](const rules::AccountFigures &sums) { return Decimal(sums.billCount); };
    const Part payments = [](const rules::AccountFigures &sums) { return Decimal(sums.paymentCount); };
    const Part owed = [](const rules::AccountFigures &sums) { return sums.owed; };
    const Part paid = [](const rules::AccountFigures &sums) { return sums.payments; };
    const Part receivable = [](const rules::AccountFigures &sums) { return sums.receivable(); };
    // The second row spells out the formula with the same owed, paid and allowance figures as the
    // first. Both rows draw on one callback, so they agree, but each box needs its own name.
    return column({row({"[尚欠金額共", count("txt3", bills), "筆,合計", sum("txt5", owed), "元]", stretch(),
                        "[欠帳入金共", count("txt2", payments), "筆,合計", sum("txt6", paid),
                        "元,入金折讓合計", allowances("txt7"), "元]"},
                       3),
                   row({note(wording.formula), sum("txt5a", owed), "- (", sum("txt6a", paid), "+",
                        allowances("txt7a"), wording.equals, sum("txt4a", receivable), stretch(),
                        caption(wording.receivable), sum("txt4", receivable), caption("元]")},
                       3)});
}

QWidget *overpaidNotice(const ShownFigures &figures)
{
    // Appears only below zero: 1,000 owed against 1,200 paid in gives -200 and shows it, while an
    // account settled at exactly 0 does not.
    return shownWhen(named("lbl_05", alert(" 有 溢 付 款   ")), [figures] {
        const std::optional<rules::AccountFigures> shown = figures();
        return shown && shown->receivable() < 0;
    });
}

QWidget *noBillNotice(const ShownFigures &figures)
{
    return shownWhen(named("sha_c1", group(row({named("lbl_c1", alert("此客戶沒有欠帳單資料"))}))),
                     [figures] {
                         // Requires figures to be present, so the notice stays away while there is
                         // no account to show. Only bills are counted, so an account with payments
                         // but no bill still gets it.
                         const std::optional<rules::AccountFigures> shown = figures();
                         return shown && shown->billCount == 0;
                     });
}

} // namespace billwidgets
