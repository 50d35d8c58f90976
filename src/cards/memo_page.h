#pragma once

#include "cards/dated_page.h"
#include "tables/table_set.h"

namespace cards {

// Tab 7: one memo at a time. Its table also carries the welcome page's whiteboard, which it never shows.
class MemoPage : public DatedPage
{
    Q_OBJECT

public:
    MemoPage(tables::TableSet &tables, const rules::Clock &clock);

private:
    QLayout *makeMemo();
};

} // namespace cards
