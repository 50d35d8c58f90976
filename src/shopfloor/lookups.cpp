/*
 * Makes the key handlers that let a clerk fill a box from a catalogue. The handlers are created
 * with the boxes and run later, at a key press. The item name handler keeps a reference to the
 * table set, which must therefore outlive the boxes.
 */
#include "shopfloor/lookups.h"

#include "forms/choice.h"
#include "shopfloor/texts.h"
#include "tables/lookup.h"

using namespace forms;
using namespace tables;

namespace shopfloor {

KeyHandler pickItemName(const TableSet &tables)
{
    return [&tables](Box &box, int key) {
        // A box that is not open for writing gets a notice instead of a list.
        if (box.isReadOnly())
            return tell(&box, texts::notEnteringItems);
        // The pressed key selects the table, its order and the name field together, so these three
        // always match.
        const store::Text name = catalogue::name(key);
        pick(box,
             {tables.catalogue(key), catalogue::byName(key), {{" 品   名", name, {}, name.width}}, name});
    };
}

// The name is listed to recognise the person by, but the code is what goes into the box.
KeyHandler pickMechanic(const TableSet &tables)
{
    return pickOnF2({tables.mechanics,
                     mechanic::byCode,
                     {{" 姓名", mechanic::name, {}, 12}, {"代號", mechanic::code, {}, 10}},
                     mechanic::code});
}

KeyHandler pickSupplier(const TableSet &tables)
{
    return pickOnF2({tables.suppliers, supplier::byName, {{" 上線名", supplier::name}}, supplier::name});
}

KeyHandler pickUnit(const TableSet &tables, const QString &heading)
{
    return pickOnF2({tables.units, unit::byName, {{heading, unit::name}}, unit::name});
}

} // namespace shopfloor
