/*
 * Sums charge rows into what an account owes and carries the result over to the open orders. A
 * charge row and an order belong together when their AccountKey shares a plate or a company code
 * that is not empty. AccountFigures collects the sums, and setPreviousDebts() puts them into the
 * current order. The commands at the end change the charges first and call updatePreviousDebts()
 * before they commit, because it sums the rows as they are stored.
 */
#include "rules/account.h"

#include "rules/totals.h"
#include "store/big5.h"
#include "store/error.h"
#include "tables/charge.h"

#include <map>
#include <optional>

using namespace tables;

namespace rules {

namespace {

bool isBlank(const QString &plate)
{
    return plate.trimmed().isEmpty();
}

// The message of the store::UnreadableValue that reading throws, or nothing.
QString whyUnreadable(const std::function<void()> &read)
{
    try {
        read();
        return {};
    } catch (const store::UnreadableValue &error) {
        return error.message();
    }
}

} // namespace

store::Condition hasPlate(const QString &plate)
{
    // Without this test a blank plate would select the rows that have no plate, which belong to no
    // single customer.
    if (isBlank(plate))
        return [](const store::Record &) { return false; };
    return store::equals(vehicle::plate, plate);
}

std::vector<int> findPlate(const store::Table &table, const QString &plate)
{
    return isBlank(plate) ? std::vector<int>() : table.find(vehicle::plate, plate);
}

// The key holds views and owns no bytes. Whoever needs it for longer than the row must copy it, as
// updatePreviousDebts() does for its indexes.
AccountKey AccountKey::of(const store::Record &row)
{
    return {.plate = row.trimmedBytes(vehicle::plate), .companyCode = row.trimmedBytes(vehicle::companyCode)};
}

Account Account::of(const store::Record &vehicleOrOrder)
{
    return {.plate = vehicleOrOrder[vehicle::plate], .companyCode = vehicleOrOrder[vehicle::companyCode]};
}

store::Condition Account::rows() const
{
    // As stored; a text that Big5 lacks is in no row.
    const auto stored = [](const QString &text) {
        // A text that cannot be encoded becomes empty here, and the condition below lets no empty
        // key match. Trailing blanks go because AccountKey::of() compares without them.
        QByteArray bytes = store::big5::encode(text).value_or(QByteArray());
        while (bytes.endsWith(' '))
            bytes.chop(1);
        return std::string(store::big5::view(bytes));
    };
    // The condition holds its own copies, so it may outlive the account. With a blank company code
    // only the plate can match. With plate P and code C it takes the rows of P and those of C, and
    // a row that has both is still taken once.
    return [plate = stored(plate),
            companyCode = isCompany() ? stored(companyCode) : std::string()](const store::Record &row) {
        const AccountKey key = AccountKey::of(row);
        return (!key.plate.empty() && key.plate == plate)
               || (!key.companyCode.empty() && key.companyCode == companyCode);
    };
}

AccountFigures &AccountFigures::operator+=(const AccountFigures &other)
{
    billCount += other.billCount;
    paymentCount += other.paymentCount;
    owed += other.owed;
    payments += other.payments;
    allowances += other.allowances;
    return *this;
}

AccountFigures AccountFigures::of(const store::Record &row)
{
    const store::Decimal payment = row[charge::payment];
    // A row counts either as a bill or as a payment, never as both, but all its amounts are
    // summed. A bill of 1,000 followed by a payment of 500 with an allowance of 20 gives one of
    // each and a receivable of 480.
    return {.billCount = payment.isZero() ? 1 : 0,
            .paymentCount = payment.isZero() ? 0 : 1,
            .owed = row[charge::owed],
            .payments = payment,
            .allowances = row[charge::paymentAllowance]};
}

AccountFigures sumCharges(const store::Table &charges, const store::Condition &rows)
{
    AccountFigures figures;
    charges.forEach([&](const store::Record &row) {
        // A condition made by default is empty and must not be called; it stands for all rows.
        if (!rows || rows(row))
            figures += AccountFigures::of(row);
    });
    return figures;
}

AccountFigures accountFigures(TableSet &tables, const Account &account)
{
    tables.charges.setOrder(charge::byCompanyAndPlate);
    return sumCharges(tables.charges, account.rows());
}

AccountFigures allAccountFigures(TableSet &tables)
{
    tables.charges.setOrder(charge::byCompanyAndPlate);
    return sumCharges(tables.charges);
}

void setPreviousDebts(store::Table &orders, const AccountFigures &account)
{
    orders.set(open_order::previousBills, account.billCount);
    orders.set(open_order::previousDebt, account.receivable());
    // Comes last because the total is worked out from the current record, which must already hold
    // the new previous debt.
    orders.set(open_order::totalOwed, totalOwedOf(orders.current()));
}

// Works in three steps: index the open orders by plate and company code, add each charge row to
// the orders it belongs to, then write the orders whose figures differ. Several orders may share a
// key, so an index entry is a list of positions in `debts`.
void updatePreviousDebts(TableSet &tables, QStringList *debtsLeft)
{
    store::Table &orders = tables.openOrders;
    struct Debt {
        int order;
        AccountFigures account;
        QString unreadable; // what kept the account from being summed
        int lastRow = 0;    // so that a row of both its plate and its company counts once
    };
    std::vector<Debt> debts;
    // The rows of Account::rows(), found by their keys in one pass over the charges rather than in one for
    // each order.
    using Index = std::map<std::string, std::vector<size_t>, std::less<>>;
    Index byPlate;
    Index byCompany;
    orders.forEach([&](const store::Record &order) {
        const AccountKey key = AccountKey::of(order);
        if (!key.plate.empty())
            byPlate[std::string(key.plate)].push_back(debts.size());
        if (!key.companyCode.empty())
            byCompany[std::string(key.companyCode)].push_back(debts.size());
        // Must follow the index entries above: they noted debts.size() as the position that this
        // element is about to take.
        debts.push_back({.order = order.recordNumber()});
    });
    tables.charges.forEach([&](const store::Record &row) {
        std::optional<AccountFigures> ofRow; // read once, and only for a row of an open order
        QString unreadable;
        const auto addTo = [&](const Index &index, std::string_view key) {
            const auto match = index.find(key);
            if (match == index.end())
                return;
            for (const size_t at : match->second) {
                Debt &debt = debts[at];
                // The exchange notes the row and tells whether it was noted before. When row 7
                // matches an order by plate and again by company code, the second call finds 7 in
                // lastRow and skips it. An order that has met an unreadable row takes no further
                // sums, since they would be incomplete.
                if (std::exchange(debt.lastRow, row.recordNumber()) == row.recordNumber()
                    || !debt.unreadable.isEmpty())
                    continue;
                // A row is read when the first order needs it, and the figures or the message then
                // serve the others. A row that matches no open order is not read, so a bad figure
                // in it holds nothing up.
                if (!ofRow && unreadable.isEmpty())
                    unreadable = whyUnreadable([&] { ofRow = AccountFigures::of(row); });
                if (ofRow)
                    debt.account += *ofRow;
                else
                    debt.unreadable = unreadable;
            }
        };
        const AccountKey key = AccountKey::of(row);
        addTo(byPlate, key.plate);
        addTo(byCompany, key.companyCode);
    });

    QStringList left;
    store::Transaction transaction(tables.database);
    // Kept because the loop below moves through the orders; 0 means that there is no record to go
    // back to.
    const int current = orders.recordNumber();
    {
        // Whatever a screen has selected, every order can be gone to.
        const store::Selection everyOrder(orders, store::Condition());
        for (Debt &debt : debts) {
            const store::Record order = orders.record(debt.order);
            store::Decimal owed;
            if (debt.unreadable.isEmpty())
                debt.unreadable = whyUnreadable([&] { owed = order[order::owed]; });
            // Passing over the order leaves its stored debts untouched. Many orders can share one
            // bad charge row, so each message is listed once.
            if (!debt.unreadable.isEmpty()) {
                if (!left.contains(debt.unreadable))
                    left.append(debt.unreadable);
                continue;
            }
            // What is about to be written over is not read: a figure that cannot be read differs.
            const store::Decimal receivable = debt.account.receivable();
            // An order that already has the right figures is not written. With 800 owed on the
            // order and 480 receivable, the total must be 1,280.
            if (order.readNumber(open_order::previousBills) == store::Decimal(debt.account.billCount)
                && order.readNumber(open_order::previousDebt) == receivable
                && order.readNumber(open_order::totalOwed) == owed + receivable)
                continue;
            orders.goTo(debt.order);
            setPreviousDebts(orders, debt.account);
        }
        orders.store();
    }
    if (current != 0)
        orders.goTo(current);
    transaction.commit();
    // Filled only after the commit, so a failure before it adds nothing to the caller's list.
    if (debtsLeft)
        debtsLeft->append(left);
}

void storeCharge(TableSet &tables, QStringList *debtsLeft)
{
    store::Transaction transaction(tables.database);
    // The corrected row has to be stored first, or the debts would be summed from its old figures.
    tables.charges.store();
    updatePreviousDebts(tables, debtsLeft);
    transaction.commit();
}

void packCharges(TableSet &tables, QStringList *debtsLeft)
{
    store::Transaction transaction(tables.database);
    // Marked rows count until they are packed, so the debts can only be brought up to date after
    // this.
    tables.charges.pack();
    tables.charges.setOrder(charge::byCompanyAndPlate);
    updatePreviousDebts(tables, debtsLeft);
    transaction.commit();
}

void removeAccount(TableSet &tables, const Account &account, QStringList *debtsLeft)
{
    store::Transaction transaction(tables.database);
    tables.charges.setOrder(charge::byCompanyAndPlate);
    // An account with a company code loses the rows of every plate under that code, so open orders
    // of other vehicles may change too. The update below therefore goes over all of them.
    tables.charges.remove(account.rows());
    updatePreviousDebts(tables, debtsLeft);
    transaction.commit();
}

} // namespace rules
