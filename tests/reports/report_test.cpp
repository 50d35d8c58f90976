/*
 * Fills the books that a printing test needs and reads the finished PDF back, so that a test
 * checks what is on the paper and not how it was drawn. A report goes through savePdf into the
 * test's temporary folder, and the command line tools of poppler then give its page size, its text
 * and the place of its words. The constructor of the fixture stores the shop's settings and
 * mechanics first, and a test adds orders or journal entries on top of them.
 */
#include "reports/report_test.h"

#include "reports/printing.h"
#include "tables/journal.h"
#include "tables/lookup.h"
#include "tables/settings.h"

#include <QProcess>
#include <QRegularExpression>

using namespace tables;
using support::addRecord;

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so a page of 595 x 842 points comes out as 210 x
// 297 mm after rounding.
constexpr qreal millimetresPerPoint = 25.4 / 72;

QString outputOf(const QString &program, const QStringList &arguments)
{
    // A program that cannot be started fails the expectation here too, but the test goes on with
    // whatever output there is.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

Pdf::Pdf(const QString &path)
{
    // Without a match both captures are empty and read as 0, which shows up as a size of 0 x 0.
    const auto size =
        QRegularExpression(R"(Page size: +([\d.]+) x ([\d.]+))").match(outputOf("pdfinfo", {path}));
    millimetres =
        (QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * millimetresPerPoint).toSize();

    const QString all = outputOf("pdftotext", {"-layout", path, "-"});
    // A form feed ends each page, so the empty piece after the last one has to be dropped or it
    // would count as a page.
    for (const QString &page : all.split(u'\f', Qt::SkipEmptyParts)) {
        QStringList lines;
        // The blank at either end lets a test look for a whole word, as " 12 ", at the edge of a
        // line too, without hitting 112.
        for (const QString &line : page.split(u'\n', Qt::SkipEmptyParts))
            lines << u' ' + line.simplified() + u' ';
        pages << lines.join(u'\n');
    }
    text = pages.join(u'\n');

    const QRegularExpression word(R"re(xMin="(.+?)" yMin="(.+?)" xMax="(.+?)" yMax="(.+?)")re");
    // Uniting with the null rectangle gives the other one, so the first word sets the box and the
    // later ones widen it.
    for (const auto &box : word.globalMatch(outputOf("pdftotext", {"-bbox", path, "-"}))) {
        const auto at = [&](int n) { return box.captured(n).toDouble() * millimetresPerPoint; };
        inked |= QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)));
    }
}

ReportTest::ReportTest()
{
    tables.settings.set(setting::shopName, "永順汽車保養廠");
    tables.settings.set(setting::address, "台中市西屯區文心路三段128號");
    tables.settings.set(setting::phone, "04-23456789");
    tables.settings.set(setting::mobile, "0912-345678");
    tables.settings.store();
    addRecord(tables.mechanics, {{mechanic::code, "A"}, {mechanic::name, "林志豪"}});
    addRecord(tables.mechanics, {{mechanic::code, "B"}, {mechanic::name, "黃建國"}});
}

void ReportTest::setPrintMode(const QString &mode)
{
    tables.settings.set(setting::printMode, mode);
    tables.settings.store();
}

Pdf ReportTest::printed(const reports::Report &report)
{
    // The file is named after the report, so printing the same report again in one test replaces
    // the earlier file.
    const QString path = output.filePath(report.name + ".pdf");
    EXPECT_TRUE(reports::savePdf(path, report));
    return Pdf(path);
}

void ReportTest::addOrder(store::Table &orders, int lineCount, const QString &day)
{
    // The figures agree with each other: 90% of 10005 is 9005 rounded, less 105 is 8900, plus 445
    // tax and less 7000 received leaves 2345. The second mechanic's code has no record among the
    // mechanics, and the remarks hold characters that mean something in HTML.
    std::vector<support::Cell> cells{{order::plate, "ABC-1234"},
                                     {order::owner, "陳美玲"},
                                     {order::make, "國瑞 ALTIS"},
                                     {order::checkedIn, day},
                                     {order::odometer, "86420"},
                                     {order::odometerUnit, "公里"},
                                     {order::mechanic1, "A"},
                                     {order::mechanic2, "Z"},
                                     {order::remarks, "<b>下次換皮帶</b> & 水箱精"},
                                     {order::total, "10005"},
                                     {order::discountPercent, "90"},
                                     {order::allowance, "105"},
                                     {order::addedTax, "445"},
                                     {order::received, "7000"},
                                     {order::owed, "2345"},
                                     {archived_order::discountAmount, "1000"}, // before tax, on an open one
                                     {order::payDate, "2026.12.26"},
                                     {order::payMethod, "刷卡"},
                                     {order::invoice, "XY12345678"}};
    // Each line is worth 2.5 x 1200 x 0.9 = 2700, whatever the order's total says, as nothing is
    // recomputed here. The supplier's text occurs in no other cell, so finding it in a print shows
    // that the supplier was printed.
    for (int number = 1; number <= lineCount; ++number) {
        const order::Line line = order::line(number);
        cells.insert(cells.end(), {{line.name, QString("零件%1號").arg(number)},
                                   {line.supplier, "SECRET"},
                                   {line.quantity, "2.5"},
                                   {line.unit, "個"},
                                   {line.price, "1200"},
                                   {line.factor, "0.9"},
                                   {line.subtotal, "2700"}});
    }
    addRecord(orders, cells);
}

void ReportTest::addJournalEntries(int count)
{
    // One transaction spans all the entries, and they are committed together at the end.
    store::Transaction transaction(database);
    for (int number = 1; number <= count; ++number) {
        // Odd numbers are income and even ones expenses. The remainder by 365 keeps the dates
        // inside the one year, and the note repeats its phrase 0 to 8 times, so that rows differ
        // in length. The N on both sides of the number keeps entry 1 apart from entry 11.
        const bool isIncome = number % 2 == 1;
        addRecord(tables.journal,
                  {{journal::date, store::dateText(first.addDays(number % 365))},
                   {journal::code, isIncome ? "B001" : "A001"},
                   {journal::text, isIncome ? "工廠現入" : "零件"},
                   {journal::note,
                    QString("N%1N ").arg(number) + QString("現場買單車號").repeated(number % 9) + " END"},
                   {isIncome ? journal::income : journal::expense, isIncome ? "1500" : "400"}});
    }
    transaction.commit();
}
