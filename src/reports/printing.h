#pragma once

#include "reports/page.h"

#include <QPageRanges>

class QPrinter;

namespace reports {

// Gives the printer the report's paper and title.
void setUp(QPrinter &printer, const Report &report);

// Prints these pages, counted from 1, or all of them. On a smaller paper than the report's they are scaled
// to fit. False when the printer or its file fails.
[[nodiscard]] bool print(QPrinter &printer, const Report &report, const QPageRanges &pages = {});

// Replaces the file by the whole report; when that fails, the file stays as it was.
[[nodiscard]] bool savePdf(const QString &path, const Report &report);

} // namespace reports
