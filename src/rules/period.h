#pragma once

#include "store/record.h"

namespace rules {

// Both days count. A period that ends before it begins holds nothing.
struct Period {
    QDate first;
    QDate last;

    // The rows whose date in that field lies within.
    store::Condition on(const store::Date &field) const { return store::between(field, first, last); }
};

} // namespace rules
