#include "forms/record_page.h"

#include "forms/form.h"
#include "forms/labels.h"
#include "forms/prompt.h"

#include <QApplication>
#include <QScopeGuard>

namespace forms {

RecordPage::RecordPage(const QString &name, store::Table &table, Texts texts)
    : Page(name)
    , m_table(table)
    , m_texts(std::move(texts))
{
}

void RecordPage::picked()
{
    sendFocus(m_add);
}

bool RecordPage::appendWithKey(const QString &prompt, const store::Text &key, const Message &duplicate)
{
    const QString typed = promptForKey(this, prompt);
    if (typed.isEmpty())
        return false;
    if (m_table.locate(store::equals(key, typed))) {
        tell(this, duplicate);
        return false;
    }
    m_table.append();
    m_table.set(key, typed);
    return true;
}

void RecordPage::setFocusTargets(QWidget *whenAdding, QWidget *whenEditing)
{
    m_addFocus = whenAdding;
    m_editFocus = whenEditing;
}

Binder RecordPage::binder()
{
    return {m_table, writing()};
}

QLayout *RecordPage::editButtons()
{
    m_add = command(
        "cmdAdd", "\\<A 新增", [this] { add(); }, m_texts.addTip);
    auto *mark = command("cmddel", {}, [this] { toggleMark(); });
    onRefresh(mark, [this, mark] {
        mark->setCaption(m_texts.markPrefix + markVerb());
        mark->setToolTip(m_table.current().isMarked() ? "救回資料" : "刪除資料");
    });
    return row({m_add,
                command(
                    "cmdUpd", "\\<Z 修改", [this] { edit(); }, "修改這筆資料"),
                new Button("cmdSave", "\\<S 存檔", [this] { save(); }, {writing(), m_texts.saveTip}),
                new Button("cmdCancel", "\\<X 放棄", [this] { cancel(); },
                           {writing(), m_texts.cancelTip, Button::Role::Cancel}),
                mark});
}

QLayout *RecordPage::moveButtons()
{
    return forms::moveButtons(this, m_table, m_texts.moves, browsing());
}

QLabel *RecordPage::markedLabel()
{
    return shownWhen(named("lblDel", alert(m_texts.markedLabel)),
                     [this] { return m_table.current().isMarked(); });
}

Grid *RecordPage::indexList(const QString &name, std::vector<GridColumn> columns)
{
    return enabledWhen(new Grid(name, m_table, {.columns = std::move(columns)}), browsing());
}

QLabel *RecordPage::indexHint(const QString &text, const QList<QWidget *> &whileIn)
{
    return shownWhen(named("lblindex", note(text)),
                     [this, whileIn] { return whileIn.contains(Form::of(this)->current()); });
}

Button *RecordPage::command(const QString &name, const QString &caption, Action action, const QString &tip)
{
    return new Button(name, caption, std::move(action), {browsing(), tip});
}

Button *RecordPage::sortCommand(const QString &name, const QString &caption, const store::Order &order)
{
    return command(name, caption, [this, order] { m_table.setOrder(order); });
}

Button *RecordPage::packCommand(const QString &name, const QString &caption, const store::Order &order,
                                const Message &done, const QString &tip)
{
    const auto pack = [this, order, done] {
        m_table.pack();
        m_table.setOrder(order);
        tell(this, done);
    };
    return command(name, caption, pack, tip);
}

bool RecordPage::requireRecord()
{
    if (!m_table.hasCurrent())
        tell(this, texts::noRecord);
    return m_table.hasCurrent();
}

Predicate RecordPage::browsing() const
{
    return [this] { return !isWriting(); };
}

Predicate RecordPage::writing() const
{
    return [this] { return isWriting(); };
}

// Whatever is still held from elsewhere is stored first, so that a cancel reverts only this edit.
void RecordPage::add()
{
    m_table.store();
    if (beginRecord())
        startWriting(Mode::Adding, m_addFocus);
}

void RecordPage::edit()
{
    m_table.store();
    if (requireRecord())
        startWriting(Mode::Editing, m_editFocus);
}

void RecordPage::startWriting(Mode mode, QWidget *focus)
{
    m_mode = mode;
    sendFocus(focus);
}

void RecordPage::save()
{
    const auto store = [this] {
        finishRecord();
        m_table.store();
    };
    if (!attempt(this, store, texts::recordNotStored))
        return;
    tell(this, m_texts.saved);
    stopWriting();
}

void RecordPage::cancel()
{
    if (!ask(this, m_texts.abandon))
        return returnFocus(this);
    m_table.revert();
    if (m_mode == Mode::Adding)
        m_table.first();
    stopWriting();
}

void RecordPage::stopWriting()
{
    m_mode = Mode::Browsing;
    sendFocus(m_add);
}

void RecordPage::toggleMark()
{
    if (!requireRecord())
        return;
    const QString command = QString(m_texts.markPrefix).remove("\\<") + markVerb();
    QApplication::beep();
    if (!ask(this, texts::confirmMark(command)))
        return;

    const bool wasMarked = m_table.current().isMarked();
    m_table.setMarked(!wasMarked);
    const auto store = [this] {
        const auto beep = qScopeGuard(QApplication::beep);
        m_table.store();
    };
    if (!attempt(this, store, texts::markNotChanged(command)))
        return m_table.setMarked(wasMarked);
    tell(this, texts::markChanged(command));
    // The button now does the opposite, so an Enter too many must not find it.
    sendFocus(m_add);
}

QString RecordPage::markVerb() const
{
    return m_table.current().isMarked() ? "救回" : "刪除";
}

} // namespace forms
