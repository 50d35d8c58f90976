#pragma once

#include "cards/dated_page.h"
#include "tables/table_set.h"

namespace cards {

// Tab 6: the car names that the register offers, each with a free text of technical data.
class DirectoryPage : public DatedPage
{
    Q_OBJECT

public:
    DirectoryPage(tables::TableSet &tables, const rules::Clock &clock);

private:
    QLayout *makeEntry();
    QLayout *makeIndex();
    void search();
    void editNames();
};

} // namespace cards
