#pragma once

#include "forms/box.h"
#include "forms/grid_model.h"

// The list window, and its two uses: choosing a record and picking a value.
namespace forms {

struct ChoiceList {
    std::vector<GridColumn> columns;
    QString title = "Enter選定,Esc放棄";
    int points = 11;
};

// Lists the table's selected records, opening on the current one, and leaves the table on the highlighted
// row. Enter and the close box choose it; after Esc the result is false.
[[nodiscard]] bool showList(QWidget *parent, store::Table &table, const ChoiceList &list);

// Makes one of the records that meet the condition (all, without one) current: a single one at once,
// otherwise the one chosen from the list. Esc, or no such record, returns to the record current before.
// Returns whether there was any.
bool chooseRecord(QWidget *parent, store::Table &table, const ChoiceList &list,
                  const store::Condition &among = {});

// A table to pick values from.
struct Lookup {
    store::Table &table;
    store::Order order;
    std::vector<GridColumn> columns;
    store::Text value;
};

// Lists the lookup table, unless it is empty, and puts the chosen value into the box, cut to fit. True if
// one was chosen; the lookup table then stands on its row.
bool pick(Box &box, const Lookup &lookup);

// For Box::Options::onFunctionKey: F2 picks while the box is writable, and otherwise says that it is not.
std::function<void(Box &, int)> pickOnF2(const Lookup &lookup);

} // namespace forms
