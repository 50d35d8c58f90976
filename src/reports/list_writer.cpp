/*
 * Lays out a list from top to bottom over as many pages as it needs. The constructor fixes the
 * columns and opens the first page; after that m_rest is the free space on the last page, and each
 * band is cut from its top by takeBand. Rows and notes go through takeRow, which alone decides
 * between them when a new page starts. The caller adds groups, rows and notes in reading order and
 * calls finish once, at the end.
 */
#include "reports/list_writer.h"

#include "reports/texts.h"

namespace reports {
namespace {

constexpr qreal points = 9;
constexpr qreal lineHeight = 4.2;
constexpr qreal rowMargin = 0.9; // over and under the lines of a row
constexpr qreal bandHeight = 7;  // of column heads, groups, sums and the page number
constexpr qreal figuresGap = 4;
constexpr qreal figuresHeight = 15;
constexpr qreal markShare = 7;

// Starts below the row margin and gives each line the same height, which strike repeats to hit the
// same lines.
void writeLines(Page &page, QRectF box, const QStringList &lines, const Type &type, Qt::Alignment side)
{
    takeBand(box, rowMargin);
    for (const QString &line : lines)
        page.write(takeBand(box, lineHeight), line, type, side);
}

QRectF crossing(const QRectF &column, const QRectF &band)
{
    return {column.left(), band.top(), column.width(), band.height()};
}

} // namespace

// The initialisers rely on the order in which the members are declared: the style needs the
// heading's print mode, and the report needs the layout after it has been moved in.
ListWriter::ListWriter(const store::Record &settings, ListLayout layout)
    : m_heading(settings)
    , m_style(styleOf(m_heading.printMode().value_or(PrintMode::Laser)))
    , m_layout(std::move(layout))
    , m_report{.name = m_layout.name,
               .title = m_layout.title,
               .fileName = fileNameOf({m_layout.title, m_layout.shortSubject}),
               .paper = a4(m_layout.orientation)}
{
    m_style.smallestPoints = 0; // lists make no carbon copies
    // Must come before the shares are collected, so that the mark column gets its width. From here
    // on, column 0 is the mark in such a list.
    if (m_layout.hasMarks)
        m_layout.columns.insert(m_layout.columns.begin(), {"刪", markShare, Qt::AlignHCenter});
    std::vector<qreal> shares;
    for (const Column &column : m_layout.columns)
        shares.push_back(column.share);
    m_columns = columnsOf(m_report.paper.paintRect(), shares);
    // Comes last, since it writes the column heads and needs the style and the columns.
    beginPage();
}

void ListWriter::beginPage()
{
    m_report.pages.emplace_back();
    // Holds back a strip at the bottom for the page number, which finish writes once the number of
    // pages is known.
    m_rest = m_report.paper.paintRect().adjusted(0, 0, 0, -bandHeight);
    m_heading.write(page(), takeBand(m_rest, 16), m_style, m_layout.title, m_heading.formName());
    page().write(takeBand(m_rest, 10).adjusted(-Page::padding, 0, 0, 0), m_layout.subject,
                 m_style.body(10.5));

    const QRectF band = takeBand(m_rest, bandHeight);
    QStringList heads;
    for (const Column &column : m_layout.columns)
        heads << column.head;
    page().fill(band, m_style.shade);
    page().ruleAbove(band, m_style.border);
    page().ruleBelow(band, m_style.border);
    writeCells(band, heads, m_style.caption(points));
    // Each page starts with a plain row.
    m_isStriped = false;
}

void ListWriter::beginGroup(const QString &text)
{
    // Nothing is drawn yet, because only takeRow knows whether the band and its first row still
    // fit on this page.
    m_group = text;
    m_isGroupDue = true;
}

QRectF ListWriter::takeRow(qsizetype lineCount)
{
    // One line takes 4.2 + 1.8 = 6, three lines take 14.4.
    const qreal height = qreal(lineCount) * lineHeight + 2 * rowMargin;
    // A waiting group band counts with the row. With 10 left, a one-line row of 6 fits alone, but
    // not with its band, which makes 13, so both go to the next page.
    const bool runsOn = height + (m_isGroupDue ? bandHeight : 0) > m_rest.height();
    if (runsOn)
        beginPage();
    // Draws a new band, or repeats the current one on a fresh page. A band that moves to the new
    // page before it was ever drawn is not a continuation and gets no 續.
    if (m_isGroupDue || (runsOn && !m_group.isEmpty())) {
        const QRectF band = takeBand(m_rest, bandHeight);
        page().fill(band, m_style.stripe);
        page().ruleAbove(band, m_style.border);
        page().ruleBelow(band, m_style.grid);
        page().write(band, m_isGroupDue ? m_group : m_group + "（續）", m_style.strong(points + 0.5));
        m_isGroupDue = false;
    }

    const QRectF band = takeBand(m_rest, height);
    // The exchange returns the old flag and flips it, so the second, fourth and later even rows of
    // a page are striped. Lists with groups stay plain, as their bands use the stripe colour.
    if (std::exchange(m_isStriped, !m_isStriped) && m_group.isEmpty())
        page().fill(band, m_style.stripe);
    page().ruleBelow(band, m_style.grid);
    return band;
}

void ListWriter::addRow(QStringList cells, bool isMarked)
{
    if (m_layout.hasMarks)
        cells.prepend(isMarked ? "刪" : "");
    const Type type = m_style.body(points);
    std::vector<QStringList> lines;
    qsizetype lineCount = 1;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const QString text = cells.value(qsizetype(i));
        // Measured with the type and column width used for writing, or the height taken for the
        // row would not match its lines.
        lines.push_back(m_layout.columns[i].wraps ? wrapped(text, type, m_columns[i].width())
                                                  : QStringList(text));
        // The tallest cell sets the height of the whole row, and a row without text still takes
        // one line.
        lineCount = std::max(lineCount, lines.back().size());
    }
    // Comes before any writing, because it may start a new page, and page() then means that one.
    const QRectF band = takeRow(lineCount);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const QRectF cell = crossing(m_columns[i], band);
        writeLines(page(), cell, lines[i], type, m_layout.columns[i].side);
        // The mark itself is not struck through, so that it stays readable.
        if (isMarked && !(m_layout.hasMarks && i == 0))
            strike(cell, lines[i]);
    }
}

void ListWriter::strike(QRectF cell, const QStringList &lines)
{
    takeBand(cell, rowMargin);
    for (const QString &line : lines) {
        const QRectF box = takeBand(cell, lineHeight);
        if (!line.isEmpty())
            page().rule({box.left(), box.center().y(), box.right(), box.center().y()}, {0.2, m_style.quiet});
    }
}

void ListWriter::addNote(const QString &text)
{
    const Type type = m_style.caption(points);
    // Notes start where the second column does, so the first column stays free beside them. The
    // wrapping width is less by the same amount.
    const qreal indent = m_columns.front().width();
    const QStringList lines = wrapped(text, type, m_rest.width() - indent);
    const QRectF band = takeRow(lines.size());
    writeLines(page(), band.adjusted(indent, 0, 0, 0), lines, type, Qt::AlignLeft);
}

void ListWriter::writeCells(const QRectF &band, const QStringList &cells, const Type &type)
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        page().write(crossing(m_columns[i], band), cells.value(qsizetype(i)), type, m_layout.columns[i].side);
}

Report ListWriter::finish(QStringList sums, const std::vector<Figure> &figures)
{
    // Callers do not count the mark column, so their sums are shifted by one to stand under the
    // right heads.
    if (m_layout.hasMarks && !sums.isEmpty())
        sums.prepend(QString());
    // Sums, gap and figures need 7 + 4 + 15 = 26 and are kept together. The height of the sums is
    // counted even if there are none.
    if (bandHeight + figuresGap + figuresHeight > m_rest.height())
        beginPage();
    // Closes the table below its last row.
    page().ruleAbove(m_rest, m_style.border);
    if (!sums.isEmpty())
        writeCells(takeBand(m_rest, bandHeight), sums, m_style.strong(points));

    takeBand(m_rest, figuresGap);
    QRectF block = takeBand(m_rest, figuresHeight);
    // Boxes are at most 42 wide and stand at the right. In a width of 190, three figures take 126,
    // while seven would want 294 and so share the full 190.
    block.setLeft(std::max(block.left(), block.right() - 42 * qreal(figures.size())));
    page().frame(block, m_style.border);
    auto boxes = columnsOf(block, std::vector<qreal>(figures.size(), 1));
    for (size_t i = 0; i < figures.size(); ++i) {
        page().ruleLeftOf(boxes[i], m_style.grid);
        // The caption takes 6 of the 15, which leaves 9 for the value.
        const QRectF head = takeBand(boxes[i], 6);
        page().fill(head, m_style.shade);
        page().write(head, figures[i].caption, m_style.caption(points), Qt::AlignHCenter);
        page().write(boxes[i], figures[i].value,
                     figures[i].isStressed ? m_style.strong(13) : m_style.body(11), Qt::AlignHCenter);
    }

    // Lies within the strip that beginPage held back, so it meets no row.
    QRectF foot = m_report.paper.paintRect();
    foot.setTop(foot.bottom() - lineHeight);
    const int count = int(m_report.pages.size());
    for (int i = 0; i < count; ++i)
        m_report.pages[size_t(i)].write(foot, pageText(i + 1, count), m_style.caption(8.5), Qt::AlignHCenter);
    // The report is moved out, so the writer must not be used after this.
    return std::move(m_report);
}

} // namespace reports
