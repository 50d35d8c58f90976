/*
 * Keeps a row of labels aligned with groups of grid columns. Signals of the grid's scroll bar and
 * header lead to place(), which asks the grid where a group is visible and moves its label there.
 */
#include "forms/column_captions.h"

#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/look.h"

#include <QHeaderView>
#include <QScrollBar>

namespace forms {
namespace {

class Strip : public QWidget
{
public:
    Strip(const Grid *grid, const std::vector<ColumnCaption> &captions)
        : m_grid(grid)
    {
        for (const ColumnCaption &caption : captions) {
            QLabel *label = note(caption.text.trimmed());
            label->setParent(this);
            label->setAlignment(Qt::AlignCenter);
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, colour::entryBox);
            label->setPalette(palette);
            m_labels.emplace_back(label, caption);
        }
        setFixedHeight(fontMetrics().height() + 2);
        // Scrolling, resizing a column and a new header geometry can all move a group, so the
        // three signals place the labels anew.
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Strip::place);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &Strip::place);
        connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &Strip::place);
    }

private:
    void place()
    {
        for (const auto &[label, caption] : m_labels) {
            const QRect area = m_grid->visibleArea(caption.first, caption.last);
            // Two pixels stay free as a gap. A caption that no longer fits is hidden, not cut:
            // with a hint of 60, an area of 62 still shows it and one of 61 does not.
            label->setGeometry(area.left(), 0, area.width() - 2, height());
            label->setVisible(label->width() >= label->sizeHint().width());
        }
    }

    const Grid *m_grid;
    std::vector<std::pair<QLabel *, ColumnCaption>> m_labels;
};

} // namespace

QLayout *underCaptions(Grid *grid, const std::vector<ColumnCaption> &captions)
{
    return column({new Strip(grid, captions), grow(grid)}, 0);
}

} // namespace forms
