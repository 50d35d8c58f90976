/*
 * Builds the list of timed clerk actions. Each command holds a work function on the shared tables
 * and a target, and where the work needs a certain state, an untimed preparation that brings it
 * about. The functions move, sort and filter the tables themselves, so a command finds the order
 * and position that an earlier one left and has to set what it depends on. Several start from
 * customer(), which ties check-in, payment, history and statement to one car. Answers go through
 * require(), which turns a refusal into a store::Error, and values that a screen would show go to
 * DoNotOptimize, so that the compiler can't drop the reading of them.
 */
#include "commands.h"

#include "rules/history.h"
#include "rules/journal.h"
#include "rules/payment.h"
#include "rules/settlement.h"
#include "rules/shop_floor.h"
#include "rules/statistics.h"
#include "rules/totals.h"
#include "rules/upkeep.h"
#include "store/error.h"
#include "tables/charge.h"
#include "tables/journal.h"

#include <benchmark/benchmark.h>

using namespace tables;
using benchmark::DoNotOptimize;

namespace bench {
namespace {

// Targets are plain text that ends up in the last column of the report; nothing compares a
// measured time with them.
constexpr char instant[] = "16; 100 on first use";
constexpr char wholeTable[] = "150";
constexpr int rowsOnView = 30;
constexpr size_t columnsOnView = 20;

QDate today()
{
    return QDate::currentDate();
}

rules::Period allYears()
{
    // Thirty years reach back past the 25 that the big folder is filled with, so the period covers
    // all of its orders.
    return {today().addYears(-30), today()};
}

void require(bool isDone)
{
    // The rules report a refusal in their return value. Unchecked, a refused command would be
    // timed as if it had done its work.
    if (!isDone)
        throw store::Error("A command was refused.");
}

void showRecord(const store::Record &record, std::span<const store::Field> fields)
{
    for (const store::Field &field : fields)
        DoNotOptimize(record.text(field));
}

void showGrid(store::Table &table, const store::Layout &layout)
{
    // first() must not be asked for more than the span holds, hence the minimum: a layout of one
    // field shows one column, a layout of 40 shows 20.
    const auto columns = std::span(layout.fields).first(std::min(layout.fields.size(), columnsOnView));
    // The view ends at the current position: at position 100 top is 70 and rows 70 to 99 are read.
    // At position 12 top is 0, and a short table ends the loop at its size.
    const int top = std::max(0, table.position() - rowsOnView);
    for (int row = top; row < std::min(table.size(), top + rowsOnView); ++row)
        showRecord(table.at(row), columns);
}

// The customer of the newest archived order.
rules::Account customer(TableSet &tables)
{
    // Record numbers start at 1, so count() is the number of the last one.
    return rules::Account::of(tables.archivedOrders.record(tables.archivedOrders.count()));
}

void sendCustomerAway(TableSet &tables)
{
    // checkIn() throws on any answer but Done, so the car's open order from an earlier round has
    // to go before the car comes in again.
    tables.openOrders.pack(rules::hasPlate(customer(tables).plate));
}

void checkIn(TableSet &tables)
{
    // The new order is expected to be the current row afterwards: it is read here, and
    // settleOrder() goes on to fill that same row.
    require(rules::checkIn(tables, customer(tables).plate, today()) == rules::CheckIn::Done);
    showRecord(tables.openOrders.current(), open_order::layout().fields);
}

// Paid in part, so that archiving writes all four tables.
void settleOrder(TableSet &tables)
{
    // This order matters: the old order goes, a new one is opened, and the fields below are set on
    // it. One item at 3000 with 1000 received leaves a rest for the customer's account.
    sendCustomerAway(tables);
    checkIn(tables);
    store::Table &orders = tables.openOrders;
    orders.set(order::line(1).quantity, 1);
    orders.set(order::line(1).price, 3000);
    orders.set(order::received, 1000);
    orders.set(order::settlementMark, rules::onAccountMark);
    orders.set(order::payDate, today());
    rules::saveOpenOrder(tables);
}

void save(TableSet &tables)
{
    // Each run raises the price by 10, for instance from 3000 to 3010, so there is a changed value
    // to write every time.
    tables.openOrders.set(order::line(1).price, tables.openOrders[order::line(1).price] + 10);
    rules::saveOpenOrder(tables);
}

void archive(TableSet &tables)
{
    // The books may have been reopened since settleOrder() ran, which loses the position, so the
    // settled order is looked up again as the last row.
    tables.openOrders.last();
    require(rules::archiveOrder(tables, today()) == rules::Archiving::Done);
}

void leaveDebt(TableSet &tables)
{
    settleOrder(tables);
    archive(tables);
}

void pay(TableSet &tables)
{
    // Needs no preparation, as the amount is fixed and doesn't depend on what the customer owes.
    require(
        rules::savePayment(tables, customer(tables), {.date = today(), .amount = 100, .tax = 5}, today()));
}

void payOff(TableSet &tables)
{
    // The payment must equal the debt, so the debt is read first, within the timed part. Each
    // round clears the account, which is why leaveDebt() runs before every one.
    const store::Decimal debt = rules::accountFigures(tables, customer(tables)).receivable();
    require(rules::clearAccount(tables, customer(tables), {.date = today(), .amount = debt}, today()));
}

void showRegister(TableSet &tables)
{
    // Another command, such as the grid by make, may have left the register in a different order.
    if (tables.vehicles.order() != vehicle::byPlate)
        tables.vehicles.setOrder(vehicle::byPlate);
    showRecord(tables.vehicles.current(), vehicle::layout().fields);
    showGrid(tables.vehicles, {.fields = {vehicle::plate}});
}

void move(TableSet &tables)
{
    tables.vehicles.next();
    showRegister(tables);
}

Command search(const char *name, const std::vector<store::Text> &fields, const QString &key)
{
    // The closure outlives this call, so it takes its own copies of fields and key.
    return {name, instant, [=](TableSet &tables) {
                {
                    // The inner block ends the selection before showRegister() runs, so the
                    // narrowed register is used for the grid of matches alone.
                    const store::Selection matches(tables.vehicles, store::contains(fields, key));
                    showGrid(tables.vehicles, vehicle::layout());
                }
                showRegister(tables);
            }};
}

void showHistory(TableSet &tables)
{
    store::Table &orders = tables.archivedOrders;
    // Within one plate the rows then follow the check-in date, so last() below lands on the car's
    // newest visit.
    orders.setOrder(archived_order::byPlateAndCheckIn);
    const store::Selection ofCar(orders, order::plate, customer(tables).plate);
    orders.last();
    showRecord(orders.current(), archived_order::layout().fields);
}

void extractHistory(TableSet &tables)
{
    require(rules::extractHistory(tables, customer(tables).plate, allYears()).has_value());
}

void showStatement(TableSet &tables)
{
    DoNotOptimize(rules::accountFigures(tables, customer(tables)));
    // leaveDebt() has run before this, so the account has a charge to show.
    const store::Selection account(tables.charges, customer(tables).rows());
    tables.charges.setOrder(charge::byDate);
    showGrid(tables.charges, charge::layout());
}

// Sorts anew each time. The sums are those that the grid's screen shows.
Command grid(const char *name, store::Table &(*tableOf)(TableSet &), const store::Order &order,
             const store::Layout &layout, void (*sums)(TableSet &) = nullptr)
{
    return {name, wholeTable, [=](TableSet &tables) {
                store::Table &table = tableOf(tables);
                if (sums)
                    sums(tables);
                // Going back to the stored order makes the next line a real change of order, even
                // when the round before left the table sorted in just this way.
                table.setOrder(store::storedOrder);
                table.setOrder(order);
                table.last();
                showGrid(table, layout);
            }};
}

void markRows(TableSet &tables)
{
    // One commit covers the marks in all four tables. A mark is set on the current row and needs
    // store() to be written, and since this runs before each round, every rebuild has marked rows
    // to deal with.
    store::Transaction transaction(tables.database);
    for (store::Table *table : {&tables.vehicles, &tables.archivedOrders, &tables.charges, &tables.journal}) {
        table->goTo(1);
        table->setMarked(true);
        table->store();
    }
    transaction.commit();
}

} // namespace

std::vector<Command> commands()
{
    // These lambdas capture nothing, so they convert to the function pointer that grid() takes.
    // Without the written return type they would return a table by value instead of a reference.
    const auto vehicles = [](TableSet &tables) -> store::Table & { return tables.vehicles; };
    const auto orders = [](TableSet &tables) -> store::Table & { return tables.archivedOrders; };
    const auto entries = [](TableSet &tables) -> store::Table & { return tables.journal; };
    const auto charges = [](TableSet &tables) -> store::Table & { return tables.charges; };
    // A name must not contain a slash, because TableReporter takes the text before the first slash
    // as the name of the row. Neighbours need different names, or their times would land in one
    // row.
    return {
        {"move in the register", instant, move},
        search("search by plate", {vehicle::plate}, "A-12"),
        search("search by company, address or remark", {vehicle::company, vehicle::address, vehicle::remark},
               "成功路"),
        {"check-in", instant, checkIn, sendCustomerAway},
        {"save", instant, save},
        {"archiving", instant, archive, settleOrder},
        {"payment", instant, pay},
        {"payment that clears the account", instant, payOff, leaveDebt},
        {"a car's history", instant, showHistory},
        {"a car's history, copied for printing", instant, extractHistory},
        {"a car's statement", instant, showStatement, leaveDebt},
        grid("register grid by make", vehicles, vehicle::byMake, vehicle::layout()),
        grid("archived orders by date", orders, archived_order::byCheckIn, archived_order::layout()),
        grid("journal by date, with totals", entries, journal::byDate, journal::layout(),
             [](TableSet &tables) { DoNotOptimize(rules::journalTotals(tables)); }),
        grid("journal by code", entries, journal::byCodeAndDate, journal::layout()),
        grid("all charge rows, with totals", charges, charge::byCompanyAndPlate, charge::layout(),
             [](TableSet &tables) { DoNotOptimize(rules::allAccountFigures(tables)); }),
        {"journal statistics of all years", wholeTable,
         [](TableSet &tables) { DoNotOptimize(rules::journalStatistics(tables, allYears())); }},
        {"business statistics of all years", wholeTable,
         [](TableSet &tables) {
             // Earlier commands leave the archived orders sorted by date or by plate, so the
             // stored order is set again here.
             tables.archivedOrders.setOrder(store::storedOrder);
             DoNotOptimize(rules::businessStatistics(tables, allYears()));
         }},
        {"rebuild-all with marked rows", "2000", [](tables::TableSet &tables) { rules::rebuildAll(tables); },
         markRows, 3},
    };
}

} // namespace bench
