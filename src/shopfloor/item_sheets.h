#pragma once

#include "billwidgets/item_lines.h"
#include "shopfloor/desk.h"

#include <array>

namespace shopfloor {

// The order's item lines, twelve at a time, and the remarks below them.
class ItemSheets : public QWidget
{
    Q_OBJECT

public:
    explicit ItemSheets(const Desk &desk);

    forms::Box *firstBoxOnView() const;
    forms::Box *remarks() const { return m_remarks; }

private:
    billwidgets::ItemLines *makeSheet(Sheet sheet);
    void addRules(forms::Box::Options &box, billwidgets::ItemLines::Column column);

    const Desk &m_desk;
    std::array<billwidgets::ItemLines *, 2> m_sheets;
    forms::Box *m_remarks;
};

} // namespace shopfloor
