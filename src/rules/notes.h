#pragma once

#include "rules/payment.h"

// The notes that the program writes into the books by itself. They are stored data that people search
// for, so their form never changes, the 會記 of the journal notes included.
namespace rules::notes {

QString receivedAtArchiving(const store::Record &order); // of the journal line
QString chargeBill(const store::Record &order);

QString paymentRow(const Payment &payment);
QString paymentInJournal(const Account &account, const Payment &payment);
QString taxInJournal(const Account &account, const Payment &payment);

// Takes off the blanks at both ends, and no other kind of space.
QString stripped(QString text);

} // namespace rules::notes
