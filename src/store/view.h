#pragma once

#include "store/record.h"

#include <optional>
#include <vector>

namespace store {

// The numbers of a table's selected rows in its order. Nothing is sorted until they are first asked for;
// from then on they are kept in step with single changes.
class View
{
public:
    explicit View(const TableFile &file);

    const Order &order() const { return m_order; }
    void setOrder(const Order &order);

    // Returns the condition that held before; an empty one selects every row.
    Condition exchangeCondition(Condition condition);
    bool isNarrowed() const { return bool(m_condition); }

    const std::vector<int> &numbers() const;
    std::optional<int> positionOf(int number) const;
    bool isSelected(int number) const;

    // Call around every change of one stored row (only the second for a new one), or forget() after more.
    void rowWillChange(int number);
    void rowChanged(int number);
    void forget() { m_numbers.reset(); }

    // Puts any row numbers into this view's order.
    void sort(std::vector<int> &numbers) const;

private:
    std::vector<Column> keys() const;
    bool precedes(const std::vector<Column> &keys, int a, int b) const;
    std::vector<int>::const_iterator placeOf(int number) const;

    const TableFile &m_file;
    Order m_order;
    Condition m_condition;
    mutable std::optional<std::vector<int>> m_numbers;
};

} // namespace store
