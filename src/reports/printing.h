#pragma once

#include "reports/page.h"

#include <QTransform>

class QPagedPaintDevice;
class QPrinter;

namespace reports {

// What of a report is put out.
struct Job {
    std::vector<int> pages; // counted from 1, in the order of their printing
    Ink ink = Ink::Colour;
};

// The page range, order and copies that are set on the printer, as far as it does not see to them itself.
Job jobFor(const QPrinter &printer, const Report &report);

// Gives the printer the report's title and paper. False when it cannot take that paper and has its default.
bool setUp(QPrinter &printer, const Report &report);

// From the report's millimetres to those of the device's paper. Its own paper takes the report as it is; on
// another it is moved to where the printer reaches, and shrunk if need be.
QTransform placementOn(const QPagedPaintDevice &device, const Report &report);

// False when the device fails in a way that Qt passes on. A full disk is not among those.
[[nodiscard]] bool print(QPagedPaintDevice &device, const Report &report, const Job &job);

// Replaces the file by the job, or by the whole report; when that fails, the file stays as it was.
[[nodiscard]] bool savePdf(const QString &path, const Report &report, const Job &job);
[[nodiscard]] bool savePdf(const QString &path, const Report &report);

} // namespace reports
