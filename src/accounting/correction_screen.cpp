/*
 * Runs sums for the correcting screens, catching a value that cannot be read and keeping its
 * message until the screen is shown.
 */
#include "accounting/correction_screen.h"

#include "forms/message.h"
#include "forms/texts.h"
#include "store/error.h"

namespace accounting {

bool CorrectionScreen::sums(const forms::Action &sum)
{
    try {
        sum();
        return true;
    } catch (const store::UnreadableValue &error) {
        // Other exceptions pass through to the caller. A later failure replaces this message.
        m_unreadable = error.message();
        return false;
    }
}

void CorrectionScreen::shown()
{
    if (!m_unreadable.isEmpty())
        tell(this, forms::texts::unreadableValue, m_unreadable);
}

} // namespace accounting
