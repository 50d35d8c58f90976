#pragma once

#include "forms/dialog.h"

namespace cards {

// All business cards in one grid, to change, mark and sort them. It adds none and sets no dates.
class CardGrid : public forms::Dialog
{
    Q_OBJECT

public:
    CardGrid(QWidget *parent, store::Table &cards);
};

} // namespace cards
