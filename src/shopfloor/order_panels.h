#pragma once

#include "shopfloor/desk.h"

// The panels of the page that have no rules of their own.
namespace shopfloor {

// The vehicle and its account as they were at check-in, and the entries about this visit.
QWidget *headerPanel(const Desk &desk);

QWidget *taxPanel(const Desk &desk);

// What the function keys offer during item entry, and what the marks mean during settlement.
QLayout *hintLines(const Desk &desk);

} // namespace shopfloor
