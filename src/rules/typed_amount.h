#pragma once

#include "tables/table_set.h"

// The free-text amount boxes of a payment.
namespace rules {

enum class AmountKind { Payment, Allowance, Tax };

struct TypedAmount {
    enum class State { Blank, Good, NotANumber, TooLarge, TooFine };

    State state = State::Blank;
    store::Decimal value; // exactly as the books will hold it; 0 unless Good

    bool isBlank() const { return state == State::Blank; }
    bool isRefused() const { return state != State::Blank && state != State::Good; }
};

// Reads "1500", " 1,500 " or "-20". Too large is what does not fit every field that would take it, too fine
// what those fields would have to round, such as cents in whole dollars.
TypedAmount readAmount(const tables::TableSet &tables, AmountKind kind, const QString &text);

} // namespace rules
