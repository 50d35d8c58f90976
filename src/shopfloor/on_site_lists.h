#pragma once

#include "forms/dialog.h"

// The two lists of the cars in the shop. Both leave the open orders sorted as they last showed them.
namespace shopfloor {

// Makes the chosen order current; the list is in check-in order.
void chooseOpenOrder(QWidget *parent, store::Table &orders);

// What each order comes to and what has been paid on it. The row on which it closes stays current.
class SettlementList : public forms::Dialog
{
    Q_OBJECT

public:
    SettlementList(QWidget *parent, store::Table &orders);
};

} // namespace shopfloor
