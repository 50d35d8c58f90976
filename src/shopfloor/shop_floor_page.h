/*
 * Declares the page on which open orders are looked through, written in and archived. Its Desk
 * carries the tables, the clock, the mode and the sheet; SettlementPanel keeps a reference to it,
 * so what a command sets there the panel sees as well.
 */
#pragma once

#include "forms/button.h"
#include "forms/page.h"
#include "shopfloor/desk.h"

namespace forms {
struct Message;
}

namespace shopfloor {

class ItemSheets;
class SettlementPanel;

// The open repair orders, one at a time, from check-in to archive.
class ShopFloorPage : public forms::Page
{
    Q_OBJECT

public:
    ShopFloorPage(tables::TableSet &tables, const rules::Clock &clock);

    void picked() override;
    // Follows from the mode, so item entry and settlement both count as writing without a flag to
    // keep in step.
    bool isWriting() const override { return m_desk.mode != Mode::Browsing; }

private:
    using Command = void (ShopFloorPage::*)();

    forms::Button *button(const char *name, const char *caption, Command command,
                          forms::Button::Options options);
    forms::Button *whileBrowsing(const char *name, const char *caption, Command command,
                                 const char *tip = "");
    QLayout *makeMainCommands();
    QLayout *makeSideCommands();
    QLayout *makeCounters();

    // The rest is in shop_floor_commands.cpp.
    void checkIn();
    void archive();
    void deleteOrder();

    void startItemEntry();
    void startSettlement();
    void save();
    void cancel();
    void stopWriting();

    void showFirstSheet();
    void showSecondSheet();
    void goToFirst();
    void goToPrevious();
    void goToNext();
    void goToLast();
    void step(bool (store::Table::*move)(), const forms::Message &atEnd);
    void chooseOrder();
    void showSettlements();
    void arriveAtOrder();

    void print();
    void showHistory();
    void showStatement();
    void writeDiagnosis();
    void showVehicle();

    store::Table &orders() const { return m_desk.orders(); }
    // On false the user has been told and the focus moved, so the caller just returns.
    bool requireOrder();
    void endRemoval();

    Desk m_desk;
    // Counts from 1: the last of 12 orders has position 12. picked sets 0 on an empty floor.
    int m_shownPosition = 0;
    forms::Button *m_checkIn = nullptr;
    forms::Button *m_write = nullptr;
    forms::Button *m_save = nullptr;
    forms::Button *m_cancel = nullptr;
    forms::Button *m_settle = nullptr;
    ItemSheets *m_sheets = nullptr;
    SettlementPanel *m_settlement = nullptr;
};

} // namespace shopfloor
