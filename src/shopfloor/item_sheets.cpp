/*
 * Builds the two sheets of an order's item lines and the remarks box under them. Both sheets lie
 * in the same place, and the desk's current sheet decides which one shows. The helper functions
 * above the class supply labels, signs, widths and tips for each line and column, while addRules()
 * attaches input behaviour and the function key lists. The desk is held by reference and must
 * outlive the widget.
 */
#include "shopfloor/item_sheets.h"

#include "billwidgets/print_mode.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/message.h"
#include "rules/totals.h"
#include "shopfloor/lookups.h"

using namespace forms;
using namespace tables;
using billwidgets::ItemLines;

namespace shopfloor {
namespace {

using Column = ItemLines::Column;

QLabel *numbered(int number, QLabel *label)
{
    return named("Label" + QString::number(number), label);
}

QLabel *serialLabel(int line)
{
    const QString text = QString::number(line);
    if (line > order::linesPerSheet)
        return named("lbl_" + QString::number(160 + line), note(text));
    return line < 10 ? numbered(4 + line, note(text + u'.')) : numbered(46 + line, note(text));
}

// A line reads: $ price x factor, subtotal 元.
QLabel *signBehind(Column column, int line)
{
    constexpr std::array timesNames{38, 39, 40, 41, 42, 43, 44, 45, 46, 65, 66, 91};
    const int row = (line - 1) % order::linesPerSheet;
    switch (column) {
    case Column::Unit:
        // The first nine rows have an unnamed sign; rows 9 to 11 become Label62 to Label64.
        return row < 9 ? note("$") : numbered(53 + row, note("$"));
    case Column::Price:
        return numbered(timesNames.at(size_t(row)), note("x"));
    case Column::Subtotal:
        // Row 0 is Label67, and rows 1 to 11 are Label92 to Label102.
        return numbered(row == 0 ? 67 : 91 + row, note("元"));
    default:
        return nullptr;
    }
}

// As narrow as the entries allow, so that the longest item name shows whole.
int widthOf(Column column)
{
    switch (column) {
    case Column::Supplier:
        return 9;
    case Column::Quantity:
    case Column::Unit:
        return 4;
    default:
        return 0;
    }
}

QString tipOf(Column column, int line)
{
    const bool isExplained = line == 1 || line > order::linesPerSheet;
    switch (column) {
    case Column::Name:
        return isExplained ? "維修名細" : "";
    case Column::Supplier:
        return line == 1 ? "進貨的材料行名稱和進價(進價請用代碼)" : "";
    case Column::Quantity:
        return isExplained ? "數量" : "";
    case Column::Price:
        return isExplained ? "單價" : "";
    case Column::Factor:
        return "單項折扣";
    case Column::Subtotal:
        return isExplained ? "小計" : "";
    default:
        return {};
    }
}

} // namespace

// makeSheet() reads m_desk, so m_desk must stay declared ahead of m_sheets in the class.
ItemSheets::ItemSheets(const Desk &desk)
    : m_desk(desk)
    , m_sheets{makeSheet(Sheet::First), makeSheet(Sheet::Second)}
{
    // The remarks borrow the rules of an item name, so the same function keys offer catalogue
    // names there.
    Box::Options likeItemName;
    addRules(likeItemName, Column::Name);
    // Writing needs item entry, and during item entry the box is enabled on the first sheet only.
    m_remarks = enabledWhen(desk.binder(Mode::ItemEntry).box("txtAb1", order::remarks, likeItemName),
                            desk.headerIsOpen());

    QLayout *sheetCaptions =
        overlay({shownWhen(named("LBL_185", label(">第1頁明細單<")), desk.shows(Sheet::First)),
                 shownWhen(named("LBL_186", label(">第2頁明細單<")), desk.shows(Sheet::Second))});
    setLayout(column({row({caption(">    明    細    單    < "), gap(12), sheetCaptions, stretch(),
                           billwidgets::printMode(desk.tables.settings)}),
                      grow(overlay({m_sheets[0], m_sheets[1]})), gap(2), row({note("備註"), m_remarks}, 2)},
                     1));
}

Box *ItemSheets::firstBoxOnView() const
{
    // The enum value is the index, so the sheets must be stored in the order of the enum.
    return m_sheets.at(size_t(m_desk.sheet))->firstBox();
}

ItemLines *ItemSheets::makeSheet(Sheet sheet)
{
    // With twelve lines to a sheet, the first runs from 1 to 12 and the second from 13 to 24.
    const int linesBefore = sheet == Sheet::First ? 0 : order::linesPerSheet;
    auto *lines = new ItemLines(
        m_desk.binder(Mode::ItemEntry),
        {.firstLine = linesBefore + 1,
         .lastLine = linesBefore + order::linesPerSheet,
         .headings = {"項次", "品名", "F2上線+進價", "數量", "F2單位", "單價", "單項折扣", "小計", "元"},
         .serialLabel = serialLabel,
         .signBehind = signBehind,
         .customise = [this](Box::Options &box, Column column, int line) {
             addRules(box, column);
             box.tip = tipOf(column, line);
             box.width = widthOf(column);
         }});
    return shownWhen(lines, m_desk.shows(sheet));
}

// Changes only what the column needs and leaves the other options alone, which lets the remarks
// box use it without an item line's tip and width.
void ItemSheets::addRules(Box::Options &box, Column column)
{
    TableSet &tables = m_desk.tables;
    switch (column) {
    case Column::Name:
        box.ime = Ime::On;
        box.hasEditMenu = true;
        box.onFunctionKey = pickItemName(tables);
        break;
    case Column::Supplier:
        box.ime = Ime::Off;
        box.onFunctionKey = pickSupplier(tables);
        break;
    case Column::Unit:
        box.onFunctionKey = pickUnit(tables);
        break;
    case Column::Factor:
        // A figure of the order that cannot be read is named, but keeps nobody in the box: the one to correct
        // may lie in another line.
        box.onLeave = [this, &tables] {
            // The capture refers to the desk's table set itself, not to the local name, so the
            // handler stays valid after this function returns.
            tellIfUnreadable(this, [&tables] { rules::recomputeOpenOrder(tables); });
        };
        break;
    default:
        break;
    }
}

} // namespace shopfloor
