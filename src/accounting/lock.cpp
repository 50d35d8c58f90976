/*
 * Keeps a password prompt in view until the rules accept what was typed. Leaving the box with
 * something in it enables the confirm button, which calls tryPassword(). Success emits opened()
 * and a wrong password goes back through engage(), so both the first prompt and a retry start from
 * the same state.
 */
#include "accounting/lock.h"

#include "accounting/texts.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "rules/lock.h"

using namespace forms;

namespace accounting {

Lock::Lock(tables::TableSet &tables)
    : m_tables(tables)
{
    m_password = new Box("txtPano", {
                                        .format = Format::secret(),
                                        .writable = always,
                                        .ime = Ime::Off,
                                        .width = 12,
                                        .onLeave = [this] { m_mayTry = !m_password->isBlank(); },
                                    });
    auto *confirm = new Button("cmdok", "確  定", [this] { tryPassword(); },
                               {.enabled = [this] { return m_mayTry; }, .role = Button::Role::Confirm});
    QWidget *frame =
        group(row({named("lblCC", alert(" >  請 輸入使用會計檔密碼 <  ")), m_password, confirm}));
    // Only the frame is hidden while open; the Lock widget itself stays.
    setLayout(row({shownWhen(named("sha_a", frame), [this] { return !m_isOpen; })}));
}

void Lock::engage()
{
    m_isOpen = false;
    m_mayTry = false;
    sendFocus(m_password);
}

void Lock::tryPassword()
{
    m_isOpen = rules::unlockAccounting(m_tables, m_password->textValue());
    if (!m_isOpen)
        tell(this, texts::wrongPassword);
    // Emptied after either outcome, so a wrong password has to be typed anew and an accepted one
    // does not linger in the hidden box.
    m_password->setValue(QString());
    if (m_isOpen)
        Q_EMIT opened();
    else
        engage();
}

} // namespace accounting
