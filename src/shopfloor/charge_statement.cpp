/*
 * Shows one account's charge rows in a dialog for viewing only, with totals and notices below the
 * grid. The member m_selection is built from the charges table and the account's rows before the
 * grid is made, and it lives as long as the dialog.
 */
#include "shopfloor/charge_statement.h"

#include "billwidgets/charge_list.h"
#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "tables/charge.h"

using namespace forms;
using namespace billwidgets;

namespace shopfloor {

ChargeStatement::ChargeStatement(QWidget *parent, tables::TableSet &tables, const rules::Account &account)
    : Dialog(parent, {.name = "input_b", .title = "現場檔- ->查欠帳記錄", .size = {1020, 580}})
    , m_selection(tables.charges, account.rows())
{
    // The figures are worked out once, on opening, and the lambda hands out that copy each time.
    // It always holds a value, so the totals and both notices agree with one another.
    const ShownFigures figures = [shown = rules::accountFigures(tables, account)] {
        return std::optional(shown);
    };
    tables.charges.setOrder(tables::charge::byDate);
    setContent(column({
        closing(named("Label1", banner("> 欠帳單 (瀏覽) <"))),
        grow(underSources(
            new Grid("Grid1", tables.charges, {.columns = chargeColumns(ChargeList::Statement)}))),
        group(chargeTotals(ChargeList::Statement, figures)),
        row({column({note(" 1 車號或車主欄顯示(-------)表示欠帳入金"),
                     note(" 2 不可更改, 不可新增 , 不可刪除             ")},
                    0),
             stretch(), closing(noBillNotice(figures)), overpaidNotice(figures), stretch(),
             closeButton("cmdCan")}),
    }));
}

} // namespace shopfloor
