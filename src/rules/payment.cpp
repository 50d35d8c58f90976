/*
 * Checks a payment, works out the debt it leaves, and books it either as a row in the charge
 * account or as the end of that account. savePayment() and clearAccount() make their refusals
 * first, then open a transaction and share book() for the journal; the one adds a charge row, the
 * other removes the account. PaymentEntry serves the typing beforehand: it writes to no table and
 * keeps the figures, the overpaid flag and the amounts called a mistake from box to box.
 */
#include "rules/payment.h"

#include "rules/journal.h"
#include "rules/notes.h"
#include "tables/charge.h"
#include "tables/journal.h"

using namespace tables;

namespace rules {
namespace {

void addPaymentRow(store::Table &charges, const Account &account, const Payment &payment, QDate today)
{
    const bool byCompany = account.isCompany();
    charges.append();
    // A company's payment carries the company code and a dashed plate, any other the plate and no
    // code, so the row names one account only.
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
    // An allowance alone is enough: amount 0 with allowance 50 still gets its journal line, over
    // 0.
    if (payment.paysIntoAccount()) {
        bookIncome(tables,
                   {.date = payment.date,
                    .code = journal_code::incomeCode(2),
                    .text = text,
                    .amount = payment.amount,
                    .note = notes::paymentInJournal(account, payment)},
                   today);
    }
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

PaymentFault faultOf(const Payment &payment)
{
    if (!payment.date.isValid())
        return PaymentFault::NoDate;
    // A tax alone passes only when it is not 0 and an amount was typed, be it a typed 0.
    const bool paysTax = payment.tax && !payment.tax->isZero() && !payment.isAmountBlank;
    if (!payment.paysIntoAccount() && !paysTax)
        return PaymentFault::NothingPaid;
    return PaymentFault::None;
}

store::Decimal remainingDebt(const AccountFigures &account, const Payment &payment)
{
    // With 1000 receivable, 900 paid and 100 allowed leave 0; the tax does not enter.
    return account.receivable() - (payment.amount + payment.allowance);
}

PaymentEntry::PaymentEntry(const Account &account, const AccountFigures &figures)
    : m_figures(figures)
    , m_wasOverpaid(account.isCompany() && figures.billCount > 0 && figures.receivable() < 0)
{
}

bool PaymentEntry::amountLeft(const Payment &payment)
{
    m_remainingDebt = rules::remainingDebt(m_figures, payment);
    const bool isOverpaid = m_remainingDebt < 0;
    // Only ever switched on, so correcting the amount does not clear it.
    m_wasOverpaid |= isOverpaid;
    return isOverpaid;
}

void PaymentEntry::answerMistake(const Payment &payment, bool isMistake)
{
    // Cleared first, so that a no also withdraws an earlier yes.
    m_mistake.reset();
    if (isMistake)
        m_mistake = {payment.amount, payment.allowance};
}

bool PaymentEntry::isCalledMistake(const Payment &payment) const
{
    // An empty m_mistake equals no pair, so this is false until a mistake has been confirmed.
    return m_mistake == std::pair(payment.amount, payment.allowance);
}

bool savePayment(TableSet &tables, const Account &account, const Payment &payment, QDate today,
                 QStringList *debtsLeft)
{
    if (faultOf(payment) != PaymentFault::None)
        return false;
    accountFigures(tables, account); // an account that cannot be summed takes no payment
    store::Transaction transaction(tables.database);
    if (payment.paysIntoAccount()) {
        addPaymentRow(tables.charges, account, payment, today);
        updatePreviousDebts(tables, debtsLeft);
    }
    book(tables, account, payment, "欠帳入金", today);
    tables.openOrders.last();
    transaction.commit();
    return true;
}

bool clearAccount(TableSet &tables, const Account &account, const Payment &payment, QDate today,
                  QStringList *debtsLeft)
{
    // The debt must come out at exactly 0: 1 still owed and 1 too much are both refused.
    if (faultOf(payment) != PaymentFault::None
        || !remainingDebt(accountFigures(tables, account), payment).isZero())
        return false;

    store::Transaction transaction(tables.database);
    book(tables, account, payment, "簽帳現入", today);
    removeAccount(tables, account, debtsLeft);
    tables.openOrders.last();
    transaction.commit();
    return true;
}

} // namespace rules
