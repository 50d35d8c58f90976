#include "reports/page.h"

#include "forms/look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace reports {
namespace {

// Texts are measured and drawn on one fine grid, unhinted, so that lines break alike on screen and on paper.
constexpr int dotsPerPoint = 10;
constexpr qreal dotsPerMillimetre = dotsPerPoint * 72 / 25.4;

QFont fontOf(const Type &type)
{
    // A Ming face, as on the printed forms of the trade, clear on needles and on a laser page alike. Its
    // radicals have glyphs of their own, so a saved PDF file names 車 as 車 and not as the radical that looks
    // the same, and a search or a copy finds what is printed.
    QFont font(QStringList{"AR PL UMing TW"} + forms::fontFamilies());
    font.setPixelSize(qRound(type.points * dotsPerPoint));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping swaps the digits of a plate for variants that cannot be searched or copied in a PDF file.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

qreal roomIn(qreal width)
{
    return (width - 2 * Page::padding) * dotsPerMillimetre;
}

} // namespace

void Page::write(const QRectF &box, const QString &text, const Type &type, Qt::Alignment side)
{
    if (!text.isEmpty())
        m_texts.push_back({box, text, type, side});
}

void Page::rule(const QLineF &line, const Stroke &stroke)
{
    if (stroke.width <= 0)
        return;
    // A border stays whole where a thinner line runs along it.
    const auto widthOf = [](const auto &other) { return other.second.width; };
    m_rules.emplace(std::ranges::upper_bound(m_rules, stroke.width, {}, widthOf), line, stroke);
}

void Page::ruleBelow(const QRectF &box, const Stroke &stroke)
{
    rule({box.bottomLeft(), box.bottomRight()}, stroke);
}

void Page::ruleLeftOf(const QRectF &box, const Stroke &stroke)
{
    rule({box.topLeft(), box.bottomLeft()}, stroke);
}

void Page::frame(const QRectF &box, const Stroke &stroke)
{
    ruleAbove(box, stroke);
    ruleBelow(box, stroke);
    ruleLeftOf(box, stroke);
    rule({box.topRight(), box.bottomRight()}, stroke);
}

void Page::fill(const QRectF &box, const QColor &colour)
{
    if (colour.isValid())
        m_fills.emplace_back(box, colour);
}

void Page::paint(QPainter &painter, Ink ink) const
{
    const auto inked = [ink](const QColor &colour) {
        const int grey = qGray(colour.rgb());
        return ink == Ink::Grey ? QColor(grey, grey, grey) : colour;
    };
    for (const auto &[box, colour] : m_fills)
        painter.fillRect(box, inked(colour));
    for (const auto &[line, stroke] : m_rules) {
        painter.setPen(QPen(inked(stroke.colour), stroke.width));
        painter.drawLine(line);
    }
    for (const auto &[box, text, type, side] : m_texts) {
        const QFont font = fontOf(type);
        const qreal width = QFontMetricsF(font).horizontalAdvance(text);
        const qreal room = roomIn(box.width());
        const qreal shrink = width > room ? room / width : 1;
        const qreal slack = (room - width * shrink) / dotsPerMillimetre;
        const qreal indent = side == Qt::AlignRight ? slack : side == Qt::AlignHCenter ? slack / 2 : 0;
        // The middle of a Chinese character lies this far above the baseline.
        const qreal baseline = 0.38 * font.pixelSize();

        painter.save();
        painter.translate(box.left() + padding + indent, box.center().y());
        painter.scale(shrink / dotsPerMillimetre, shrink / dotsPerMillimetre);
        painter.setFont(font);
        painter.setPen(inked(type.colour));
        painter.drawText(QPointF(0, baseline), text);
        painter.restore();
    }
}

QStringList wrapped(const QString &text, const Type &type, qreal width)
{
    // No character is wider than the type is high, which spares most texts the measuring.
    if (qreal(text.size()) * type.points * dotsPerPoint <= roomIn(width))
        return {text};

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, fontOf(type));
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(roomIn(width));
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

std::vector<QRectF> columnsOf(const QRectF &box, const std::vector<qreal> &shares)
{
    const qreal unit = box.width() / std::reduce(shares.begin(), shares.end());
    std::vector<QRectF> columns;
    qreal left = box.left();
    for (const qreal share : shares) {
        columns.emplace_back(left, box.top(), share * unit, box.height());
        left += share * unit;
    }
    return columns;
}

QRectF takeBand(QRectF &area, qreal height)
{
    const QRectF band(area.left(), area.top(), area.width(), height);
    area.setTop(band.bottom());
    return band;
}

} // namespace reports
