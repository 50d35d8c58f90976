#pragma once

#include "forms/binder.h"
#include "forms/look.h"
#include "rules/clock.h"
#include "tables/table_set.h"

namespace shopfloor {

enum class Mode { Browsing, ItemEntry, Settlement };
enum class Sheet { First, Second };

// What the clerk is doing on the shop floor. The page owns and changes it; its panels follow it.
struct Desk {
    store::Table &orders() const { return tables.openOrders; }

    forms::Predicate in(Mode wanted) const
    {
        return [this, wanted] { return mode == wanted; };
    }
    forms::Predicate notIn(Mode unwanted) const { return std::not_fn(in(unwanted)); }
    forms::Predicate shows(Sheet wanted) const
    {
        return [this, wanted] { return sheet == wanted; };
    }
    // The header's entry boxes and the remarks are written together with the first sheet only.
    forms::Predicate headerIsOpen() const
    {
        return [this] { return mode != Mode::ItemEntry || sheet == Sheet::First; };
    }

    // For the light-blue boxes that are written in that mode.
    forms::Binder binder(Mode writingMode) const
    {
        return {orders(), in(writingMode), forms::colour::entryBox};
    }

    // A box for a figure of the order that is never typed.
    forms::Box *result(const QString &name, const store::Number &field, const forms::Format &format,
                       int width = 0) const
    {
        return new forms::Box(name, orders(), field, {.format = format, .width = width, .isTabStop = false});
    }

    tables::TableSet &tables;
    const rules::Clock &clock;
    Mode mode = Mode::Browsing;
    Sheet sheet = Sheet::First;
};

} // namespace shopfloor
