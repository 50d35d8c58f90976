#pragma once

#include "tables/table_set.h"

// The free-text amount boxes of a payment.
namespace rules {

enum class AmountKind { Payment, Allowance, Tax };

struct TypedAmount {
    enum class State { Blank, Good, NotANumber, TooLarge };

    State state = State::Blank;
    store::Decimal value; // rounded as the books will hold it; 0 unless Good

    bool isBlank() const { return state == State::Blank; }
    bool isRefused() const { return state == State::NotANumber || state == State::TooLarge; }
};

// Reads "1500", " 1,500 " or "-20.5". Too large is what does not fit every field that would take it.
TypedAmount readAmount(const tables::TableSet &tables, AmountKind kind, const QString &text);

} // namespace rules
