#include "rules/payment.h"

#include "rules/journal.h"
#include "rules/notes.h"
#include "tables/charge.h"
#include "tables/journal.h"

using namespace tables;

namespace rules {
namespace {

// Under a code that begins with a blank, the account is the company's but the payment is the plate's.
bool isPaidByCompany(const Account &account)
{
    return account.isCompany() && !account.companyCode.startsWith(u' ');
}

void setPreviousDebt(store::Table &orders, const Account &account, store::Decimal debt)
{
    const store::Condition isAffected = isPaidByCompany(account)
                                            ? store::equals(order::companyCode, account.companyCode)
                                            : hasPlate(account.plate);
    for (const int number : orders.find(isAffected)) {
        orders.goTo(number);
        orders.set(open_order::previousDebt, debt);
        orders.set(open_order::totalOwed, orders[order::owed] + debt);
    }
    orders.last();
}

void addPaymentRow(store::Table &charges, const Account &account, const Payment &payment, QDate today)
{
    const bool byCompany = isPaidByCompany(account);
    charges.append();
    charges.set(charge::plate, byCompany ? "--------" : account.plate);
    charges.set(charge::companyCode, byCompany ? account.companyCode : "");
    charges.set(charge::owner, "-------");
    charges.set(charge::date, payment.date);
    charges.set(charge::note, notes::paymentRow(payment));
    charges.set(charge::payment, payment.amount);
    charges.set(charge::paymentAllowance, payment.allowance);
    charges.set(charge::paymentTax, payment.tax.value_or(0));
    charges.set(charge::entered, today);
    charges.set(charge::invoice, notes::stripped(payment.invoice));
    charges.store();
}

void book(TableSet &tables, const Account &account, const Payment &payment, const QString &text, QDate today)
{
    bookIncome(tables,
               {.date = payment.date,
                .code = journal_code::incomeCode(2),
                .text = text,
                .amount = payment.amount,
                .note = notes::paymentInJournal(account, payment)},
               today);
    if (payment.tax) {
        bookIncome(tables,
                   {.date = payment.date,
                    .code = journal_code::incomeCode(4),
                    .text = "外加營稅",
                    .amount = *payment.tax,
                    .note = notes::taxInJournal(account, payment)},
                   today);
    }
}

} // namespace

store::Decimal remainingDebt(const AccountFigures &account, const Payment &payment)
{
    return account.receivable() - (payment.amount + payment.allowance);
}

void savePayment(TableSet &tables, const Account &account, const Payment &payment, QDate today)
{
    store::Transaction transaction(tables.database);
    setPreviousDebt(tables.openOrders, account, remainingDebt(accountFigures(tables, account), payment));
    addPaymentRow(tables.charges, account, payment, today);
    book(tables, account, payment, "欠帳入金", today);
    transaction.commit();
}

bool clearAccount(TableSet &tables, const Account &account, const Payment &payment, QDate today)
{
    if (!remainingDebt(accountFigures(tables, account), payment).isZero())
        return false;

    store::Transaction transaction(tables.database);
    setPreviousDebt(tables.openOrders, account, 0);
    book(tables, account, payment, "簽帳現入", today);
    removeAccount(tables, account);
    transaction.commit();
    return true;
}

} // namespace rules
