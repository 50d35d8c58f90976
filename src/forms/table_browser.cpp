/*
 * Builds a modal dialog around one editable grid on a table, from a description that supplies its
 * name, texts, columns and sort orders, and runs it.
 */
#include "forms/table_browser.h"

#include "forms/dialog.h"
#include "forms/grid.h"
#include "forms/labels.h"

namespace forms {
namespace {

class BrowserDialog : public Dialog
{
public:
    BrowserDialog(QWidget *parent, store::Table &table, const TableBrowser &browser)
        : Dialog(parent, {.name = browser.name, .title = browser.title, .size = {1000, 600}})
    {
        setContent(column({
            closing(banner(browser.banner)),
            note(browser.instruction),
            grow(
                new Grid("Grid1", table, {.columns = browser.columns, .isEditable = true, .hasMarks = true})),
            row({recordCounter(table), stretch(), sortButtons(table, browser.sorts), gap(18),
                 closeButton("cmdCan")}),
        }));
    }
};

} // namespace

void browseTable(QWidget *parent, store::Table &table, const TableBrowser &browser)
{
    // The dialog is a temporary: exec() blocks until it is closed, and its grid, buttons and
    // counter go with it.
    BrowserDialog(parent, table, browser).exec();
}

} // namespace forms
