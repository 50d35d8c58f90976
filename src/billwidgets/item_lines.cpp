/*
 * Builds a grid of input boxes for a run of order lines: a row of headings, then for each line its
 * serial number and seven boxes. cellsOf describes the boxes of one line, and the constructor
 * passes each description through the screen's customise hook before the binder makes the box from
 * it. Serial labels and the small signs behind the boxes come from the other hooks in the options.
 */
#include "billwidgets/item_lines.h"

#include "forms/labels.h"
#include "forms/layout.h"

using namespace forms;
using namespace tables;

namespace billwidgets {
namespace {

using Column = ItemLines::Column;

struct Cell {
    Column column;
    const char *nameStem;
    store::Field field;
    Box::Options options;
};

// Made afresh for each line, so what customise changes for one line does not carry over to the
// next. The order must match the headings that follow the serial number.
std::vector<Cell> cellsOf(int number)
{
    const order::Line line = order::line(number);
    return {{Column::Name, number > order::linesPerSheet ? "TxtAA" : "txtAa", line.name, {}},
            {Column::Supplier, "txtXaa", line.supplier, {.width = 11}},
            {Column::Quantity, "txtQty_", line.quantity, {.format = Format::amount("999.9")}},
            {Column::Unit, "txtKaa", line.unit, {.width = 5}},
            {Column::Price, "txtNta_", line.price, {.format = Format::amount("99,999"), .width = 7}},
            {Column::Factor, "txtYu_", line.factor, {.format = Format::factor(), .width = 6}},
            {Column::Subtotal,
             "txtNtb_",
             line.subtotal,
             {.format = Format::amount("9,999,999"), .width = 10, .isTabStop = false}}};
}

} // namespace

ItemLines::ItemLines(const Binder &bind, const Options &options)
{
    Items headings;
    for (const QString &text : options.headings) {
        QLabel *heading = named(options.headingName, note(text));
        heading->setAlignment(Qt::AlignCenter);
        headings.emplace_back(heading);
    }
    // The last heading is the unit of the one before, and stands beside it.
    const Item unit = headings.back();
    // The unit was copied first, so it survives this removal. The nine default headings become
    // eight cells: one for the serial number and seven for the boxes. At least two headings are
    // needed.
    headings.pop_back();
    headings.back() = row({stretch(), headings.back(), unit, stretch()});

    std::vector<Items> rows{headings};
    for (int number = options.firstLine; number <= options.lastLine; ++number) {
        QLabel *serial = options.serialLabel ? options.serialLabel(number) : label(QString::number(number));
        serial->setAlignment(Qt::AlignCenter);
        // The reference stays good for this pass, as rows does not grow again before the next.
        Items &items = rows.emplace_back(Items{serial});
        for (Cell &cell : cellsOf(number)) {
            if (options.customise)
                options.customise(cell.options, cell.column, number);
            const QString name = cell.nameStem + QString::number(number);
            Box *box = cell.column == Column::Subtotal ? bind.readOnly(name, cell.field, cell.options)
                                                       : bind.box(name, cell.field, cell.options);
            box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            QLabel *sign = options.signBehind ? options.signBehind(cell.column, number) : nullptr;
            const Item item = sign ? Item(row({grow(box), sign}, 2)) : Item(box);
            items.push_back(cell.column == Column::Name ? grow(item) : item);
            // Remains the name box of the first line; null if lastLine is below firstLine.
            m_firstBox = m_firstBox ? m_firstBox : box;
        }
    }
    QGridLayout *grid = fields(rows, 1);
    grid->setHorizontalSpacing(2);
    setLayout(grid);
}

} // namespace billwidgets
