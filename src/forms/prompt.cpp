#include "forms/prompt.h"

#include "forms/box.h"
#include "forms/dialog.h"
#include "forms/labels.h"
#include "forms/layout.h"

namespace forms {
namespace {

constexpr int keyPositions = 8;

class Prompt : public Dialog
{
public:
    Prompt(QWidget *parent, const QString &prompt)
        : Dialog(parent, {.name = "input", .title = "輸入", .size = {360, 140}})
    {
        auto *confirm =
            new Button("cmdOk", "確定", [this] { accept(); },
                       {.enabled = [this] { return !m_key->isBlank(); }, .role = Button::Role::Confirm});
        auto *cancel =
            new Button("cmdCancel", "取消", [this] { done(Rejected); }, {.role = Button::Role::Escape});
        setContent(column(
            {group(column({named("Label", caption(prompt)), m_key})), row({stretch(), confirm, cancel})},
            10));
    }

    QString key() const { return m_key->textValue(); }

private:
    Box *m_key = new Box(
        "txtInput", {.format = Format::key(keyPositions), .writable = always, .ime = Ime::Off, .width = 24});
};

} // namespace

QString promptForKey(QWidget *parent, const QString &prompt)
{
    Prompt dialog(parent, prompt);
    return dialog.exec() == QDialog::Accepted ? dialog.key() : QString();
}

} // namespace forms
