/*
 * Turns nested lists of items into Qt layouts. line() sets items side by side or one below the
 * other, while place() puts one into a grid cell for fields() and overlay(); both look for a
 * widget first, then for a layout. The functions that adjust an item take it by value and return
 * the copy, so calls can be nested. Widgets get their parent once the finished layout is set on a
 * widget, as group() and panel() do.
 */
#include "forms/layout.h"

#include "forms/labels.h"
#include "forms/look.h"

#include <QBoxLayout>
#include <QPainter>

namespace forms {
namespace {

class Card : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colour::line);
        painter.setBrush(colour::card);
        // The pen is one pixel wide and centred on the path. Moved in by half a pixel, a card 100
        // wide is outlined from 0.5 to 99.5, so the line fills whole pixels and is not cut off at
        // the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
};

QLayout *line(QBoxLayout::Direction direction, const Items &items, int spacing)
{
    auto *layout = new QBoxLayout(direction);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    for (const Item &item : items) {
        // The first match decides: an item with both a stretch and a gap, but no content, becomes
        // a stretch only.
        if (item.widget)
            layout->addWidget(item.widget, item.stretch);
        else if (item.layout)
            layout->addLayout(item.layout, item.stretch);
        else if (item.stretch > 0)
            layout->addStretch(item.stretch);
        else
            layout->addSpacing(item.gap);
    }
    return layout;
}

void place(QGridLayout *grid, const Item &item, int rowIndex, int columnIndex)
{
    // Left without an alignment, a widget of fixed width would be centred in a wider cell.
    Qt::Alignment alignment;
    if (item.isFieldLabel)
        alignment = Qt::AlignRight | Qt::AlignVCenter;
    else if (item.widget && item.widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
        alignment = Qt::AlignLeft;

    // A gap widens its column in all rows, not just in this one.
    if (item.widget)
        grid->addWidget(item.widget, rowIndex, columnIndex, 1, item.columns, alignment);
    else if (item.layout)
        grid->addLayout(item.layout, rowIndex, columnIndex, 1, item.columns);
    else if (item.gap > 0)
        grid->setColumnMinimumWidth(columnIndex, item.gap);
    // Of the columns an item spans, the last one grows: from column 1 across 3 columns, that is
    // column 3.
    if (item.stretch > 0)
        grid->setColumnStretch(columnIndex + item.columns - 1, item.stretch);
}

} // namespace

Item::Item(const QString &text)
    : widget(label(text))
    , isFieldLabel(true)
{
}

Item stretch()
{
    return grow({});
}

Item gap(int pixels)
{
    Item item;
    item.gap = pixels;
    return item;
}

Item grow(Item item, int share)
{
    item.stretch = share;
    return item;
}

Item wide(QWidget *widget)
{
    // Only the height is fixed. As the horizontal policy is not, place() lets the widget fill its
    // cell.
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return grow(widget);
}

Item span(Item item, int columns)
{
    item.columns = columns;
    return item;
}

QLayout *row(const Items &items, int spacing)
{
    return line(QBoxLayout::LeftToRight, items, spacing);
}

QLayout *column(const Items &items, int spacing)
{
    return line(QBoxLayout::TopToBottom, items, spacing);
}

QGridLayout *fields(const std::vector<Items> &rows, int rowSpacing)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(normalSpacing);
    grid->setVerticalSpacing(rowSpacing);
    int rowIndex = 0;
    for (const Items &items : rows) {
        int columnIndex = 0;
        // Items after a span move on by its width: a label, an item across 2 columns and another
        // item start at columns 0, 1 and 3.
        for (const Item &item : items) {
            place(grid, item, rowIndex, columnIndex);
            columnIndex += item.columns;
        }
        ++rowIndex;
    }
    return grid;
}

QLayout *overlay(const Items &items)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins({});
    // All share one cell, which is as large as the largest of them needs.
    for (const Item &item : items)
        place(grid, item, 0, 0);
    return grid;
}

QWidget *group(QLayout *content)
{
    auto *card = new Card;
    // Replaces the margins the content came with, such as the empty ones from line().
    content->setContentsMargins(8, 6, 8, 6);
    card->setLayout(content);
    return card;
}

QWidget *group(const QString &title, QLayout *content)
{
    QLabel *heading = caption(title);
    // With its height fixed, the heading leaves spare height to the content.
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return group(column({heading, content}, 4));
}

QWidget *panel(QLayout *content)
{
    auto *widget = new QWidget;
    widget->setLayout(content);
    return widget;
}

QScrollArea *scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // setWidget() switches the content's background on, so this must come after it, or what is
    // painted behind the area would be covered.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

} // namespace forms
