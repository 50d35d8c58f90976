#include "store/table.h"

#include "store/error.h"

#include <algorithm>

// Reading and moving. The changes are in table_changes.cpp.
namespace store {

Table::Table(Database &database, std::unique_ptr<TableFile> file)
    : m_database(database)
    , m_file(std::move(file))
    , m_view(*m_file)
{
}

int Table::count(const Condition &condition) const
{
    int matches = 0;
    forEach([&](const Record &record) { matches += condition(record) ? 1 : 0; });
    return matches;
}

Decimal Table::sum(const Number &field, const Condition &condition) const
{
    Decimal total;
    forEach([&](const Record &record) {
        if (!condition || condition(record))
            total += record[field];
    });
    return total;
}

std::vector<int> Table::find(const Condition &condition) const
{
    std::vector<int> numbers;
    forEach([&](const Record &record) {
        if (condition(record))
            numbers.push_back(record.recordNumber());
    });
    m_view.sort(numbers);
    return numbers;
}

std::vector<int> Table::find(const Text &field, const QString &text) const
{
    std::vector<int> numbers = m_view.find({field.name, text});
    m_view.sort(numbers);
    return numbers;
}

void Table::setOrder(const Order &order)
{
    first();
    m_view.setOrder(order);
}

int Table::size() const
{
    return int(m_view.numbers().size()) + (isNew() ? 1 : 0);
}

Record Table::at(int position) const
{
    const std::vector<int> &numbers = m_view.numbers();
    return withPending(isNew() && position == size() - 1 ? count() + 1 : numbers.at(size_t(position)));
}

int Table::position() const
{
    if (isNew())
        return size() - 1;
    return hasCurrent() ? m_view.positionOf(recordNumber()).value_or(-1) : -1;
}

int Table::recordNumber() const
{
    if (isNew())
        return count() + 1;
    if (m_state.number == 0 && !m_view.numbers().empty())
        m_state.number = m_view.numbers().front();
    return m_state.number;
}

void Table::first()
{
    store();
    m_state.number = 0;
}

void Table::last()
{
    store();
    m_state.number = m_view.numbers().empty() ? 0 : m_view.numbers().back();
}

bool Table::next()
{
    return step(+1);
}

bool Table::previous()
{
    return step(-1);
}

bool Table::step(int distance)
{
    store();
    const int target = position() + distance;
    if (target < 0 || target >= size())
        return false;
    m_state.number = at(target).recordNumber();
    return true;
}

void Table::goTo(int number)
{
    if (isPending() && number == recordNumber())
        return;
    // Staying would let the caller change whichever record is current.
    if (number < 1 || number > count() || !m_view.isSelected(number))
        throw Error(m_file->fileName(),
                    "第 " + QString::number(number) + " 筆資料不在目前選取的資料中，無法移到該筆。");
    store();
    m_state.number = number;
}

bool Table::locate(const Condition &condition)
{
    store();
    const std::vector<int> matches = find(condition);
    const auto match =
        std::ranges::find_if(matches, [this](int number) { return m_view.isSelected(number); });
    if (match != matches.end())
        m_state.number = *match;
    return match != matches.end();
}

Record Table::current() const
{
    if (hasCurrent())
        return withPending(recordNumber());
    if (m_blankRow.size() != m_file->header().rowLength())
        m_blankRow = m_file->header().blankRow();
    return {*m_file, m_blankRow.constData(), 0};
}

Record Table::withPending(int number) const
{
    if (isPending() && number == recordNumber())
        return {*m_file, m_state.pending->bytes.constData(), number, &*m_state.pending};
    return record(number);
}

Selection::Selection(Table &table, Condition condition)
    : Selection(table, Filter{std::move(condition), {}})
{
}

Selection::Selection(Table &table, const Text &field, const QString &text)
    : Selection(table, Filter{equals(field, text), Lookup{field.name, text}})
{
}

Selection::Selection(Table &table, Filter filter)
    : m_table(table)
{
    table.store();
    m_numberBefore = std::exchange(table.m_state.number, 0);
    m_outer = table.m_view.exchangeFilter(std::move(filter));
}

Selection::~Selection()
{
    int &number = m_table.m_state.number;
    // A condition that meets a value it cannot read selects nothing here: a destructor must not throw.
    const auto selects = [this](const std::function<bool()> &test) {
        try {
            return test();
        } catch (const Error &) {
            return false;
        }
    };
    if (!selects([this] { return m_table.hasCurrent(); }) && m_numberBefore <= m_table.count())
        number = m_numberBefore;
    m_table.m_view.exchangeFilter(std::move(m_outer));
    if (number != 0 && !m_table.isPending() && !selects([&] { return m_table.m_view.isSelected(number); }))
        number = 0;
}

} // namespace store
