#pragma once

#include "support/window_test.h"

// A test at the accounting page.
class AccountingTest : public support::WindowTest
{
protected:
    void startLocked() { start(3); }
    void unlock() { clerk.fillIn("txtPano", "0000\n\n"); }
    void startUnlocked()
    {
        startLocked();
        unlock();
    }

    // The texts of these boxes, joined by "|".
    QString shown(QStringList names) const
    {
        for (QString &name : names)
            name = clerk.text(name);
        return names.join(u'|');
    }
};
