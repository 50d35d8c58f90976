#pragma once

#include "forms/dialog.h"

namespace accounting {

// A screen where stored rows are corrected by hand. Should one of them not be read, its sums are left out, so
// that the row can be corrected there, and the row is named once the screen is on view.
class CorrectionScreen : public forms::Dialog
{
    Q_OBJECT

protected:
    using Dialog::Dialog;

    // Runs a sum; false when a row cannot be read.
    bool sums(const forms::Action &sum);

private:
    void shown() override;

    QString m_unreadable;
};

} // namespace accounting
