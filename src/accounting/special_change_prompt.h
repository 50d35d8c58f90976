#pragma once

#include "forms/box.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

namespace accounting {

// Asks for a plate and opens the special change on its archived orders, as often as the clerk likes.
class SpecialChangePrompt : public forms::Dialog
{
    Q_OBJECT

public:
    SpecialChangePrompt(QWidget *parent, tables::TableSet &tables);

private:
    void lookUp();

    tables::TableSet &m_tables;
    forms::Box *m_plate;
};

} // namespace accounting
