/*
 * Holds the state that the two halves of the payment dialog share. The make functions create the
 * boxes and store the pointers, and the handlers then read the boxes and consult m_entry, which
 * remembers what has been asked and answered.
 */
#pragma once

#include "forms/box.h"
#include "forms/dialog.h"
#include "rules/payment.h"
#include "rules/typed_amount.h"

#include <map>

namespace accounting {

// Takes one payment into a vehicle's charge account. The account's figures stay as they were on opening.
class PaymentDialog : public forms::Dialog
{
    Q_OBJECT

public:
    PaymentDialog(QWidget *parent, tables::TableSet &tables, const store::Record &vehicle, QDate today);

    bool isWriting() const override;

private:
    // In payment_layout.cpp.
    QLayout *makeContent(const store::Record &vehicle);
    QLayout *makeFigures();
    QLayout *makeEntry();
    QLayout *makeNotices();

    void activated() override;
    void shown() override;

    rules::TypedAmount typed(rules::AmountKind kind) const;
    rules::Payment payment() const;
    forms::Refusal amountRefusal(rules::AmountKind kind) const;
    void amountLeft(rules::AmountKind kind);
    void methodLeft();
    bool isBookable();
    bool maySave() const;
    void sayWhySaveWaits();
    void clearAccount();
    void save();

    tables::TableSet &m_tables;
    const QDate m_today;
    // Must stay declared ahead of m_entry, which is constructed from it: members are initialised
    // in the order of declaration.
    const rules::Account m_account;
    rules::PaymentEntry m_entry;

    // Filled by makeEntry() with a box for payment, allowance and tax. Lookups use at(), which
    // throws for a kind that has no box.
    std::map<rules::AmountKind, forms::Box *> m_amounts;
    forms::Box *m_date = nullptr;
    forms::Box *m_invoice = nullptr;
    forms::Box *m_method = nullptr;
    // Kept because methodLeft() sends the focus here.
    forms::Button *m_save = nullptr;

    // Once set, these stay so.
    bool m_wasPaidOff = false;
    // Set by methodLeft() once the entry is bookable and was not ended by clearing the account;
    // saving waits for it.
    bool m_isMethodLeft = false;
};

} // namespace accounting
