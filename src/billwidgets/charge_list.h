#pragma once

#include "forms/grid.h"
#include "rules/account.h"

#include <functional>
#include <optional>

class QLayout;
class QWidget;

// What the three lists of charge bills and payments are made of.
namespace billwidgets {

enum class ChargeList {
    Statement, // one account, on the shop floor
    Account,   // one account, to be corrected
    All
};

// With the headings, masks and editable columns of that list.
std::vector<forms::GridColumn> chargeColumns(ChargeList list);

// The grid, under the two captions that say where the amounts of bills and of payments were entered.
QLayout *underSources(forms::Grid *grid);

// The figures on view, asked for at every refresh (so keep it cheap); none while a row cannot be read.
using ShownFigures = std::function<std::optional<rules::AccountFigures>()>;

// The counts and sums, and below them the formula of the receivable; blank without figures.
QLayout *chargeTotals(ChargeList list, const ShownFigures &figures);

// For the lists of one account. Each shows only where the figures call for it.
QWidget *overpaidNotice(const ShownFigures &figures);
QWidget *noBillNotice(const ShownFigures &figures);

} // namespace billwidgets
