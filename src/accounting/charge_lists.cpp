/*
 * Lets charge rows be corrected by hand, either those of one account or all of them, with totals
 * below the grid. ChargeCorrections does the shared work: storing a row, packing and closing all
 * go through changeAccounts(), which also tells what the change has left undone. following() keeps
 * the current sums in m_figures, from which the totals and notices are drawn. The two lists add
 * their own rows, order, hints and buttons.
 */
#include "accounting/charge_lists.h"

#include "billwidgets/charge_list.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/message.h"
#include "forms/table_buttons.h"
#include "tables/charge.h"

using namespace forms;
using namespace billwidgets;
using namespace tables;

namespace accounting {
namespace {

constexpr QSize listSize(1200, 640);

QLayout *listWithTotals(store::Table &charges, ChargeList list, const ShownFigures &figures, Action storeRow)
{
    auto *grid = new Grid("Grid1", charges,
                          {.columns = chargeColumns(list),
                           .isEditable = true,
                           .hasMarks = true,
                           .storeRow = std::move(storeRow)});
    return column({grow(underSources(grid)), group(chargeTotals(list, figures))});
}

QLayout *hints(const char *onHyphens, const char *onEditing)
{
    return column(
        {note(" 1 注意:在此視窗更改金額 \"流水帳\" 無法自動更新"), note(onHyphens), note(onEditing)}, 0);
}

} // namespace

ChargeCorrections::ChargeCorrections(QWidget *parent, TableSet &tables, const Options &options)
    : CorrectionScreen(parent, options)
    , m_tables(tables)
{
}

// The row being corrected is stored first, with its debts. A failure to bring the debts up to date is told,
// but keeps nobody in the list: they follow with the next change to an account that succeeds.
void ChargeCorrections::done(int result)
{
    // Accepting and rejecting a Qt dialog both end in done(), so this guards either way out.
    // Returning before Dialog::done() keeps the list open with the row still in it.
    if (!storeOrAbandon(this, m_tables.charges, [this] { storeRow(); }))
        return;
    attempt(this, [this] { changeAccounts(rules::updatePreviousDebts); });
    Dialog::done(result);
}

// Each change of the rows and the debts that follow from it are stored as one.
void ChargeCorrections::changeAccounts(void (*change)(TableSet &, QStringList *))
{
    // The change fills this list with what it could not bring up to date. Should the change throw,
    // nothing is told here and the exception goes on to the caller, such as attempt() in done().
    QStringList left;
    change(m_tables, &left);
    tellAny(this, texts::debtsLeft, left);
}

void ChargeCorrections::storeRow()
{
    // Without a pending row there is nothing to store, and the accounts are left alone.
    if (m_tables.charges.isPending())
        changeAccounts(rules::storeCharge);
}

QLayout *ChargeCorrections::listWithTotals(ChargeList list, const ShownFigures &figures)
{
    // The qualifier is needed: the bare name would find this two-argument member instead of the
    // free function above.
    return accounting::listWithTotals(m_tables.charges, list, figures, [this] { storeRow(); });
}

Button *ChargeCorrections::packButton(const QString &caption)
{
    // Handing over an action, instead of a table and an order, makes the button pack through the
    // account rules, so that the debts follow the rows removed.
    return Dialog::packButton("cmdcan_1", caption, [this] { changeAccounts(rules::packCharges); });
}

// The function returned does no summing; it reads m_figures, which take() renews. There is one
// m_figures to a screen, so a second call would overwrite the figures of the first.
ShownFigures ChargeCorrections::following(std::function<rules::AccountFigures()> sum)
{
    const auto take = [this, sum = std::move(sum)] {
        // Cleared first, so that a sum that fails leaves no figures rather than outdated ones.
        m_figures.reset();
        sums([&] { m_figures = sum(); });
    };
    // Taken at once as well, while the screen is being built, so that a row that cannot be read is
    // already noted when shown() looks for it.
    take();
    // Once for every refresh, before the totals ask, so that they follow each row that the grid stores.
    onRefresh(this, take);
    return [this] { return m_figures; };
}

AccountList::AccountList(QWidget *parent, TableSet &tables, const rules::Account &account)
    : ChargeCorrections(parent, tables,
                        {.name = "input_bb", .title = "會計檔- ->欠帳清單顯示", .size = listSize})
    , m_rows(tables.charges, account.rows())
{
    store::Table &charges = tables.charges;
    // The closure holds the rows itself, as the account it was made from need not outlive this
    // constructor while the sum is repeated at every refresh.
    const ShownFigures figures =
        following([&charges, rows = account.rows()] { return rules::sumCharges(charges, rows); });
    charges.setOrder(charge::byDate);
    setContent(column({
        closing(banner(">  同 公 司 或 單 一 客 戶 欠 帳 單 (瀏 覽 更 改 刪 除)   <")),
        grow(listWithTotals(ChargeList::Account, figures)),
        hints(
            " 2 車號或車主欄顯示(-------)表示在簽帳入金輸入的",
            " 3 可新增 ,可更改,可刪除(在第二個小欄位點一下,變成黑色即示刪除,重整后就會消除這筆記錄)( w 表示這個欄位可更改,良心的建議不要隨意更改)   "),
        row({closing(noBillNotice(figures)), overpaidNotice(figures), stretch(),
             sortButton("cmd_te", "用車號排序", [&charges] { charges.setOrder(charge::byCompanyAndPlate); }),
             gap(18), packButton("重整&關閉"), closeButton("cmdCan")}),
    }));
}

AllChargesList::AllChargesList(QWidget *parent, TableSet &tables)
    : ChargeCorrections(parent, tables,
                        {.name = "input_c", .title = "會計檔- ->全部欠帳單記錄", .size = listSize})
{
    store::Table &charges = tables.charges;
    // No rows are named here, so the sum covers the whole table.
    const ShownFigures figures = following([&charges] { return rules::sumCharges(charges); });
    charges.setOrder(charge::byCompanyAndPlate);
    setContent(column({
        closing(banner(">   全 部 欠 帳 單 (瀏 覽 更 改 刪 除)   <")),
        grow(listWithTotals(ChargeList::All, figures)),
        hints(
            " 2 車號或車主欄顯示(-------)表示在欠帳入金輸入的",
            " 3 不可新增 ,可更改同公司,金額,備註,可刪除(在第二個小欄位點一下,變成黑色即示刪除,重整后就會消除這筆記錄)( w 表示這個欄位可更改,良心的建議不要隨意更改)   "),
        row({recordCounter(charges), stretch(),
             sortButtons(charges,
                         {{"cmdaa", "用同公司&車號排序", charge::byCompanyAndPlate},
                          {"cmdcc", "用車號排序", charge::byPlate},
                          {"cmdbb", "用維修日排序", charge::byDate},
                          {"cmddd", "用歸檔日排序", charge::byEntryDate}},
                         0),
             gap(18), packButton(" \\<M重整&關閉"), closeButton("cmdCan")}),
    }));
}

} // namespace accounting
