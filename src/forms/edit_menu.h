/*
 * Lets different kinds of text box share one right-click menu: the template turns a box's own
 * editing methods into a set of actions and hands it to the plain function.
 */
#pragma once

#include "forms/control.h"

class QPoint;
class QWidget;

namespace forms {

struct EditActions {
    Action undo, cut, copy, paste, remove, selectAll;
    bool isReadOnly = false;
};

// The right-click menu of text boxes.
void showEditMenu(QWidget *box, const QPoint &globalPosition, const EditActions &actions);

template <typename Edit>
void showEditMenu(Edit *box, const QPoint &globalPosition, Action removeSelection)
{
    // The actions hold the bare pointer, so the box must outlive them; isReadOnly is sampled once,
    // at this call.
    showEditMenu(box, globalPosition,
                 {.undo = [box] { box->undo(); },
                  .cut = [box] { box->cut(); },
                  .copy = [box] { box->copy(); },
                  .paste = [box] { box->paste(); },
                  .remove = std::move(removeSelection),
                  .selectAll = [box] { box->selectAll(); },
                  .isReadOnly = box->isReadOnly()});
}

} // namespace forms
