#pragma once

#include "forms/control.h"
#include "rules/clock.h"
#include "tables/table_set.h"

#include <QWidget>

namespace shell {

// The row under the pages: date, clock, the shop's title, the page's name and the writing notice.
class StatusStrip : public QWidget
{
    Q_OBJECT

public:
    struct Options {
        std::function<int()> tab; // the one on view, from 0
        forms::Predicate isWriting;
        QLayout *buttons = nullptr;
    };

    StatusStrip(tables::TableSet &tables, const rules::Clock &clock, const Options &options);
};

} // namespace shell
