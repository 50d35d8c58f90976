/*
 * Keeps row numbers sorted by the bytes of their fields and finds places in those lists by binary
 * search. numbers() builds the selection on first use, from a full scan or from the order of the
 * field looked up in. rowWillChange() takes a row out of the lists that exist, and rowChanged()
 * puts it back. Row numbers break ties; sort() must agree with precedes(), and fieldOrder() with
 * placeIn(), or the searches miss rows.
 */
#include "store/view.h"

#include "store/big5.h"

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
    // A mere change of the order's name keeps the sorted numbers. The field orders do not depend
    // on the keys and stay in any case.
    if (order.firstKey != m_order.firstKey || order.secondKey != m_order.secondKey)
        m_numbers.reset();
    m_order = order;
}

Filter View::exchangeFilter(Filter filter)
{
    m_numbers.reset();
    return std::exchange(m_filter, std::move(filter));
}

const std::vector<int> &View::numbers() const
{
    if (!m_numbers) {
        std::vector<int> selected;
        if (m_filter.lookup) {
            selected = find(*m_filter.lookup);
        } else {
            for (int number = 1; number <= m_file.count(); ++number) {
                if (isSelected(number))
                    selected.push_back(number);
            }
        }
        // Both ways deliver ascending numbers, which stand as they are when the order has no keys.
        sort(selected);
        m_numbers = std::move(selected);
    }
    return *m_numbers;
}

std::optional<int> View::positionOf(int number) const
{
    const auto place = placeOf(number);
    // placeOf() gives the first place not before the row, which may be another row's or the end.
    if (place == numbers().end() || *place != number)
        return std::nullopt;
    return int(place - numbers().begin());
}

bool View::isSelected(int number) const
{
    return !m_filter.condition || m_filter.condition(Record(m_file, m_file.row(number), number));
}

std::vector<int> View::find(const Lookup &lookup) const
{
    const Column &column = m_file.column(lookup.field);
    std::optional<QByteArray> wanted = big5::encode(lookup.text);
    if (!wanted)
        return {};
    // Rows are compared without their trailing blanks, so "AB " has to be cut to "AB" or it would
    // find nothing.
    while (wanted->endsWith(' '))
        wanted->chop(1);
    const FieldOrder &order = fieldOrder(lookup.field);
    const std::string_view text = big5::view(*wanted);
    const auto textOf = [&](int number) { return column.trimmedBytes(m_file.row(number)); };
    return {std::ranges::lower_bound(order, text, {}, textOf),
            std::ranges::upper_bound(order, text, {}, textOf)};
}

// Must run while the row still holds its old bytes, as the searches go by them. A list of numbers
// that does not exist yet is not built just to be shortened.
void View::rowWillChange(int number)
{
    if (m_numbers && positionOf(number))
        m_numbers->erase(placeOf(number));
    for (auto &[field, order] : m_fieldOrders) {
        if (const auto place = placeIn(order, m_file.column(field), number);
            place != order.end() && *place == number)
            order.erase(place);
    }
}

// The row must hold its new bytes by now and be absent from the lists, or it would stand there
// twice. Only the selection depends on the filter; the field orders take every row.
void View::rowChanged(int number)
{
    if (m_numbers && isSelected(number))
        m_numbers->insert(placeOf(number), number);
    for (auto &[field, order] : m_fieldOrders)
        order.insert(placeIn(order, m_file.column(field), number), number);
}

void View::forget()
{
    m_numbers.reset();
    m_fieldOrders.clear();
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
        // Keys of 8 and 10 bytes fill the head with 8 + 8, and as 18 exceeds 16, precedes()
        // settles equal heads. Keys of 8 and 6 bytes fit whole, so there the row number decides.
        for (const Column &column : columns)
            used += column.bytes(m_file.row(number)).copy(head.data() + used, headSize - used);
        // Read as big-endian, the two numbers compare just as the bytes would.
        entries.push_back({{qFromBigEndian<quint64>(&head[0]), qFromBigEndian<quint64>(&head[8])}, number});
    }
    std::ranges::sort(entries, [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        return keySize <= headSize ? a.number < b.number : precedes(columns, a.number, b.number);
    });
    std::ranges::transform(entries, numbers.begin(), &Entry::number);
}

// A default FieldName stands for no key, so this gives none, one or two columns.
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

// Sorted like the orders of sort(), but by the text without its trailing blanks, as equals() compares it.
const View::FieldOrder &View::fieldOrder(const FieldName &field) const
{
    if (const auto known = m_fieldOrders.find(field); known != m_fieldOrders.end())
        return known->second;

    const Column &column = m_file.column(field);
    struct Entry {
        std::pair<quint64, quint64> head;
        std::string_view text;
        int number;
    };
    constexpr size_t headSize = sizeof(Entry::head);
    std::vector<Entry> entries;
    entries.reserve(size_t(m_file.count()));
    for (int number = 1; number <= m_file.count(); ++number) {
        const std::string_view text = column.trimmedBytes(m_file.row(number));
        std::array<char, headSize> head{};
        // Zero bytes fill up a short text, which puts "AB" before "ABC".
        text.copy(head.data(), headSize);
        entries.push_back(
            {{qFromBigEndian<quint64>(&head[0]), qFromBigEndian<quint64>(&head[8])}, text, number});
    }
    std::ranges::sort(entries, [](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.text.size() > headSize || b.text.size() > headSize) {
            if (const int difference = a.text.compare(b.text))
                return difference < 0;
        }
        return a.number < b.number;
    });
    FieldOrder order(entries.size());
    std::ranges::transform(entries, order.begin(), &Entry::number);
    return m_fieldOrders.emplace(field, std::move(order)).first->second;
}

// Compares by text, then by number, just as fieldOrder() sorts. For a row that is not in the
// order, this is the place to insert it.
View::FieldOrder::iterator View::placeIn(FieldOrder &order, const Column &column, int number) const
{
    return std::ranges::lower_bound(
        order, std::pair(column.trimmedBytes(m_file.row(number)), number), {},
        [&](int other) { return std::pair(column.trimmedBytes(m_file.row(other)), other); });
}

} // namespace store
