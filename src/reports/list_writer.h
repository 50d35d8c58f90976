#pragma once

#include "reports/heading.h"

namespace reports {

struct Column {
    QString head;
    qreal share = 1; // of the list's width
    Qt::Alignment side = Qt::AlignLeft;
    bool wraps = false;
};

struct ListLayout {
    QString name;
    QString title;
    QString subject;      // whose rows these are, or of which period
    QString shortSubject; // the same in a few words, for the name of a file
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<Column> columns;
    bool hasMarks = false; // a first column tells the rows that are marked for deletion
};

// A figure under the list, such as a count or a balance.
struct Figure {
    QString caption;
    QString value;
    bool isStressed = false;
};

// Writes a list band by band over as many A4 pages as it takes. Every page gets the heading, the column
// heads and its number; no band is split between two pages.
class ListWriter
{
public:
    ListWriter(const store::Record &settings, ListLayout layout);

    // A band over the rows that follow. It is never left alone at the foot of a page, and is repeated where
    // its rows run on to the next.
    void beginGroup(const QString &text);
    // A marked row is struck through, as on screen, and still counted by the caller.
    void addRow(QStringList cells, bool isMarked = false);
    void addNote(const QString &text); // as wide as the list

    // Ends the list with the sums of its columns, if any, and its figures.
    Report finish(QStringList sums, const std::vector<Figure> &figures);

private:
    Page &page() { return m_report.pages.back(); }
    void beginPage();
    QRectF takeRow(qsizetype lineCount);
    void writeCells(const QRectF &band, const QStringList &cells, const Type &type);
    void strike(QRectF cell, const QStringList &lines);

    Heading m_heading;
    Style m_style;
    ListLayout m_layout;
    Report m_report;
    std::vector<QRectF> m_columns;
    QRectF m_rest; // of the last page
    QString m_group;
    bool m_isGroupDue = false;
    bool m_isStriped = false;
};

} // namespace reports
