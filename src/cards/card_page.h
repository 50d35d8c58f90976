#pragma once

#include "cards/dated_page.h"
#include "tables/table_set.h"

namespace cards {

// Tab 5: one business card at a time, beside a list of all.
class CardPage : public DatedPage
{
    Q_OBJECT

public:
    CardPage(tables::TableSet &tables, const rules::Clock &clock);

private:
    bool appendRecord() override;

    QLayout *makeCard();
    QLayout *makeIndex();
    void search();
};

} // namespace cards
