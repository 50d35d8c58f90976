#pragma once

#include "forms/dialog.h"
#include "rules/account.h"

// Where charge bills and payments are corrected by hand. That reaches neither the totals on view nor the
// cash journal.
namespace accounting {

// One customer's rows, by date. Rows can be added.
class AccountList : public forms::Dialog
{
    Q_OBJECT

public:
    AccountList(QWidget *parent, tables::TableSet &tables, const rules::Account &account);

private:
    const store::Selection m_rows;
};

// Every customer's rows, in one of four orders.
class AllChargesList : public forms::Dialog
{
    Q_OBJECT

public:
    AllChargesList(QWidget *parent, tables::TableSet &tables);
};

} // namespace accounting
