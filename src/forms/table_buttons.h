#pragma once

#include "forms/box.h"
#include "forms/button.h"
#include "forms/layout.h"
#include "forms/texts.h"

// Buttons and counters that act on a table, for record pages and grid dialogs.
namespace forms {

struct MoveTexts {
    Message atFirst = texts::atFirst;
    Message atLast = texts::atLast;
    QString firstTip, previousTip, nextTip, lastTip;
};

// One record back or on. Running past an end says so and stays there.
void stepBack(QWidget *screen, store::Table &table, const Message &atFirst);
void stepForward(QWidget *screen, store::Table &table, const Message &atLast);

// 首筆, 上筆, 下筆 and 末筆, as a row.
QLayout *moveButtons(QWidget *screen, store::Table &table, const MoveTexts &texts, const Predicate &enabled);

struct Sort {
    QString name;
    QString caption;
    store::Order order;
};

// For a dialog with a grid, whose row is stored first and which gets the focus after the sort.
Button *sortButton(const QString &name, const QString &caption, Action sort, Predicate enabled = always);

// A row of such buttons that each choose an order; the one used last is disabled. `inForce` is the index of
// one that starts so.
QLayout *sortButtons(store::Table &table, const std::vector<Sort> &sorts, int inForce = -1);

Format counterFormat();

// The current record's number in the stored order, and the number of records, both always up to date.
Box *recordNumberBox(const QString &name, const store::Table &table, const Format &format = counterFormat());
Box *recordCountBox(const QString &name, const store::Table &table, const Format &format = counterFormat());

// Those two as "12 / 345", under the names that the grid dialogs use.
QLayout *recordCounter(const store::Table &table, const Format &format = counterFormat());

} // namespace forms
