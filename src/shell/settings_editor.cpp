/*
 * Builds the dialog for the settings record and switches it between viewing and editing.
 * m_isEditing decides which: edit() raises it, and save() and cancel() end in stopEditing(), which
 * lowers it. Most boxes are bound to the record, so cancelling reverts the table. The password is
 * not bound: it stays in its box, with m_hasNewPassword telling whether one was typed, until
 * save() hands it over.
 */
#include "shell/settings_editor.h"

#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/texts.h"
#include "rules/lock.h"
#include "shell/texts.h"
#include "tables/password.h"
#include "tables/settings.h"

using namespace forms;
using namespace tables;

namespace shell {
namespace {

// A result means refusal, no result means the mode is accepted. An empty text is refused too. The
// value must hold a string, or std::get throws.
std::optional<Message> refusesUnknownPrintMode(const Value &mode)
{
    if (QStringList{"1", "2", "3"}.contains(std::get<QString>(mode)))
        return std::nullopt;
    return texts::wrongPrintMode;
}

} // namespace

SettingsEditor::SettingsEditor(QWidget *parent, TableSet &tables)
    : Dialog(parent,
             {.name = "inp_pw", .title = "會計檔- ->更改密碼", .size = {960, 530}, .backdrop = "bk_4.bmp"})
    , m_tables(tables)
    , m_bind{tables.settings, [this] { return m_isEditing; }}
{
    setContent(column({banner(">  更改密碼,公司名,營稅,列印抬頭 ,F2<-->F12功能鍵名稱,列印机選擇  <"),
                       makePassword(), makeHeading(), makeShopFloor(), stretch(), makeButtons()},
                      8));
    // The button exists only after makeButtons() has run, so this must follow setContent().
    sendFocus(m_editButton);
}

// The stored password cannot be shown, so the box stands empty behind four stars until a new one is typed.
QWidget *SettingsEditor::makePassword()
{
    m_password = new Box("txtPano", {.format = Format::secret(passwordLength),
                                     .writable = m_bind.writable,
                                     .onLeave = [this] { checkPassword(); }});
    // textEdited reports typing but not setValue(), so clearing the box in stopEditing() does not
    // count as a new password.
    connect(m_password, &Box::textEdited, this, [this] {
        m_hasNewPassword = true;
        m_password->setPlaceholderText({});
    });
    onRefresh(m_password, [this] { m_password->setPlaceholderText(m_hasNewPassword ? "" : "****"); });

    return group(fields(
        {{"進入會計檔密碼(4個字元)", row({m_password, gap(6), alert("# 請務必記得更改後之密碼     "),
                                          note("# 密碼可以是英文或數字,最多4個字但不可以空白"), stretch()})},
         {"本系統抬頭名稱(40個字元)", m_bind.box("txtPana", setting::title, {.ime = Ime::On})}}));
}

QWidget *SettingsEditor::makeHeading()
{
    const Box::Options name{.ime = Ime::On, .width = 24};
    const Box::Options phone{.ime = Ime::Off, .width = 14};
    // Each row has four columns. The address has one label, so its box spans the other three.
    return group(fields(
        {{"列印抬頭的公司名稱(22個字元)", m_bind.box("txtPatta", setting::shopName, name),
          "列印抬頭的公司電話", m_bind.box("txtPatel", setting::phone, phone)},
         {"列印抬頭的表單名稱(12個字元)", m_bind.box("txtpattb", setting::formName, name), "行動電話",
          m_bind.box("txtXradio", setting::mobile, phone)},
         {"公司地址(34個字元)", span(m_bind.box("txtXaddr", setting::address, {.ime = Ime::On}), 3)}}));
}

QWidget *SettingsEditor::makeShopFloor()
{
    m_printMode = m_bind.box("txtxprint", setting::printMode,
                             {.format = Format::digits("9"),
                              .width = 2,
                              .refusal = refusesUnknownPrintMode,
                              .onRefused = [this] { printModeRefused(); },
                              .onLeave = [this] { printModeLeft(); }});
    // A rate typed as a percentage would put a hundred times the tax on every bill.
    m_taxRate = m_bind.box("txtn005", setting::taxRate,
                           {.refusal = [](const Value &rate) -> std::optional<Message> {
                                if (rules::isTaxRate(std::get<store::Decimal>(rate)))
                                    return std::nullopt;
                                return texts::wrongTaxRate;
                            },
                            .tellsRefusalAsTip = true,
                            .onRefused = [this] { m_taxRate->putBack(); }});
    // The handler of the print mode box reads this member when it runs, not when it is made, so
    // setting it after that box is fine.
    m_upperHint = m_bind.box("txtPaye_1", setting::upperHint, {.ime = Ime::On});
    const auto reference = [](const char *line) {
        return row({note("內定值參考"), grow(wrapped(note(line)))});
    };

    return group(column(
        {row({"現場檔營業稅內含外加計算用(例如 5% 輸入0.05)", m_taxRate, gap(6),
              column({note("# 營業稅如有更改,現場檔的稅金外加或內含不會自動更新"),
                      note("# 務必再執行寫記錄或買單")},
                     0),
              stretch()}),
         row({"列印模式選擇:輸入 1 表示用內定的雷射机列印A4紙, 2 則是雷射机省碳墨模式列印A4紙, 3 表示用點陣机列印連續報表紙",
              m_printMode, stretch()}),
         gap(6), "現場檔.寫記錄.F2-F12功能鍵名稱提示上面列(150個字元)", m_upperHint,
         reference(setting::referenceUpperHint), gap(6),
         "現場檔.寫記錄.F2-F12功能鍵名稱提示下面列(150個字元)",
         m_bind.box("txtPaye_2", setting::lowerHint, {.ime = Ime::On}),
         reference(setting::referenceLowerHint)},
        4));
}

QLayout *SettingsEditor::makeButtons()
{
    const auto isViewing = std::not_fn(m_bind.writable);
    // Typing "a" and deleting it leaves the flag set and the box blank, which disables saving. An
    // untouched box is blank too but does not, as the stored password then stays.
    const auto maySave = [this] { return m_isEditing && !(m_hasNewPassword && m_password->isBlank()); };
    m_editButton = new Button("cmdUpd", "更改", [this] { edit(); }, {isViewing});
    // Closing is possible only while viewing, so an edit has to end with save or cancel first.
    return row({stretch(), m_editButton,
                new Button("cmdSave", "存檔", [this] { save(); },
                           {.enabled = maySave, .role = Button::Role::Confirm}),
                new Button("cmdcel", "放棄", [this] { cancel(); },
                           {.enabled = m_bind.writable, .role = Button::Role::Cancel}),
                gap(18), closeButton("cmdCan", "\\<X 關閉", isViewing)});
}

// Only tells the clerk; what keeps a blank password from being saved is the condition of the save
// button.
void SettingsEditor::checkPassword()
{
    if (m_hasNewPassword && m_password->isBlank())
        tell(this, texts::blankPassword);
}

void SettingsEditor::printModeLeft()
{
    if (m_isEditing)
        sendFocus(m_upperHint);
}

// The mode chosen before stays; only a record that never held a known one gets the laser printer.
void SettingsEditor::printModeRefused()
{
    // If 7 is typed over a stored 2, the 2 comes back and passes the test. If the stored value was
    // blank, it fails again and becomes 1.
    m_printMode->putBack();
    if (refusesUnknownPrintMode(m_printMode->value()))
        m_printMode->setValue(QString("1"));
}

void SettingsEditor::edit()
{
    // Set before the focus moves, because the password box is writable only while this holds.
    m_isEditing = true;
    sendFocus(m_password);
}

void SettingsEditor::save()
{
    // A refused value or a failure to store leaves the dialog in editing, with what was typed
    // still in place.
    if (!checkRefusals(this))
        return;
    // No value stands for "no new password typed", which is different from an empty one.
    const auto password = m_hasNewPassword ? std::optional(m_password->textValue()) : std::nullopt;
    if (!attempt(
            this, [&] { rules::saveSettings(m_tables, password); }, forms::texts::recordNotStored))
        return;
    tell(this, texts::settingsSaved);
    stopEditing();
}

void SettingsEditor::cancel()
{
    if (!ask(this, forms::texts::abandon))
        return returnFocus(this);
    // Drops the changes to the bound boxes; the password is not among them and is cleared by
    // stopEditing().
    m_tables.settings.revert();
    stopEditing();
}

void SettingsEditor::stopEditing()
{
    // Lowered before the focus moves, since the edit button is enabled only while viewing.
    m_isEditing = false;
    m_hasNewPassword = false;
    // Empties the box so that the typed password neither stays in it nor turns up in the next
    // edit.
    m_password->setValue(QString());
    sendFocus(m_editButton);
}

} // namespace shell
