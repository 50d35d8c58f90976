/*
 * Runs a modal screen around a Form and guards its ways out. exec() prepares the content before
 * the window shows; accept() and a permitted reject() both end in done(), which first settles the
 * rows that grids still hold and may keep the dialog open.
 */
#include "forms/dialog.h"

#include "forms/grid.h"
#include "forms/labels.h"
#include "forms/look.h"
#include "forms/modal.h"
#include "forms/screen_fit.h"
#include "forms/tab_order.h"
#include "forms/texts.h"

#include <QCloseEvent>
#include <QLayout>

namespace forms {

Dialog::Dialog(QWidget *parent, const Options &options)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_form(new Form(this))
    , m_hasCloseBox(options.hasCloseBox)
{
    setObjectName(options.name);
    setWindowTitle(options.title);
    setWindowFlag(Qt::WindowCloseButtonHint, options.hasCloseBox);
    if (options.size.isValid())
        resize(options.size);
    setBackdrop(this, options.backdrop);
    connect(m_form, &Form::becameActiveAgain, this, &Dialog::activated);
}

int Dialog::exec()
{
    // An explicit resize() sets WA_Resized, so a size given in the options wins over the hint.
    fitToScreen(this, testAttribute(Qt::WA_Resized) ? size() : sizeHint());
    bool isSetUp = false;
    m_form->run([&] {
        activated();
        // Reached only if activated() returns normally; otherwise the dialog is not shown and
        // counts as rejected.
        isSetUp = true;
    });
    if (!isSetUp)
        return Rejected;
    return execTakingKeys(*this, [this] {
        if (m_form->current())
            scrollIntoView(m_form->current());
        m_form->run([this] { shown(); });
    });
}

void Dialog::done(int result)
{
    for (Grid *grid : findChildren<Grid *>()) {
        // If the clerk keeps a row, returning here leaves the dialog open. Rows of the grids
        // before it are by then stored or given up.
        if (!storeOrAbandon(this, grid->table(), [grid] { grid->storeRow(); }))
            return;
    }
    QDialog::done(result);
}

void Dialog::reject()
{
    if (m_hasCloseBox)
        QDialog::reject();
}

void Dialog::setContent(QLayout *content)
{
    content->setContentsMargins(14, 10, 14, 12);
    setLayout(content);
}

Button *Dialog::closeButton(const QString &name, const QString &caption, Predicate enabled)
{
    return new Button(name, caption, [this] { accept(); },
                      {.enabled = std::move(enabled), .role = Button::Role::Cancel});
}

Button *Dialog::packButton(const QString &name, const QString &caption, store::Table &table,
                           const store::Order &order)
{
    // `order` is copied because the button outlives this call; `table` is only referred to and has
    // to live as long as the button can be pressed.
    return packButton(name, caption, [&table, order] {
        table.pack();
        table.setOrder(order);
    });
}

Button *Dialog::packButton(const QString &name, const QString &caption, Action pack)
{
    return new Button(name, caption, [this, pack = std::move(pack)] {
        // If this throws, accept() is not reached and the dialog stays open.
        pack();
        accept();
    });
}

QWidget *Dialog::closing(QWidget *widget)
{
    onMousePress(widget, [this] { accept(); });
    return widget;
}

void Dialog::closeEvent(QCloseEvent *event)
{
    if (m_hasCloseBox)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

bool storeOrAbandon(QWidget *parent, store::Table &table, const Action &store)
{
    const Action storing = store ? store : [&table] { table.store(); };
    if (attempt(parent, storing))
        return true;
    if (!ask(parent, texts::abandonUnstored))
        return false;
    // After this, true means that no row is left pending, not that it was stored.
    table.revert();
    return true;
}

} // namespace forms
