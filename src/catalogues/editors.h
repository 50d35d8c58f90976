#pragma once

#include "forms/list_editor.h"
#include "tables/table_set.h"

// The lists that the function keys offer, described for forms::editList().
namespace catalogues {

forms::EditableList itemNames(tables::TableSet &tables, int key); // of function key 2 to 12
forms::EditableList mechanics(tables::TableSet &tables);
forms::EditableList suppliers(tables::TableSet &tables);
forms::EditableList units(tables::TableSet &tables);
forms::EditableList journalCodes(tables::TableSet &tables); // only their texts can be changed

} // namespace catalogues
