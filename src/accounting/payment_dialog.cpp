/*
 * Takes a payment from the typed boxes to the books. On showing, it first settles whether there is
 * anything to pay. Leaving an amount box may raise a question about paying too much, and leaving
 * the method box either clears a paid-off account or opens the way to saving. Each step calls
 * payment() to read the boxes anew, while m_entry keeps the figures and the answers given so far.
 */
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
    , m_entry(m_account, rules::accountFigures(tables, m_account))
{
    setContent(makeContent(vehicle));
}

bool PaymentDialog::isWriting() const
{
    // Only the amounts count as writing, since the date and the method are filled in from the
    // start. Spaces alone do not count.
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
    const rules::AccountFigures &figures = m_entry.figures();
    // An account without bills closes the dialog at once. One whose bills are all settled may be
    // removed on the spot; if the clerk declines, the dialog stays open for an entry.
    if (figures.billCount == 0) {
        tell(this, wording.noBill);
        accept();
    } else if (figures.receivable().isZero() && ask(this, wording.removeSettled)) {
        QStringList left;
        rules::removeAccount(m_tables, m_account, &left);
        tellAny(this, forms::texts::debtsLeft, left);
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
    const rules::TypedAmount amount = typed(AmountKind::Payment);
    const rules::TypedAmount tax = typed(AmountKind::Tax);
    // A blank tax box is passed on as no tax at all, which is not the same as a typed 0. For the
    // same reason isAmountBlank travels beside the amount, whose value alone would not show that
    // nothing was typed.
    return {.date = m_date->dateValue(),
            .amount = amount.value,
            .allowance = typed(AmountKind::Allowance).value,
            .tax = tax.isBlank() ? std::nullopt : std::optional(tax.value),
            .method = m_method->textValue(),
            .invoice = m_invoice->textValue(),
            .isAmountBlank = amount.isBlank()};
}

// Only the cancel button gets the clerk out of a box that holds no amount, so nothing else meets one.
Refusal PaymentDialog::amountRefusal(AmountKind kind) const
{
    return [this, kind](const Value &text) -> std::optional<Message> {
        using enum rules::TypedAmount::State;
        switch (rules::readAmount(m_tables, kind, std::get<QString>(text)).state) {
        case NotANumber:
            return texts::notAnAmount;
        case TooLarge:
            return texts::amountTooLarge;
        case TooFine:
            return texts::amountTooFine;
        // A blank box may be left, because allowance and tax are optional; whether enough was
        // entered is judged later, in isBookable().
        case Blank:
        case Good:
            break;
        }
        return std::nullopt;
    };
}

void PaymentDialog::amountLeft(AmountKind kind)
{
    // Tax raises no question about overpaying. For the other two, m_entry says whether one is due.
    if (kind == AmountKind::Tax || !m_entry.amountLeft(payment()))
        return;
    const bool isPayment = kind == AmountKind::Payment;
    // Set before the question, so the wording stays whichever way the clerk answers.
    if (isPayment)
        m_method->setValue(QString(rules::overpaidMethod));
    const bool isMistake = ask(this, isPayment ? texts::paymentTooHigh : texts::allowanceTooHigh);
    // Both answers are recorded: a mistake blocks saving through maySave(), and otherwise the
    // entry goes on with the amount as typed.
    m_entry.answerMistake(payment(), isMistake);
    if (isMistake)
        refuseAndFocus(m_amounts.at(kind));
}

void PaymentDialog::methodLeft()
{
    if (!isBookable())
        return;
    if (m_entry.remainingDebt().isZero()) {
        // Set before asking, so the notice of a paid-off account stays even if the clerk chooses
        // not to clear it. In that case the entry continues to the save button like one that
        // leaves a debt.
        m_wasPaidOff = true;
        if (ask(this, texts::clearPaidAccount))
            return clearAccount();
    }
    m_isMethodLeft = true;
    sendFocus(m_save);
}

// Says why not, and sends the clerk to the box that is wanting.
bool PaymentDialog::isBookable()
{
    switch (rules::faultOf(payment())) {
    case rules::PaymentFault::NoDate:
        tell(this, texts::noDate);
        refuseAndFocus(m_date);
        return false;
    case rules::PaymentFault::NothingPaid:
        tell(this, texts::nothingPaid);
        refuseAndFocus(m_amounts.at(AmountKind::Payment));
        return false;
    case rules::PaymentFault::None:
        break;
    }
    return true;
}

bool PaymentDialog::maySave() const
{
    // Leaving the method box once is enough for the first condition, but the second is checked
    // against what the boxes hold now.
    return m_isMethodLeft && !m_entry.isCalledMistake(payment());
}

void PaymentDialog::sayWhySaveWaits()
{
    // Says nothing once the method has been left: what holds saving back then is an amount the
    // clerk has just called a mistake.
    if (!m_isMethodLeft)
        tell(this, texts::methodFirst);
}

void PaymentDialog::clearAccount()
{
    // Starts as false, so that an attempt which does not run to its end counts as not cleared and
    // the dialog stays open.
    bool isCleared = false;
    QStringList left;
    attempt(this, [&] { isCleared = rules::clearAccount(m_tables, m_account, payment(), m_today, &left); });
    if (!isCleared)
        return refuseAndFocus(m_method);
    tellAny(this, forms::texts::debtsLeft, left);
    tell(this, texts::accountCleared);
    accept();
}

void PaymentDialog::save()
{
    QStringList left;
    // The order matters: savePayment() comes last, so nothing is booked unless the boxes pass.
    // They are checked again here because they can be changed after the method was left. Any
    // failure keeps the dialog open with the entry intact.
    if (!checkRefusals(this) || !isBookable()
        || !rules::savePayment(m_tables, m_account, payment(), m_today, &left))
        return;
    tellAny(this, forms::texts::debtsLeft, left);
    tell(this, texts::paymentSaved);
    accept();
}

} // namespace accounting
