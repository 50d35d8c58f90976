#include "reports/style.h"

namespace reports {

Style styleOf(PrintMode mode)
{
    const QColor navy(0x1f, 0x3a, 0x5a);
    switch (mode) {
    case PrintMode::TonerSaving:
        return {.heavy{0.2}, .border{0.1}, .hasSides = false};
    case PrintMode::DotMatrix:
        // Needles cannot print grey, and small type clogs on the third copy.
        return {.heavy{0.3}, .border{0.2}, .smallestPoints = 10.5};
    case PrintMode::Laser:
        break;
    }
    return {.accent = navy,
            .quiet{0x44, 0x50, 0x5e},
            .shade{0xe7, 0xec, 0xf2},
            .stripe{0xf7, 0xf9, 0xfb},
            .heavy{0.7, navy},
            .border{0.25, navy},
            .grid{0.1, {0xa9, 0xb4, 0xc0}}};
}

QPageLayout a4(QPageLayout::Orientation orientation)
{
    return {QPageSize(QPageSize::A4), orientation, {14, 14, 14, 14}, QPageLayout::Millimeter};
}

QPageLayout continuousForm(qreal inchesLong)
{
    const QPageSize size({9.5, inchesLong}, QPageSize::Inch, "連續報表紙", QPageSize::ExactMatch);
    // Clear of the half-inch tractor strips, and within the eight inches of a narrow carriage.
    return {size, QPageLayout::Portrait, {20, 6, 20, 7}, QPageLayout::Millimeter};
}

} // namespace reports
