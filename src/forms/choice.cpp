/*
 * Offers a table's records in a modal grid and reports the choice by where the table then stands.
 * chooseRecord() narrows the table first and may skip the window; pick() copies a field of the
 * chosen row into a box.
 */
#include "forms/choice.h"

#include "forms/dialog.h"
#include "forms/grid.h"
#include "forms/layout.h"
#include "forms/texts.h"
#include "store/big5.h"

#include <QCloseEvent>

namespace forms {
namespace {

class ListWindow : public Dialog
{
public:
    ListWindow(QWidget *parent, store::Table &table, const ChoiceList &list)
        : Dialog(parent, {.name = "choice", .title = list.title, .hasCloseBox = true})
    {
        QFont listFont = font();
        listFont.setPointSize(list.points);
        auto *grid = new Grid("Grid1", table,
                              {.columns = list.columns, .font = listFont, .onChosen = [this] { accept(); }});
        setLayout(column({grid}));
        resize(std::max(grid->sizeHint().width(), 320), 440);
    }

protected:
    void closeEvent(QCloseEvent *) override { accept(); }
};

} // namespace

bool showList(QWidget *parent, store::Table &table, const ChoiceList &list)
{
    return ListWindow(parent, table, list).exec() == QDialog::Accepted;
}

bool chooseRecord(QWidget *parent, store::Table &table, const ChoiceList &list, const store::Condition &among)
{
    const int before = table.recordNumber();
    int candidates = 0;
    bool isChosen = false;
    {
        // Lives to the end of this block, so the size and the list cover the candidates, while
        // goTo() below runs after the selection is gone.
        const store::Selection selection(table, among);
        candidates = table.size();
        isChosen = candidates == 1 || (candidates > 1 && showList(parent, table, list));
    }
    // A record number of 0 is taken as no record to go back to.
    if (!isChosen && before != 0)
        table.goTo(before);
    return candidates > 0;
}

bool pick(Box &box, const Lookup &lookup)
{
    lookup.table.setOrder(lookup.order);
    if (!lookup.table.hasCurrent() || !showList(&box, lookup.table, {lookup.columns}))
        return false;
    // If the box's format has no limit, the width of the lookup field serves instead.
    const int limit = box.format().limit;
    box.setValue(store::big5::cut(lookup.table[lookup.value], limit > 0 ? limit : lookup.value.width));
    box.end(false); // what is typed next adds to it
    return true;
}

std::function<void(Box &, int)> pickOnF2(const Lookup &lookup)
{
    // `lookup` is copied but still refers to its table, which has to outlive the handler. Keys
    // other than F2 do nothing.
    return [lookup](Box &box, int key) {
        if (key == 2 && box.isReadOnly())
            tell(&box, texts::notWriting);
        else if (key == 2)
            pick(box, lookup);
    };
}

} // namespace forms
