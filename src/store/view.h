#pragma once

#include "store/record.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace store {

// The rows of one text field's value, as equals() finds them.
struct Lookup {
    FieldName field;
    QString text;
};

// Which rows a view selects: those that meet the condition, or every row without one. A lookup, where
// there is one, finds the same rows as the condition, through the field's own order.
struct Filter {
    Condition condition;
    std::optional<Lookup> lookup;
};

// The numbers of a table's selected rows in its order. Nothing is sorted until they are first asked for;
// from then on they are kept in step with single changes. The same holds for the order of each field that
// has been looked up in, by which the rows of one value are found without reading every row.
class View
{
public:
    explicit View(const TableFile &file);

    const Order &order() const { return m_order; }
    void setOrder(const Order &order);

    // Returns the filter that held before.
    Filter exchangeFilter(Filter filter);
    bool isNarrowed() const { return bool(m_filter.condition); }

    const std::vector<int> &numbers() const;
    std::optional<int> positionOf(int number) const;
    bool isSelected(int number) const;

    // The rows whose field holds the text, in stored order, whatever the selection.
    std::vector<int> find(const Lookup &lookup) const;

    // Call around every change of one stored row (only the second for a new one), or forget() after more.
    void rowWillChange(int number);
    void rowChanged(int number);
    void forget();

    // Puts any row numbers into this view's order.
    void sort(std::vector<int> &numbers) const;

private:
    // Row numbers by the field's text without trailing blanks, equal texts in stored order.
    using FieldOrder = std::vector<int>;

    std::vector<Column> keys() const;
    bool precedes(const std::vector<Column> &keys, int a, int b) const;
    std::vector<int>::const_iterator placeOf(int number) const;
    const FieldOrder &fieldOrder(const FieldName &field) const;
    FieldOrder::iterator placeIn(FieldOrder &order, const Column &column, int number) const;

    struct FieldNameHash {
        size_t operator()(const FieldName &name) const { return name.hash(); }
    };

    const TableFile &m_file;
    Order m_order;
    Filter m_filter;
    mutable std::optional<std::vector<int>> m_numbers;
    mutable std::unordered_map<FieldName, FieldOrder, FieldNameHash> m_fieldOrders;
};

} // namespace store
