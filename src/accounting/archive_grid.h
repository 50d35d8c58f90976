#pragma once

#include "forms/dialog.h"
#include "tables/table_set.h"

namespace accounting {

// All archived orders as a read-only grid, in which they can be marked and packed away.
class ArchiveGrid : public forms::Dialog
{
    Q_OBJECT

public:
    ArchiveGrid(QWidget *parent, tables::TableSet &tables);

private:
    void activated() override;

    store::Table &m_orders;
};

} // namespace accounting
