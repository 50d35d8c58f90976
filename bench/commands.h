#pragma once

#include "tables/table_set.h"

#include <functional>

namespace bench {

// What a screen asks of the store and the rules for one action of the clerk; painting is not included.
struct Command {
    const char *name;
    const char *target; // in milliseconds
    std::function<void(tables::TableSet &)> run;
    // Not timed. The books may be closed and opened again between this and the run.
    std::function<void(tables::TableSet &)> prepare = [](tables::TableSet &) {};
    int rounds = 10;
};

// Each can be run again and again, in any order. Throws store::Error if the rules refuse one.
std::vector<Command> commands();

} // namespace bench
