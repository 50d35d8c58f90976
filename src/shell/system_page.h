#pragma once

#include "forms/page.h"
#include "tables/table_set.h"

namespace shell {

// Tab 4: the way to the catalogue editors, and the command that packs every table.
class SystemPage : public forms::Page
{
    Q_OBJECT

public:
    explicit SystemPage(tables::TableSet &tables);

    void picked() override;

private:
    QLayout *makeLaunchers();
    QLayout *makeHints();
    QLayout *makeRebuild();
    void rebuild();

    tables::TableSet &m_tables;
    QWidget *m_firstLauncher = nullptr;
    bool m_isRebuilding = false;
};

} // namespace shell
