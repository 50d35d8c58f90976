#pragma once

#include "reports/page.h"

namespace reports {

enum class PrintMode { Laser, TonerSaving, DotMatrix };

// How a print mode spends its ink.
struct Style {
    QColor accent = Qt::black; // the shop's name and the title
    QColor quiet = Qt::black;  // captions
    QColor shade;              // behind captions
    QColor stripe;             // behind every other row
    Stroke heavy;              // under the heading
    Stroke border;             // around a block, under column heads and over totals
    Stroke grid;               // between cells
    bool hasSides = true;      // false leaves out the upright lines
    qreal smallestPoints = 0;

    Type body(qreal points) const { return {std::max(points, smallestPoints)}; }
    Type caption(qreal points) const { return {body(points).points, quiet}; }
    Type strong(qreal points) const { return {body(points).points, accent}; }
};

Style styleOf(PrintMode mode);

QPageLayout a4(QPageLayout::Orientation orientation = QPageLayout::Portrait);
QPageLayout continuousForm(qreal inchesLong);

} // namespace reports
