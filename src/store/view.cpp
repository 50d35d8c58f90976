#include "store/view.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace store {

View::View(const TableFile &file)
    : m_file(file)
{
}

void View::setOrder(const Order &order)
{
    if (order.firstKey != m_order.firstKey || order.secondKey != m_order.secondKey)
        forget();
    m_order = order;
}

Condition View::exchangeCondition(Condition condition)
{
    forget();
    return std::exchange(m_condition, std::move(condition));
}

const std::vector<int> &View::numbers() const
{
    if (!m_numbers) {
        std::vector<int> selected;
        for (int number = 1; number <= m_file.count(); ++number) {
            if (isSelected(number))
                selected.push_back(number);
        }
        sort(selected);
        m_numbers = std::move(selected);
    }
    return *m_numbers;
}

std::optional<int> View::positionOf(int number) const
{
    const auto place = placeOf(number);
    if (place == numbers().end() || *place != number)
        return std::nullopt;
    return int(place - numbers().begin());
}

bool View::isSelected(int number) const
{
    return !m_condition || m_condition(Record(m_file, m_file.row(number), number));
}

void View::rowWillChange(int number)
{
    if (m_numbers && positionOf(number))
        m_numbers->erase(placeOf(number));
}

void View::rowChanged(int number)
{
    if (m_numbers && isSelected(number))
        m_numbers->insert(placeOf(number), number);
}

// The first sixteen bytes of each key are gathered beforehand: they decide nearly every comparison, which
// then need not reach into rows scattered over a large file.
void View::sort(std::vector<int> &numbers) const
{
    const std::vector<Column> columns = keys();
    if (columns.empty())
        return;

    struct Entry {
        std::pair<quint64, quint64> head;
        int number;
    };
    constexpr size_t headSize = sizeof(Entry::head);
    size_t keySize = 0;
    for (const Column &column : columns)
        keySize += size_t(column.width);

    std::vector<Entry> entries;
    entries.reserve(numbers.size());
    for (const int number : numbers) {
        std::array<char, headSize> head{};
        size_t used = 0;
        for (const Column &column : columns)
            used += column.bytes(m_file.row(number)).copy(head.data() + used, headSize - used);
        entries.push_back({{qFromBigEndian<quint64>(&head[0]), qFromBigEndian<quint64>(&head[8])}, number});
    }
    std::ranges::sort(entries, [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        return keySize <= headSize ? a.number < b.number : precedes(columns, a.number, b.number);
    });
    std::ranges::transform(entries, numbers.begin(), &Entry::number);
}

std::vector<Column> View::keys() const
{
    std::vector<Column> columns;
    for (const FieldName &name : {m_order.firstKey, m_order.secondKey}) {
        if (name != FieldName())
            columns.push_back(m_file.column(name));
    }
    return columns;
}

bool View::precedes(const std::vector<Column> &keys, int a, int b) const
{
    for (const Column &key : keys) {
        if (const int difference = key.bytes(m_file.row(a)).compare(key.bytes(m_file.row(b))))
            return difference < 0;
    }
    return a < b;
}

std::vector<int>::const_iterator View::placeOf(int number) const
{
    return std::ranges::lower_bound(numbers(), number,
                                    [this, keys = keys()](int a, int b) { return precedes(keys, a, b); });
}

} // namespace store
