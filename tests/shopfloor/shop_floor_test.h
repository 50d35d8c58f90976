#pragma once

#include "shopfloor/texts.h"
#include "support/window_test.h"
#include "tables/order.h"

namespace support {

class ShopFloorTest : public WindowTest
{
protected:
    // An order checked in six days ago, unless the cells say otherwise.
    void addOrder(const QString &plate, std::vector<Cell> cells = {})
    {
        cells.insert(cells.begin(),
                     {{tables::order::plate, plate}, {tables::order::checkedIn, "2026.12.20"}});
        addRecord(tables.openOrders, cells);
    }

    // So many lines from the first on, each with one item at this price.
    static std::vector<Cell> itemLines(int count, const QString &price)
    {
        std::vector<Cell> cells;
        for (int number = 1; number <= count; ++number) {
            const tables::order::Line line = tables::order::line(number);
            cells.insert(cells.end(), {{line.name, "工資"}, {line.quantity, "1"}, {line.price, price}});
        }
        return cells;
    }

    // Makes this the only entry of a list to pick from.
    static void offerOnly(store::Table &list, const std::vector<Cell> &entry)
    {
        list.pack([](const store::Record &) { return true; });
        addRecord(list, entry);
    }

    // What these boxes show, joined by "|".
    QString shown(const QStringList &names) const
    {
        QStringList texts;
        for (const QString &name : names)
            texts << clerk.text(name);
        return texts.join(u'|');
    }

    void checkIn(const QString &plate)
    {
        clerk.alt('L');
        clerk.type(plate + "\n\n");
    }

    void save()
    {
        clerk.alt('S');
        clerk.acknowledge(shopfloor::texts::saved);
    }
};

} // namespace support
