#pragma once

#include "reports/heading.h"
#include "reports/texts.h"

namespace reports {

// A value behind its caption.
struct Entry {
    QString caption;
    QString value;
    int span = 1; // in quarters of the sheet's width
    bool isStressed = false;
};

// What a bill says, whichever table it comes from and whichever form it goes on.
struct Bill {
    QString title;
    QString note;
    std::vector<std::vector<Entry>> facts;
    std::vector<LineTexts> lines;
    Entry remarks;
    std::vector<Entry> payment;
    std::vector<Entry> charges; // from the total of the lines to the tax
    std::vector<Entry> balance; // from what was received to what is owed
};

// Lays the bill out on one sheet, with rows as high as the area allows.
Page orderSheet(const Bill &bill, const Heading &heading, const Style &style, const QRectF &area);

} // namespace reports
