#include "accounting/payment_dialog.h"

#include "accounting/texts.h"

#include <algorithm>

using namespace forms;
using rules::AmountKind;

namespace accounting {

PaymentDialog::PaymentDialog(QWidget *parent, tables::TableSet &tables, const store::Record &vehicle,
                             QDate today)
    : Dialog(parent, {.name = "input_cbkm", .title = "會計檔- -客戶簽帳入金"})
    , m_tables(tables)
    , m_today(today)
    , m_account(rules::Account::of(vehicle))
    , m_figures(rules::accountFigures(tables, m_account))
    , m_wasOverpaid(m_account.isCompany() && m_figures.billCount > 0 && m_figures.receivable() < 0)
{
    setContent(makeContent(vehicle));
}

bool PaymentDialog::isWriting() const
{
    return std::ranges::any_of(m_amounts,
                               [](const auto &amount) { return !amount.second->text().trimmed().isEmpty(); });
}

void PaymentDialog::activated()
{
    sendFocus(m_amounts.at(AmountKind::Payment));
}

void PaymentDialog::shown()
{
    const texts::AccountWording &wording = m_account.isCompany() ? texts::ofCompany : texts::ofPlate;
    if (m_figures.billCount == 0) {
        tell(this, wording.noBill);
        accept();
    } else if (m_figures.receivable().isZero() && ask(this, wording.removeSettled)) {
        rules::removeAccount(m_tables, m_account);
        tell(this, wording.removed);
        accept();
    }
}

rules::TypedAmount PaymentDialog::typed(AmountKind kind) const
{
    return rules::readAmount(m_tables, kind, m_amounts.at(kind)->textValue());
}

rules::Payment PaymentDialog::payment() const
{
    const rules::TypedAmount tax = typed(AmountKind::Tax);
    return {.date = m_date->dateValue(),
            .amount = typed(AmountKind::Payment).value,
            .allowance = typed(AmountKind::Allowance).value,
            .tax = tax.isBlank() ? std::nullopt : std::optional(tax.value),
            .method = m_method->textValue(),
            .invoice = m_invoice->textValue()};
}

// Only the cancel button gets the clerk out of a box that holds no amount, so nothing else meets one.
bool PaymentDialog::checkAmount(AmountKind kind)
{
    const rules::TypedAmount amount = typed(kind);
    if (!amount.isRefused())
        return true;
    tell(this,
         amount.state == rules::TypedAmount::State::TooLarge ? texts::amountTooLarge : texts::notAnAmount);
    refuseAndFocus(m_amounts.at(kind));
    return false;
}

void PaymentDialog::amountLeft(AmountKind kind)
{
    if (!checkAmount(kind) || kind == AmountKind::Tax)
        return;
    m_remainingDebt = rules::remainingDebt(m_figures, payment());
    if (m_remainingDebt >= 0)
        return;

    m_wasOverpaid = true;
    const bool isPayment = kind == AmountKind::Payment;
    if (isPayment)
        m_method->setValue(QString("有溢付款"));
    if (ask(this, isPayment ? texts::paymentTooHigh : texts::allowanceTooHigh))
        refuseAndFocus(m_cancel);
}

void PaymentDialog::methodLeft()
{
    if (typed(AmountKind::Payment).isBlank())
        return refuseAndFocus(m_cancel);
    if (m_remainingDebt.isZero()) {
        m_wasPaidOff = true;
        if (ask(this, texts::clearPaidAccount))
            return clearAccount();
    }
    m_maySave = true;
    sendFocus(m_save);
}

void PaymentDialog::clearAccount()
{
    bool isCleared = false;
    attempt(this, [&] { isCleared = rules::clearAccount(m_tables, m_account, payment(), m_today); });
    if (!isCleared)
        return refuseAndFocus(m_method);
    tell(this, texts::accountCleared);
    accept();
}

void PaymentDialog::save()
{
    rules::savePayment(m_tables, m_account, payment(), m_today);
    tell(this, texts::paymentSaved);
    accept();
}

} // namespace accounting
