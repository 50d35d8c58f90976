#pragma once

#include "reports/page.h"

class QWidget;

namespace reports {

// Asks where the report is to go, to a printer or into a PDF file, sends it there and reports a failure.
void askAndPrint(QWidget *parent, const Report &report);

} // namespace reports
