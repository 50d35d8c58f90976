/*
 * Builds note texts from literal wording and the fields of an order, an account or a payment, and
 * leaves it to the callers to store them.
 */
#include "rules/notes.h"

#include "store/big5.h"
#include "tables/order.h"

using namespace tables;

namespace rules::notes {
namespace {

QString paymentHead(const Account &account, const Payment &payment)
{
    // The literals are raw, so both backslashes enter the note; in ordinary literals they would
    // shrink to one.
    return "會記.欠帳入金.車號" + stripped(account.plate) + R"(同公司\\)" + stripped(account.companyCode)
           + R"(發票\\)" + stripped(payment.invoice);
}

} // namespace

QString receivedAtArchiving(const store::Record &order)
{
    const QString plate = order[order::plate];
    // Fills the plate up to its field width as big5::width() counts it; max() gives a plate that
    // is too wide no padding instead of a negative count.
    const QString padding(std::max(0, order::plate.width - store::big5::width(plate)), u' ');
    return "現場.買單.車號" + plate + padding + "日期" + store::dateText(order[order::payDate]) + "發票"
           + stripped(order[order::invoice]) + R"(\ \)" + stripped(order[order::payMethod]);
}

QString chargeBill(const store::Record &order)
{
    return "現場.買單.日期" + store::dateText(order[order::payDate]) + R"(\ \)"
           + stripped(order[order::payMethod]);
}

QString paymentRow(const Payment &payment)
{
    return R"(會計.欠帳入金.發票\\)" + stripped(payment.invoice) + R"(\\)" + stripped(payment.method);
}

QString paymentInJournal(const Account &account, const Payment &payment)
{
    return paymentHead(account, payment) + R"( \ \)" + stripped(payment.method);
}

QString taxInJournal(const Account &account, const Payment &payment)
{
    return paymentHead(account, payment) + R"(\\外加營稅)";
}

QString stripped(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace rules::notes
