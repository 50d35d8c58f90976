/*
 * Makes the buttons and counters with which a screen moves through a table, sorts it and shows its
 * place in it. The widgets keep a reference to the table and use it when they are clicked or
 * refreshed, so the table must outlive them. A sort button keeps a fixed order of steps: the
 * grid's row is stored, the sort runs, then the focus goes to the grid.
 */
#include "forms/table_buttons.h"

#include "forms/form.h"
#include "forms/grid.h"

#include <memory>

namespace forms {

void stepBack(QWidget *screen, store::Table &table, const Message &atFirst)
{
    if (!table.previous())
        tell(screen, atFirst);
}

void stepForward(QWidget *screen, store::Table &table, const Message &atLast)
{
    if (!table.next())
        tell(screen, atLast);
}

QLayout *moveButtons(QWidget *screen, store::Table &table, const MoveTexts &texts, const Predicate &enabled)
{
    // The screen pointer and the texts are copied, since the buttons outlive this call and the
    // caller's texts may be a temporary; only the table is held by reference.
    const auto back = [=, &table] { stepBack(screen, table, texts.atFirst); };
    const auto forward = [=, &table] { stepForward(screen, table, texts.atLast); };
    return row({new Button("cmdTop", "\\<F 首筆", [&table] { table.first(); }, {enabled, texts.firstTip}),
                new Button("cmdPrev", "\\<D 上筆", back, {enabled, texts.previousTip}),
                new Button("cmdNext", "\\<C 下筆", forward, {enabled, texts.nextTip}),
                new Button("cmdBottom", "\\<V 末筆", [&table] { table.last(); }, {enabled, texts.lastTip})});
}

Button *sortButton(const QString &name, const QString &caption, Action sort, Predicate enabled)
{
    // The button's own action is empty because the work needs the button itself, to find the grid
    // in its window, and that pointer exists only after construction.
    auto *button = new Button(name, caption, [] {}, {std::move(enabled)});
    // The grid's row is stored as the grid stores it, before the new order would store it plainly.
    QObject::connect(button, &Button::acted, button, [button, sort = std::move(sort)] {
        // Looked up at each click, since the button has not yet been put in its window when it is
        // made.
        Grid *grid = button->window()->findChild<Grid *>();
        if (grid)
            grid->storeRow();
        sort();
        sendFocus(grid);
    });
    return button;
}

QLayout *sortButtons(store::Table &table, const std::vector<Sort> &sorts, int inForce)
{
    // Shared by the whole row and kept alive by the lambdas: a click on one button writes its
    // index, and each button compares its own with it. With -1 none matches, so all start enabled;
    // after a click on the second it holds 1, and only that one is disabled.
    const auto usedLast = std::make_shared<int>(inForce);
    Items buttons;
    for (const Sort &sort : sorts) {
        const int index = int(buttons.size());
        const auto choose = [&table, usedLast, index, order = sort.order] {
            table.setOrder(order);
            *usedLast = index;
        };
        buttons.emplace_back(sortButton(sort.name, sort.caption, choose, [=] { return *usedLast != index; }));
    }
    return row(buttons);
}

Format counterFormat()
{
    return Format::number("999,999");
}

Box *recordNumberBox(const QString &name, const store::Table &table, const Format &format)
{
    return readOnlyBox(name, format, [&table] { return store::Decimal(table.recordNumber()); });
}

Box *recordCountBox(const QString &name, const store::Table &table, const Format &format)
{
    // A new current record is added to count(): with 345 counted the box shows 346.
    return readOnlyBox(name, format,
                       [&table] { return store::Decimal(table.count() + (table.isNew() ? 1 : 0)); });
}

QLayout *recordCounter(const store::Table &table, const Format &format)
{
    return row({recordNumberBox("txt_ac2", table, format), "/", recordCountBox("txt_ac1", table, format)});
}

} // namespace forms
