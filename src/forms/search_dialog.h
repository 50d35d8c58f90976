#pragma once

#include "forms/choice.h"
#include "forms/message.h"

namespace forms {

struct SearchType {
    QString label;
    std::vector<store::Text> fields; // searched as one text
    int limit = 0;                   // of the key, once the type has been picked
    Ime ime = Ime::Off;
};

struct Search {
    QString name;
    QString title;
    std::vector<SearchType> types;
    std::vector<GridColumn> hitColumns;
    Message notFound;
    Ime imeOnOpening = Ime::Unchanged; // overrules that of the first type, until the key box is entered again
};

// Asks for a kind of field and a piece of text, and makes the record found, or the one chosen among
// several, current. Otherwise the table stays where it was.
void showSearch(QWidget *parent, store::Table &table, const Search &search);

} // namespace forms
