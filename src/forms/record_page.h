#pragma once

#include "forms/binder.h"
#include "forms/button.h"
#include "forms/grid.h"
#include "forms/page.h"
#include "forms/table_buttons.h"

class QLabel;

namespace forms {

// A page that shows one record of a table at a time and adds, edits, marks and steps through them. The
// subclass lays out its boxes around the parts offered here and says how a new record begins.
class RecordPage : public Page
{
    Q_OBJECT

public:
    struct Texts {
        Message saved;
        Question abandon = texts::abandon;
        MoveTexts moves;
        QString markedLabel = "* 這筆資料已刪除 *";
        QString markPrefix = "\\<H "; // before 刪除 and 救回
        QString addTip, saveTip, cancelTip;
    };

    void picked() override;
    bool isWriting() const override { return m_mode != Mode::Browsing; }

protected:
    RecordPage(const QString &name, store::Table &table, Texts texts);

    // Appends the new record with its start values. False if the clerk backed out.
    virtual bool beginRecord() = 0;
    // Just before the record is stored.
    virtual void finishRecord() {}

    // For beginRecord(): asks for a key and appends a record with it. A key that is already there is
    // refused, and its record shown.
    bool appendWithKey(const QString &prompt, const store::Text &key, const Message &duplicate);

    // Where writing starts.
    void setFocusTargets(QWidget *whenAdding, QWidget *whenEditing);

    store::Table &table() const { return m_table; }
    Binder binder(); // its boxes are writable while a record is written

    // The parts. Each may be asked for once.
    QLayout *editButtons(); // 新增, 修改, 存檔, 放棄, 刪除
    QLayout *moveButtons();
    QLabel *markedLabel();
    Grid *indexList(const QString &name, std::vector<GridColumn> columns);
    QLabel *indexHint(const QString &text, const QList<QWidget *> &whileIn);

    // A further command of the page, usable while browsing.
    Button *command(const QString &name, const QString &caption, Action action, const QString &tip = {});
    Button *sortCommand(const QString &name, const QString &caption, const store::Order &order);
    Button *packCommand(const QString &name, const QString &caption, const store::Order &order,
                        const Message &done, const QString &tip = {});
    // For commands: whether there is a current record; if not, says so.
    bool requireRecord();

private:
    enum class Mode { Browsing, Adding, Editing };

    Predicate browsing() const;
    Predicate writing() const;
    void add();
    void edit();
    void startWriting(Mode mode, QWidget *focus);
    void save();
    void cancel();
    void stopWriting();
    void toggleMark();
    QString markVerb() const;

    store::Table &m_table;
    Texts m_texts;
    Mode m_mode = Mode::Browsing;
    QWidget *m_addFocus = nullptr;
    QWidget *m_editFocus = nullptr;
    Button *m_add = nullptr;
};

} // namespace forms
