#pragma once

#include "rules/account.h"
#include "rules/typed_amount.h"

#include <optional>

// Payments into a charge account. Each is one transaction and throws store::Error on failure.
namespace rules {

struct Payment {
    QDate date;
    store::Decimal amount;
    store::Decimal allowance;
    std::optional<store::Decimal> tax; // gets a journal line of its own, even when 0; lowers no debt
    QString method;
    QString invoice;
    bool isAmountBlank = false; // nothing typed as the amount: a tax alone is then no payment

    // Whether it goes into the account, with a payment row and a journal line of its own.
    bool paysIntoAccount() const { return !amount.isZero() || !allowance.isZero(); }
};

// Why a payment cannot be booked: without a date no period would ever show the money, and a payment without
// an amount, an allowance or a tax brings nothing. One with only a tax is booked as its journal line alone.
enum class PaymentFault { None, NoDate, NothingPaid };
PaymentFault faultOf(const Payment &payment);

// What is still owed after the payment; below 0 when it pays too much.
store::Decimal remainingDebt(const AccountFigures &account, const Payment &payment);

// The method that a payment which pays too much is booked under.
inline constexpr char overpaidMethod[] = "有溢付款";

// One payment as the clerk types it, box by box. The account's figures stay as they were on opening.
class PaymentEntry
{
public:
    PaymentEntry(const Account &account, const AccountFigures &figures);

    const AccountFigures &figures() const { return m_figures; }
    store::Decimal remainingDebt() const { return m_remainingDebt; } // as of the last amount left
    bool wasOverpaid() const { return m_wasOverpaid; }               // once so, it stays so

    // On leaving the payment or the allowance box. True when the payment now pays too much: the clerk is to
    // be asked whether the amount was typed in error, and a payment box left so calls for overpaidMethod.
    [[nodiscard]] bool amountLeft(const Payment &payment);

    // The clerk's answer to that question. Amounts called a mistake are never saved: isCalledMistake() holds
    // until one of them changes or the clerk answers otherwise.
    void answerMistake(const Payment &payment, bool isMistake);
    bool isCalledMistake(const Payment &payment) const;

private:
    AccountFigures m_figures;
    store::Decimal m_remainingDebt;
    bool m_wasOverpaid;
    std::optional<std::pair<store::Decimal, store::Decimal>> m_mistake;
};

// Adds a payment row, books the money, and brings the previous debt of the open orders up to date; the
// last open order becomes current. Returns false, and writes nothing, for a payment that faultOf() refuses.
// Throws store::UnreadableValue, writing nothing, where the account itself cannot be summed.
[[nodiscard]] bool savePayment(tables::TableSet &tables, const Account &account, const Payment &payment,
                               QDate today, QStringList *debtsLeft = nullptr);

// Books a payment that leaves no debt, and removes the account instead of adding a row to it. Returns
// false, and writes nothing, if the payment does not settle the account exactly or faultOf() refuses it.
[[nodiscard]] bool clearAccount(tables::TableSet &tables, const Account &account, const Payment &payment,
                                QDate today, QStringList *debtsLeft = nullptr);

} // namespace rules
