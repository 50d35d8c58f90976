#include "reports/printing.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace reports {
namespace {

// The pages keep their own margins.
QPageLayout wholeSheet(const Report &report)
{
    return {report.paper.pageSize(), report.paper.orientation(), {}};
}

bool paint(QPagedPaintDevice &device, const Report &report, const QPageRanges &pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    const QSizeF wanted = report.paper.fullRect(QPageLayout::Millimeter).size();
    const QSizeF loaded = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const qreal fit = std::min({1.0, loaded.width() / wanted.width(), loaded.height() / wanted.height()});
    painter.scale(fit * device.logicalDpiX() / 25.4, fit * device.logicalDpiY() / 25.4);

    int number = 0;
    bool isFirst = true;
    for (const Page &page : report.pages) {
        ++number;
        if (!pages.isEmpty() && !pages.contains(number))
            continue;
        if (!std::exchange(isFirst, false) && !device.newPage())
            return false;
        page.paint(painter);
    }
    return painter.end();
}

} // namespace

void setUp(QPrinter &printer, const Report &report)
{
    printer.setDocName(report.title);
    printer.setFullPage(true);
    printer.setPageSize(report.paper.pageSize());
    printer.setPageOrientation(report.paper.orientation());
}

bool print(QPrinter &printer, const Report &report, const QPageRanges &pages)
{
    return paint(printer, report, pages) && printer.printerState() != QPrinter::Error;
}

bool savePdf(const QString &path, const Report &report)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(report.title);
    writer.setPageLayout(wholeSheet(report));
    return paint(writer, report, {}) && file.commit();
}

} // namespace reports
