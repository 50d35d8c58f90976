/*
 * Builds the context menu of a text box for a single use and waits until it closes. Entries that
 * would change the text are disabled for a read-only box, and captions use the same access mark as
 * buttons.
 */
#include "forms/edit_menu.h"

#include "forms/button.h"

#include <QMenu>

namespace forms {

void showEditMenu(QWidget *box, const QPoint &globalPosition, const EditActions &actions)
{
    QMenu menu(box);
    menu.setObjectName("remouse");
    const auto add = [&menu](const char *caption, const Action &action, bool isEnabled) {
        menu.addAction(toQtCaption(caption), action)->setEnabled(isEnabled);
        menu.addSeparator();
    };
    add("復 原(\\<U)              Ctrl+Z", actions.undo, !actions.isReadOnly);
    add("剪 下(\\<T)               Ctrl+X", actions.cut, !actions.isReadOnly);
    add("複 製(\\<C)              Ctrl+C", actions.copy, true);
    add("貼 上(\\<P)             Ctrl+V", actions.paste, !actions.isReadOnly);
    add("刪 除(\\<D)", actions.remove, !actions.isReadOnly);
    add("全 選(\\<S)              Ctrl+A", actions.selectAll, true);
    // Keeps the separator after the last entry visible, which Qt would otherwise hide.
    menu.setSeparatorsCollapsible(false);
    menu.exec(globalPosition);
}

} // namespace forms
