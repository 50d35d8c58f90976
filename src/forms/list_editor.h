#pragma once

#include "forms/grid_model.h"

namespace forms {

// A small table that the users keep themselves, and the window in which they do.
struct EditableList {
    QString name;
    QString title;
    QString banner;
    store::Table &table;
    store::Order order;
    std::vector<GridColumn> columns;
    // The first column of a row added by the button. Its leading blanks sort it to the top. A list without
    // one has fixed rows: none can be added or marked.
    QString placeholder;
    QStringList instructions; // by default how to add, change and mark rows
    QString warning;
};

// Shows the list in a modal grid until the clerk leaves it. The table stays in the list's order.
void editList(QWidget *parent, const EditableList &list);

} // namespace forms
