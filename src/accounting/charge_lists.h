#pragma once

#include "accounting/correction_screen.h"
#include "billwidgets/charge_list.h"
#include "rules/account.h"

#include <functional>
#include <optional>

// Where charge bills and payments are corrected by hand. The totals on view and the debts of the open orders
// follow each row stored, and the debts are brought up to date once more as the list closes; the cash
// journal does not follow.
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

    QLayout *listWithTotals(billwidgets::ChargeList list, const billwidgets::ShownFigures &figures);
    // 重整&關閉
    forms::Button *packButton(const QString &caption);

    tables::TableSet &m_tables;

private:
    void changeAccounts(void (*change)(tables::TableSet &, QStringList *));
    void storeRow();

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
