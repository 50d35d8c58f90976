/*
 * Lays a bill out on one page, from top to bottom: heading, facts, order lines with the remarks,
 * and a closing block with payment, signature, charges and balance. orderSheet() first finds one
 * row height with which all of it fits the area, then cuts block after block off the top and
 * passes each to a SheetWriter. The writer divides a block into bands one row high and into
 * columns, and collects fills, rules and texts in its page. Nothing is painted here; the finished
 * page is returned by value.
 */
#include "reports/order_sheet.h"

namespace reports {
namespace {

constexpr qreal captionWidth = 20;
// The closing block's height in rows, and so the most entries that charges or balance can have: a
// fifth would get a box of no height.
constexpr int closingRows = 4;

// Everything on the sheet is a multiple of the row height, so one layout fills any of the papers.
class SheetWriter
{
public:
    // The style is kept by reference and must outlive the writer. Rows higher than 8 mm get texts
    // of 11 points, lower ones 10.
    SheetWriter(const Style &style, qreal rowHeight)
        : m_style(style)
        , m_row(rowHeight)
        , m_points(rowHeight > 8 ? 11 : 10)
    {
    }

    // The block is a copy, which takeBand() uses up row by row.
    void writeFacts(QRectF block, const std::vector<std::vector<Entry>> &rows)
    {
        outline(block);
        for (const std::vector<Entry> &entries : rows) {
            std::vector<qreal> spans;
            for (const Entry &entry : entries)
                spans.push_back(entry.span);
            // Spans are shares of their own row: 1, 2 and 1 in a block 180 mm wide give 45, 90 and
            // 45.
            const auto boxes = columnsOf(takeBand(block, m_row), spans);
            for (size_t i = 0; i < entries.size(); ++i)
                writeEntry(boxes[i], entries[i]);
        }
    }

    void writeLines(QRectF block, const Bill &bill)
    {
        outline(block);
        const QRectF head = takeBand(block, m_row);
        page.fill(head, m_style.shade);
        page.ruleBelow(head, m_style.border);
        writeLine(head, {"項次", "品名", "數量", "單位", "單價", "單項折扣", "小計"}, caption());

        int number = 0;
        for (const LineTexts &line : bill.lines) {
            const QRectF band = takeBand(block, m_row);
            if (++number % 2 == 0)
                page.fill(band, m_style.stripe);
            page.ruleBelow(band, m_style.grid);
            writeLine(band,
                      {QString::number(number), line.name, line.quantity, line.unit, line.price, line.factor,
                       line.subtotal},
                      m_style.body(m_points));
        }
        // What is left of the block now is the row for the remarks, one of the two that
        // orderSheet() adds to the number of lines.
        page.ruleAbove(block, m_style.border);
        writeEntry(block, bill.remarks);
    }

    void writeClosing(const QRectF &block, const Bill &bill)
    {
        // The second column, 4 wide, stays empty and parts the signature from the amounts.
        const auto parts = columnsOf(block, {88, 4, 45, 45});
        QRectF left = parts[0];
        outline(left);
        for (const Entry &entry : bill.payment)
            writeEntry(takeBand(left, m_row), entry);
        // The signature gets the rows that the payment entries leave: with two entries, two of the
        // four.
        writeEntry(left, {"客戶簽名"});
        // Only the lower edge of this box is drawn. It starts 3 mm behind the caption, ends 3 mm
        // before the frame and lies about a third of a row above the bottom.
        const QRectF signature = left.adjusted(captionWidth + 3, 0, -3, -0.35 * m_row);
        page.ruleBelow(signature, m_style.border);

        outline(parts[2].united(parts[3]));
        page.ruleLeftOf(parts[3], m_style.border);
        writeAmounts(parts[2], bill.charges);
        writeAmounts(parts[3], bill.balance);
    }

    Page page;

private:
    Type caption() const { return m_style.caption(m_points - 1.5); }

    void outline(const QRectF &block)
    {
        if (m_style.hasSides)
            page.frame(block, m_style.border);
        else
            page.ruleAbove(block, m_style.border);
    }

    void writeEntry(const QRectF &box, const Entry &entry, Qt::Alignment side = Qt::AlignLeft)
    {
        // These shares add up to the box's width, so each is in millimetres and captions are
        // equally wide in all boxes. A box must be wider than captionWidth.
        const auto parts = columnsOf(box, {captionWidth, box.width() - captionWidth});
        page.fill(parts[0], m_style.shade);
        page.frame(box, m_style.grid);
        page.write(parts[0], entry.caption, caption());
        page.write(parts[1], entry.value,
                   entry.isStressed ? m_style.strong(m_points + 2) : m_style.body(m_points), side);
    }

    // The last amount takes the rows that are left.
    void writeAmounts(QRectF column, const std::vector<Entry> &entries)
    {
        // The last entry is known by its address, so the loop must go by reference. Of two
        // balances, the first takes one row and the second the other three.
        for (const Entry &entry : entries)
            writeEntry(&entry == &entries.back() ? column : takeBand(column, m_row), entry, Qt::AlignRight);
    }

    void writeLine(const QRectF &band, const QStringList &texts, const Type &type)
    {
        // Sides, widths and texts belong together by position, so a new column needs an entry in
        // all three, and in the column heads too.
        constexpr std::array sides{Qt::AlignHCenter, Qt::AlignLeft,    Qt::AlignRight, Qt::AlignHCenter,
                                   Qt::AlignRight,   Qt::AlignHCenter, Qt::AlignRight};
        const auto boxes = columnsOf(band, {10, 92, 13, 11, 17, 17, 22});
        for (size_t i = 0; i < boxes.size(); ++i) {
            page.ruleLeftOf(boxes[i], m_style.grid);
            page.write(boxes[i], texts[qsizetype(i)], i == 0 ? caption() : type, sides.at(i));
        }
    }

    const Style &m_style;
    qreal m_row;
    qreal m_points;
};

} // namespace

Page orderSheet(const Bill &bill, const Heading &heading, const Style &style, const QRectF &area)
{
    const qreal headingHeight = std::min(20.0, area.height() / 10);
    const qreal gap = std::min(5.0, area.height() / 90);
    const auto factRows = qreal(bill.facts.size());
    const auto lineRows = qreal(bill.lines.size() + 2); // with the column heads and the remarks
    // The gap counts three times, once for each block below the heading. An area 270 mm high has a
    // heading of 20 and gaps of 3, which leaves 241. With 3 rows of facts and 12 lines that makes
    // 21 rows of 11.5, held to 11; with 24 lines it makes 33 rows of 7.3.
    const qreal row =
        std::min(11.0, (area.height() - headingHeight - 3 * gap) / (factRows + lineRows + closingRows));

    QRectF rest = area;
    // Each call moves the top of the rest down, so the blocks must be asked for in the order in
    // which they stand on the sheet.
    const auto block = [&](qreal rows) {
        takeBand(rest, gap);
        return takeBand(rest, rows * row);
    };
    SheetWriter writer(style, row);
    heading.write(writer.page, takeBand(rest, headingHeight), style, bill.title, bill.note);
    writer.writeFacts(block(factRows), bill.facts);
    writer.writeLines(block(lineRows), bill);
    writer.writeClosing(block(closingRows), bill);
    return writer.page;
}

} // namespace reports
