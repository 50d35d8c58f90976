/*
 * Builds the boxes of one table so that they share a write condition and a tint. The table is held
 * by reference, here and in the boxes, and has to outlive both.
 */
#pragma once

#include "forms/box.h"
#include "forms/long_text_box.h"

namespace forms {

// Makes the boxes of one table that are writable under one condition (never, without one).
struct Binder {
    Box *box(const QString &name, const store::Field &field, Box::Options options = {}) const
    {
        options.writable = writable;
        if (!options.tint)
            options.tint = tint;
        return new Box(name, table, field, std::move(options));
    }

    // The binder's condition and tint are left out, so the box stays read-only unless `options`
    // brings a condition of its own.
    Box *readOnly(const QString &name, const store::Field &field, Box::Options options = {}) const
    {
        return new Box(name, table, field, std::move(options));
    }

    LongTextBox *longText(const QString &name, const store::LongText &field,
                          LongTextBox::Options options = {}) const
    {
        options.writable = writable;
        return new LongTextBox(name, table, field, std::move(options));
    }

    store::Table &table;
    Predicate writable;
    std::optional<QColor> tint;
};

} // namespace forms
