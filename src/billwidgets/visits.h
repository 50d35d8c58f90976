#pragma once

#include "billwidgets/texts.h"
#include "forms/control.h"
#include "store/table.h"

#include <QWidget>

#include <optional>

// For the screens that show one plate's archived orders one at a time.
namespace billwidgets {

// Narrows the archived orders to those of one plate, oldest first, until another plate is chosen or it ends.
class Visits
{
public:
    explicit Visits(store::Table &orders);
    Visits(store::Table &orders, const QString &plate); // opens on the newest

    void choose(const QString &plate); // opens on the newest
    void end();

    // How many there are, after this caption, and the record number of the one shown.
    QLayout *counters(const QString &caption) const;

private:
    store::Table &m_orders;
    std::optional<store::Selection> m_selection;
};

// 首筆, 上筆, 下筆 and 末筆. A screen opens on the newest order, so the last two wait until the clerk has
// gone back.
class VisitButtons : public QWidget
{
    Q_OBJECT

public:
    struct Names {
        const char *first, *previous, *next, *last;
    };

    struct Options {
        Names names{"cmdTop", "cmdPrev", "cmdNext", "cmdBottom"};
        forms::Message atOldest = texts::atOldestOrder;
        forms::Predicate enabled = forms::always;
        forms::Action beforeMove;
    };

    VisitButtons(store::Table &orders, const Options &options);

    void allowForward(bool isAllowed) { m_mayGoForward = isAllowed; }

private:
    bool m_mayGoForward = false;
};

} // namespace billwidgets
