#pragma once

#include "reports/reports.h"
#include "support/books.h"

#include <gmock/gmock.h>

// A PDF file as poppler reads it.
struct Pdf {
    explicit Pdf(const QString &path);

    QSize millimetres;
    QStringList pages; // each line with single blanks between its words, and one at either end
    QString text;      // of all pages
    QRectF inked;      // around all words, in millimetres
};

MATCHER_P(Says, words, "")
{
    return arg.contains(QString(words));
}

// The books of a shop with a letterhead and two mechanics.
class ReportTest : public support::BooksTest
{
protected:
    ReportTest();

    void setPrintMode(const QString &mode);
    Pdf printed(const reports::Report &report);

    // A settled order with this many lines, as the table's current record.
    static void addOrder(store::Table &orders, int lineCount, const QString &day = "2026.12.24");
    void addJournalEntries(int count);

    QTemporaryDir output;
    const QDate first{2026, 1, 1};
    const QDate last{2026, 12, 31};
};
