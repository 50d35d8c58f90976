/*
 * Runs a modal window around one editable grid, with notes and record counters beside it and
 * buttons below. The grid, the record number box and the buttons all work on the list's table, so
 * its current record is what ties them together. activated() sets the order, the total and the
 * focus, and storeAndSort() ends by calling it again. An empty placeholder turns off appending,
 * marking and their two buttons together.
 */
#include "forms/list_editor.h"

#include "forms/dialog.h"
#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/table_buttons.h"

namespace forms {
namespace {

QStringList usualInstructions()
{
    return {lines({"可新增->移動至末筆或用滑鼠按APP鍵,", "然後再用修改方式寫入欄位內資料"}),
            "可修改->按Esc鍵修改欄位內資料",
            lines({"可刪除->將第二個小欄位點一下", "變成黑色即表示刪除,", "執行 [ 重整 ]後將從資料庫消除"})};
}

class ListEditor : public Dialog
{
public:
    ListEditor(QWidget *parent, const EditableList &list)
        : Dialog(parent, {.name = list.name, .title = list.title})
        , m_list(list)
        , m_table(list.table)
    {
        setContent(
            column({banner(list.banner), grow(row({grow(m_grid), makeSidePanel()}, 10)), makeButtons()}, 10));
        // Takes the larger value in each direction: a hint of 600 x 800 opens as 720 x 800.
        resize(sizeHint().expandedTo({720, 540}));
    }

protected:
    void activated() override
    {
        m_table.setOrder(m_list.order);
        // Adding a row does not come through here, so a shown total of 20 stays 20 until this runs
        // again.
        m_total->setValue(store::Decimal(m_table.count()));
        m_grid->focusFirstField();
    }

private:
    bool hasFixedRows() const { return m_list.placeholder.isEmpty(); }

    QLayout *makeSidePanel()
    {
        Items notes;
        for (const QString &text : m_list.instructions.isEmpty() ? usualInstructions() : m_list.instructions)
            notes.emplace_back(note(text));
        if (!m_list.warning.isEmpty())
            notes.emplace_back(label(m_list.warning));
        // Takes up the spare height, so that the notes stay at the top.
        notes.push_back(stretch());
        return column(
            {grow(group(column(notes, 14))),
             group(fields({{"記錄編號", grow(recordNumberBox("txt_ac2", m_table))}, {"總筆數", m_total}}))});
    }

    QLayout *makeButtons()
    {
        auto *save = new Button("Command1", "\\<S 存檔&排序", [this] { storeAndSort(); });
        Button *leave = closeButton("Command2", "離 開 ");
        if (hasFixedRows())
            return row({stretch(), save, leave});
        return row({new Button("Cmd_app", "APP(按此鍵一次新增一筆記錄)", [this] { appendPlaceholder(); }),
                    stretch(), save, packButton("cmdCan", "\\<X 關閉&重整", m_table, m_list.order), leave});
    }

    void appendPlaceholder()
    {
        // setText() and store() name no row: they rely on append() having made the new one
        // current. The list must have at least one column, since front() of an empty vector is
        // undefined.
        m_table.append();
        m_table.setText(m_list.columns.front().field, m_list.placeholder);
        m_table.store();
        m_grid->focusFirstField();
    }

    void storeAndSort()
    {
        m_table.store();
        tell(this, texts::storedAndSorted);
        activated();
    }

    // Only references, so the caller's list and its table must outlive the window; editList()
    // ensures it by blocking in exec(). Both must stay declared above m_grid, whose initializer
    // already reads them, also through hasFixedRows().
    const EditableList &m_list;
    store::Table &m_table;
    Grid *m_grid = new Grid("Grid1", m_table,
                            {.columns = m_list.columns,
                             .isEditable = true,
                             .hasMarks = !hasFixedRows(),
                             .appends = !hasFixedRows()});
    Box *m_total = readOnlyBox("txt_ac1", counterFormat()); // as counted at the last set-up
};

} // namespace

void editList(QWidget *parent, const EditableList &list)
{
    ListEditor(parent, list).exec();
}

} // namespace forms
