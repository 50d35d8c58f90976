#include "forms/search_dialog.h"

#include "forms/dialog.h"
#include "forms/labels.h"
#include "forms/layout.h"

#include <QComboBox>
#include <QKeyEvent>

namespace forms {
namespace {

class TypeList : public QComboBox, public Control
{
public:
    bool takesKey(const QKeyEvent &key) const override
    {
        return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    }

protected:
    // Each pick sends the focus on, so the arrow keys open the list instead of picking one entry after
    // another.
    void keyPressEvent(QKeyEvent *event) override
    {
        takesKey(*event) ? showPopup() : QComboBox::keyPressEvent(event);
    }
};

class SearchDialog : public Dialog
{
public:
    SearchDialog(QWidget *parent, store::Table &table, const Search &search)
        : Dialog(parent,
                 {.name = search.name, .title = search.title, .size = {400, 140}, .hasCloseBox = true})
        , m_table(table)
        , m_search(search)
    {
        for (const SearchType &type : search.types)
            m_types->addItem(type.label);
        connect(m_types, &QComboBox::activated, this,
                [this] { Form::of(this)->run([this] { typePicked(); }); });

        auto *confirm = new Button("cmdOk", "確定", [this] { find(); },
                                   {.enabled = [this] { return !m_isSearching && !m_key->isBlank(); },
                                    .role = Button::Role::Confirm});
        auto *cancel =
            new Button("cmdCancel", "取消", [this] { reject(); },
                       {.enabled = [this] { return !m_isSearching; }, .role = Button::Role::Escape});
        setContent(column({group(fields({{"查詢型態", m_types}, {"查詢內容", m_key}}, 8)),
                           row({stretch(), confirm, cancel})},
                          10));
    }

protected:
    void activated() override { sendFocus(m_key); }
    void shown() override { Form::of(this)->switchInputMethod(m_search.imeOnOpening); }

private:
    const SearchType &type() const { return m_search.types.at(size_t(m_types->currentIndex())); }

    void typePicked()
    {
        m_key->setFormat(Format::upper(type().limit));
        m_key->setValue(QString());
        // A turn of the wheel picks without leaving the key box, so it is not entered anew.
        Form::of(this)->switchInputMethod(type().ime);
        sendFocus(m_key);
    }

    void find()
    {
        m_isSearching = true;
        Form::of(this)->refresh();
        const auto hits = store::contains(type().fields, m_key->textValue().trimmed());
        attempt(this, [&] {
            if (!chooseRecord(this, m_table, {m_search.hitColumns}, hits))
                tell(this, m_search.notFound);
        });
        accept();
    }

    store::Table &m_table;
    const Search &m_search;
    bool m_isSearching = false;
    TypeList *m_types = named("FindType", new TypeList);
    Box *m_key =
        new Box("FindKey", {.format = Format::upper(), .writable = always, .width = 30, .onEnter = [this] {
                                Form::of(this)->switchInputMethod(type().ime);
                            }});
};

} // namespace

void showSearch(QWidget *parent, store::Table &table, const Search &search)
{
    SearchDialog(parent, table, search).exec();
}

} // namespace forms
