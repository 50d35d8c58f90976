#pragma once

#include "forms/grid.h"

namespace forms {

// A caption over the columns from one field to another.
struct ColumnCaption {
    QString text;
    store::Field first;
    store::Field last;
};

// The grid under a strip of captions that scroll with their columns.
QLayout *underCaptions(Grid *grid, const std::vector<ColumnCaption> &captions);

} // namespace forms
