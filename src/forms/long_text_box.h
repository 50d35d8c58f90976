#pragma once

#include "forms/composition.h"
#include "forms/control.h"
#include "store/table.h"

#include <QPlainTextEdit>

namespace forms {

// A box of several lines over a long text of a table's current record. Enter starts a new line. Unlike a
// Box it does not select its text on entering: one key would wipe out a page of notes.
class LongTextBox : public QPlainTextEdit, public Control
{
    Q_OBJECT

public:
    struct Options {
        Predicate writable; // read-only without one
        Ime ime = Ime::Unchanged;
        bool hasEditMenu = false;
        bool isUpperCase = false;
        bool typesTabs = false;
        bool isTabStop = true;
        // Instead of setting the field. With it, the box can be written even without a current record.
        std::function<void(const QString &)> write;
    };

    LongTextBox(const QString &name, store::Table &table, const store::LongText &field, Options options);

    void refresh() override;
    void enter() override;
    bool commit() override;
    void leave() override;
    bool takesKey(const QKeyEvent &key) const override;
    bool isTabStop() const override { return m_options.isTabStop; }
    Ime inputMethod() const override { return m_options.ime; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString admitted(const QString &typed);

    store::Table &m_table;
    store::LongText m_field;
    Options m_options;
    QString m_shownText;
    Composition m_composition;
};

} // namespace forms
