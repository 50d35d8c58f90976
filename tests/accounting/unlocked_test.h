#pragma once

#include "support/window_test.h"

// A test at the accounting page, behind its lock.
class UnlockedTest : public support::WindowTest
{
protected:
    void unlock()
    {
        start(3);
        clerk.type("0000\n\n");
    }

    // The texts of these boxes, joined by "|".
    QString shown(QStringList names) const
    {
        for (QString &name : names)
            name = clerk.text(name);
        return names.join(u'|');
    }
};
