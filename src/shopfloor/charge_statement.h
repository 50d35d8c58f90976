#pragma once

#include "forms/dialog.h"
#include "rules/account.h"

namespace shopfloor {

// One customer's charge bills and payments by date, read-only, with what is still receivable.
class ChargeStatement : public forms::Dialog
{
    Q_OBJECT

public:
    ChargeStatement(QWidget *parent, tables::TableSet &tables, const rules::Account &account);

private:
    const store::Selection m_selection;
};

} // namespace shopfloor
