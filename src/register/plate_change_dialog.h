#pragma once

#include "forms/box.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

namespace registry {

// Gives the register's current vehicle a new plate.
class PlateChangeDialog : public forms::Dialog
{
    Q_OBJECT

public:
    PlateChangeDialog(QWidget *parent, tables::TableSet &tables);

private:
    void change();

    tables::TableSet &m_tables;
    const QString m_oldPlate;
    forms::Box *m_newPlate;
};

} // namespace registry
