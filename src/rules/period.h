#pragma once

#include "store/record.h"

namespace rules {

// Both days count. A period that ends before it begins holds nothing, and so does one without both ends.
struct Period {
    QDate first;
    QDate last;

    bool isComplete() const { return first.isValid() && last.isValid(); }

    // The rows whose date in that field lies within.
    store::Condition on(const store::Date &field) const
    {
        if (!isComplete())
            return [](const store::Record &) { return false; };
        return store::between(field, first, last);
    }
};

} // namespace rules
