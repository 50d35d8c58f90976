#pragma once

#include "forms/control.h"
#include "rules/clock.h"
#include "tables/table_set.h"

class QLayout;
class QWidget;

namespace accounting {

// What a launcher has at hand to open its screen.
struct LaunchContext {
    QWidget *page;
    tables::TableSet &tables;
    const rules::Clock &clock;
    forms::Action editSettings;
};

// The sixteen numbered buttons of the accounting page.
QLayout *makeLaunchers(const LaunchContext &context, const forms::Predicate &enabled);

} // namespace accounting
