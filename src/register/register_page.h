#pragma once

#include "forms/record_page.h"
#include "rules/clock.h"
#include "tables/table_set.h"

namespace registry {

// Tab 2: one vehicle at a time, beside a list of all.
class RegisterPage : public forms::RecordPage
{
    Q_OBJECT

public:
    RegisterPage(tables::TableSet &tables, const rules::Clock &clock);

private:
    bool beginRecord() override;

    QLayout *makeVehicle();
    QLayout *makeIndex();
    QLayout *makeCommands();

    tables::TableSet &m_tables;
    const rules::Clock &m_clock;
};

} // namespace registry
