#pragma once

#include "forms/binder.h"
#include "tables/order.h"

#include <QWidget>

class QLabel;

namespace billwidgets {

// Item lines of a repair order under their headings: for the shop floor's sheets, the history viewer and the
// special change. Tab runs along a line and on to the next, passing over the subtotal.
class ItemLines : public QWidget
{
    Q_OBJECT

public:
    enum class Column { Name, Supplier, Quantity, Unit, Price, Factor, Subtotal };

    struct Options {
        int firstLine = 1;
        int lastLine = tables::order::lineCount;
        QStringList headings{"項次", "品  名", "上線+進價", "數量", "單位", "單價", "單項折扣", "小計", "元"};
        QString headingName;                           // the objectName of each heading
        std::function<QLabel *(int line)> serialLabel; // by default the plain number
        // A small sign behind a box, such as "x" behind the price; null for none.
        std::function<QLabel *(Column, int line)> signBehind;
        // Adds a screen's own rules to a box, whose format is already set.
        std::function<void(forms::Box::Options &, Column, int line)> customise;
    };

    // The subtotals are always read-only; the other boxes are writable as the binder says.
    ItemLines(const forms::Binder &bind, const Options &options);

    forms::Box *firstBox() const { return m_firstBox; }

private:
    forms::Box *m_firstBox = nullptr;
};

} // namespace billwidgets
