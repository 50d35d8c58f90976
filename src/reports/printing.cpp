/*
 * Fits a report to the paper of a printer or a PDF file and paints it there. setUp() loads the
 * wanted paper or the printer's default, jobFor() turns the choices made for the printer into a
 * plain list of pages, and print() paints that list, with placementOn() shrinking the pages where
 * the paper is another. setUp() has to come before print(), since the placement is measured
 * against the paper then loaded. savePdf() takes the same path with a writer in memory and touches
 * the disk only after the painting has succeeded.
 */
#include "reports/printing.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace reports {
namespace {

// Drivers round their papers: one lists the form of 9.5 by 5.5 inches as 241 by 140 millimetres.
constexpr int slackPoints = 3;

// Only an excess counts, so a smaller sheet fits however small it is. Width is compared with
// width, so a paper listed the other way round does not match.
bool fitsOn(const QPageSize &sheet, const QPageSize &paper)
{
    const QSize excess = sheet.sizePoints() - paper.sizePoints();
    return excess.width() <= slackPoints && excess.height() <= slackPoints;
}

// Fitting both ways keeps each side within 3 points. The form of 684 by 396 points matches its
// listing of 683 by 397.
bool areAlike(const QPageSize &one, const QPageSize &other)
{
    return fitsOn(one, other) && fitsOn(other, one);
}

// The wanted paper as the printer knows it.
std::optional<QPageSize> paperOf(const QPrinterInfo &printer, const QPageSize &wanted)
{
    // A listed paper is returned as the printer lists it, not as the report gives it. The first
    // match wins.
    const QList<QPageSize> listed = printer.supportedPageSizes();
    for (const QPageSize &paper : listed) {
        if (areAlike(paper, wanted))
            return paper;
    }
    const bool takesAsCustom = printer.supportsCustomPageSizes()
                               && fitsOn(printer.minimumPhysicalPageSize(), wanted)
                               && fitsOn(wanted, printer.maximumPhysicalPageSize());
    // A file lists no papers, nor does a queue without a driver.
    return takesAsCustom || listed.isEmpty() ? std::optional(wanted) : std::nullopt;
}

std::vector<int> pagesOf(const Report &report, const QPageRanges &ranges = {})
{
    // No ranges mean all pages. Numbers beyond the end of the report drop out, as only its own
    // pages are tried.
    std::vector<int> pages;
    for (int number = 1; number <= int(report.pages.size()); ++number) {
        if (ranges.isEmpty() || ranges.contains(number))
            pages.push_back(number);
    }
    return pages;
}

bool replaceFile(const QString &path, const QByteArray &contents)
{
    if (const QFileInfo old(path); old.exists() && !old.isFile())
        return false;
    // The contents go to a temporary file that takes the place of the old one only in commit(). If
    // a step before that fails, the old file stays as it was.
    QSaveFile file(path);
    // Left to itself, commit() overlooks a failure to write the last buffer.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush()
           && file.commit();
}

} // namespace

Job jobFor(const QPrinter &printer, const Report &report)
{
    std::vector<int> pages = pagesOf(report, printer.pageRanges());
    // Turned round before the copies are made, so that uncollated copies of a page stay together.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);

    Job job;
    // A printer that makes copies itself gets each page once, or the copies would be multiplied.
    const size_t copies = printer.supportsMultipleCopies() ? 1 : size_t(printer.copyCount());
    // Two copies of pages 1, 2 and 3 come out as 1 2 3 1 2 3 when collated and as 1 1 2 2 3 3
    // otherwise. Without pages the loop does not run, so nothing is divided by 0.
    for (size_t i = 0; i < copies * pages.size(); ++i)
        job.pages.push_back(pages[printer.collateCopies() ? i % pages.size() : i / copies]);
    if (printer.colorMode() == QPrinter::GrayScale)
        job.ink = Ink::Grey;
    return job;
}

bool setUp(QPrinter &printer, const Report &report)
{
    const QPrinterInfo device(printer);
    const std::optional<QPageSize> paper = paperOf(device, report.paper.pageSize());
    printer.setDocName(report.title);
    // Puts the origin in the corner of the paper, from which the pages measure.
    printer.setFullPage(true);
    // If the wanted paper is not to be had, the default is loaded and the result is false, so that
    // the caller can ask before printing on it.
    printer.setPageSize(paper.value_or(device.defaultPageSize()));
    printer.setPageOrientation(report.paper.orientation());
    // The pages keep their own margins, and on Windows these would shift even a full page.
    printer.setPageMargins({});
    return paper.has_value();
}

QTransform placementOn(const QPagedPaintDevice &device, const Report &report)
{
    QPageLayout loaded = device.pageLayout();
    if (areAlike(loaded.pageSize(), report.paper.pageSize()))
        return {};
    loaded.setUnits(QPageLayout::Millimeter);
    // The part that the printer can reach, less 1 mm to spare on each side.
    const QRectF room = loaded.fullRect() - loaded.minimumMargins() - QMarginsF(1, 1, 1, 1);
    const QRectF used = report.paper.paintRect(QPageLayout::Millimeter);
    // Never enlarges. A used area of 231 by 130 mm in a room of 200 by 280 is scaled by 200 / 231,
    // about 0.87.
    const qreal scale = std::min({1.0, room.width() / used.width(), room.height() / used.height()});
    // Works from the last step to the first: the top centre of the used area moves to the origin,
    // is scaled there and goes to the top centre of the room.
    return QTransform::fromTranslate(room.center().x(), room.top())
        .scale(scale, scale)
        .translate(-used.center().x(), -used.top());
}

bool print(QPagedPaintDevice &device, const Report &report, const Job &job)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    // Combined with the scale above, not put in its place: the placement is in millimetres and
    // must act before they become dots.
    painter.setTransform(placementOn(device, report), true);

    bool isFirst = true;
    for (const int number : job.pages) {
        // begin() has already opened the first page, so a new one is due only before the others.
        if (!std::exchange(isFirst, false) && !device.newPage())
            return false;
        report.pages[size_t(number - 1)].paint(painter, job.ink);
    }
    return painter.end();
}

// Made in memory, because Qt's PDF engine ignores what it fails to write.
bool savePdf(const QString &path, const Report &report, const Job &job)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(report.title);
    // The same paper without margins, so placementOn() changes nothing and the file keeps the
    // original size.
    writer.setPageLayout({report.paper.pageSize(), report.paper.orientation(), {}});
    return print(writer, report, job) && replaceFile(path, pdf.data());
}

bool savePdf(const QString &path, const Report &report)
{
    return savePdf(path, report, {pagesOf(report)});
}

} // namespace reports
