#pragma once

#include <QColor>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QStringList>

#include <vector>

class QPainter;

namespace reports {

// No bold: the face has none, and a bold made up from it would come out alike in no two outputs.
struct Type {
    qreal points = 10;
    QColor colour = Qt::black;
};

struct Stroke {
    qreal width = 0; // 0 draws nothing
    QColor colour = Qt::black;
};

enum class Ink { Colour, Grey };

// What stands on one sheet, ready to be painted on any device. Lengths are millimetres from the sheet's top
// left corner. Texts are plain.
class Page
{
public:
    static constexpr qreal padding = 1.5; // left and right of a text in its box

    // One line, centred in the box's height. A text that is too long is set smaller, never cut.
    void write(const QRectF &box, const QString &text, const Type &type, Qt::Alignment side = Qt::AlignLeft);
    void rule(const QLineF &line, const Stroke &stroke);
    void ruleAbove(const QRectF &box, const Stroke &stroke) { rule({box.topLeft(), box.topRight()}, stroke); }
    void ruleBelow(const QRectF &box, const Stroke &stroke);
    void ruleLeftOf(const QRectF &box, const Stroke &stroke);
    void frame(const QRectF &box, const Stroke &stroke);
    void fill(const QRectF &box, const QColor &colour); // an invalid colour fills nothing

    // The painter's unit must be the millimetre. Fills lie under rules, and rules under texts.
    void paint(QPainter &painter, Ink ink) const;

private:
    struct Text {
        QRectF box;
        QString text;
        Type type;
        Qt::Alignment side;
    };

    std::vector<std::pair<QRectF, QColor>> m_fills;
    std::vector<std::pair<QLineF, Stroke>> m_rules;
    std::vector<Text> m_texts;
};

// The text in lines that each fit a box of this width; at least one.
QStringList wrapped(const QString &text, const Type &type, qreal width);

// The box cut into columns, whose widths are in the proportion of the shares.
std::vector<QRectF> columnsOf(const QRectF &box, const std::vector<qreal> &shares);

// Cuts a band of this height off the top of the area.
QRectF takeBand(QRectF &area, qreal height);

struct Report {
    QString name;
    QString title;
    QString fileName;  // offered for a PDF file: what it is, and whose or of which days
    QPageLayout paper; // its margins are those that the pages keep clear
    std::vector<Page> pages;
};

} // namespace reports
