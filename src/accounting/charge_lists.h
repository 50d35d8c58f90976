#pragma once

#include "accounting/correction_screen.h"
#include "billwidgets/charge_list.h"
#include "rules/account.h"

#include <functional>
#include <optional>

// Where charge bills and payments are corrected by hand. The totals on view follow each row stored; the cash
// journal does not, and the open orders owe what the accounts hold once the list has closed.
namespace accounting {

class ChargeCorrections : public CorrectionScreen
{
    Q_OBJECT

public:
    void done(int result) override;

protected:
    ChargeCorrections(QWidget *parent, tables::TableSet &tables, const Options &options);

    // The figures that sum() gives of the rows as stored, taken anew at every refresh.
    billwidgets::ShownFigures following(std::function<rules::AccountFigures()> sum);

    tables::TableSet &m_tables;

private:
    std::optional<rules::AccountFigures> m_figures; // none while a row cannot be read
};

// One customer's rows, by date.
class AccountList : public ChargeCorrections
{
    Q_OBJECT

public:
    AccountList(QWidget *parent, tables::TableSet &tables, const rules::Account &account);

private:
    const store::Selection m_rows;
};

// Every customer's rows, in one of four orders.
class AllChargesList : public ChargeCorrections
{
    Q_OBJECT

public:
    AllChargesList(QWidget *parent, tables::TableSet &tables);
};

} // namespace accounting
