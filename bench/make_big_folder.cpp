// Leaves the books of 25 years, up to today, in a new data folder. The password is that of any new folder.
//
// At scale 1 they hold 20,000 vehicles, 100,000 archived orders, 200,000 journal rows and 20,000 charge rows.

#include "invention.h"
#include "rules/journal.h"
#include "rules/payment.h"
#include "rules/settlement.h"
#include "rules/shop_floor.h"
#include "rules/totals.h"
#include "store/error.h"
#include "store/local_disk.h"
#include "tables/order.h"
#include "tables/password.h"

#include <QCoreApplication>

#include <iostream>

using namespace tables;

namespace {

constexpr int ordersAtScaleOne = 100'000;
constexpr int ordersPerVehicle = 5;
constexpr int journalRowsPerOrder = 2;
constexpr int ordersPerCommit = 2'000;
constexpr int carsInShop = 12;
constexpr int years = 25;

// Lives through the years by the program's own rules, so that the books agree with each other.
class Workshop
{
public:
    explicit Workshop(TableSet &tables)
        : m_tables(tables)
        , m_invention(tables)
    {
    }

    void run(int orderCount, QDate today)
    {
        const QDate opening = today.addYears(-years);
        for (int done = 0; done < orderCount;) {
            store::Transaction transaction(m_tables.database);
            for (const int end = std::min(done + ordersPerCommit, orderCount); done < end; ++done)
                serveCustomer(done, opening.addDays(opening.daysTo(today) * (done + 1) / orderCount));
            transaction.commit();
        }
        for (int car = 0; car < carsInShop; ++car) {
            if (rules::checkIn(m_tables, anyCustomer()[vehicle::plate], today) == rules::CheckIn::Done) {
                m_invention.fillWork();
                rules::saveOpenOrder(m_tables);
            }
        }
    }

private:
    // Cars stay with a workshop for some years, so customers come from the newest fifth of the register.
    store::Record anyCustomer()
    {
        const int newest = m_tables.vehicles.count();
        return m_tables.vehicles.record(m_invention.between(newest - newest / 5, newest));
    }

    // One order in eight goes on account, and three in five of those get paid: a charge row for five orders.
    void serveCustomer(int serial, QDate day)
    {
        const bool isNewCustomer = serial % ordersPerVehicle == 0;
        if (isNewCustomer) {
            m_tables.vehicles.append();
            m_invention.fillVehicle(day);
            m_tables.vehicles.store();
        }
        const store::Record car = isNewCustomer ? m_tables.vehicles.current() : anyCustomer();
        const bool isOnAccount = serial % 8 == 0;
        const store::Decimal price = repair(car, isOnAccount, day);
        if (isOnAccount && serial / 8 % 5 < 3) {
            const bool isPaid =
                rules::savePayment(m_tables, rules::Account::of(car),
                                   {.date = day, .amount = price, .method = m_invention.payMethod()}, day);
            if (!isPaid)
                throw store::Error("A payment was refused.");
        }
        while (m_tables.journal.count() < (serial + 1) * journalRowsPerOrder) {
            rules::beginJournalEntry(m_tables, day);
            m_invention.fillExpense();
            m_tables.journal.store();
        }
    }

    // No check-in: its search of the register, for each of so many orders, would take minutes.
    store::Decimal repair(const store::Record &car, bool isOnAccount, QDate day)
    {
        store::Table &orders = m_tables.openOrders;
        orders.append();
        for (const auto &field :
             {order::plate, order::make, order::owner, order::engineSize, order::companyCode})
            orders.copy(field, car);
        orders.set(order::checkedIn, day.addDays(-m_invention.between(0, 2)));
        m_invention.fillWork();
        if (m_invention.between(1, 10) == 1)
            orders.set(order::discountPercent, 90);
        rules::recomputeOpenOrder(m_tables);

        const store::Decimal price = orders[order::owed];
        orders.set(order::settlementMark, isOnAccount ? rules::onAccountMark : rules::paidMark);
        orders.set(order::payDate, day);
        orders.set(order::payMethod, isOnAccount ? "簽帳" : m_invention.payMethod());
        orders.set(order::invoice, m_invention.invoice());
        orders.set(order::received, isOnAccount ? 0 : price);
        rules::saveOpenOrder(m_tables);
        if (rules::archiveOrder(m_tables, day) != rules::Archiving::Done)
            throw store::Error("An order could not be archived.");
        return price;
    }

    TableSet &m_tables;
    bench::Invention m_invention;
};

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const double scale = arguments.value(2, "1").toDouble();
    if (arguments.size() < 2 || arguments.size() > 3 || arguments[1].startsWith(u'-')
        || !(scale >= 0.001 && scale <= 5)) {
        std::cerr << "Usage: make_big_folder FOLDER [SCALE]    (0.001 to 5; 1 makes about 400 MB)\n";
        return 2;
    }

    try {
        QDir().mkpath(arguments[1]);
        store::LocalDisk disk(arguments[1]);
        store::Database database(disk);
        if (!TableSet::isAbsentFrom(database))
            throw store::Error("The folder already holds tables.");
        TableSet tables = TableSet::create(database, hashPassword(firstPassword));
        Workshop(tables).run(qRound(ordersAtScaleOne * scale), QDate::currentDate());
    } catch (const store::Error &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
