#pragma once

#include <QGridLayout>
#include <QScrollArea>
#include <QWidget>

#include <vector>

// Layouts as nested declarations that read like the screen:
//
//     column({banner("…"),
//             group(fields({{"車號", plate, "車主", owner},
//                           {"地址", span(address, 3)}})),
//             row({stretch(), ok, cancel})})
//
// Everything named in a layout comes to belong to the widget that gets the layout.
namespace forms {

struct Item {
    Item() = default; // an empty cell
    Item(QWidget *content)
        : widget(content)
    {
    }
    Item(QLayout *content)
        : layout(content)
    {
    }
    Item(const QString &text); // a label
    Item(const char *text)
        : Item(QString(text))
    {
    }

    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int stretch = 0;
    int columns = 1;
    int gap = 0;
    bool isFieldLabel = false;
};

using Items = std::vector<Item>;

Item stretch();
Item gap(int pixels);
Item grow(Item item, int share = 1); // takes the room that is left
Item wide(QWidget *widget);          // likewise, for a box that would keep its own width
Item span(Item item, int columns);   // in fields()

inline constexpr int normalSpacing = 6;

QLayout *row(const Items &items, int spacing = normalSpacing);
QLayout *column(const Items &items, int spacing = normalSpacing);

// A grid whose texts are right-aligned labels of what follows them.
QGridLayout *fields(const std::vector<Items> &rows, int rowSpacing = 4);

// Several widgets in one place, of which the screen shows one at a time.
QLayout *overlay(const Items &items);

// A framed group, with or without a caption.
QWidget *group(QLayout *content);
QWidget *group(const QString &title, QLayout *content);

// An unframed widget around a layout, to show, hide or disable it as a whole.
QWidget *panel(QLayout *content);

// Scrolls where the content needs more room than it gets.
QScrollArea *scrolling(QWidget *content);

} // namespace forms
