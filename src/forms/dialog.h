#pragma once

#include "forms/button.h"
#include "forms/form.h"

#include <QDialog>

namespace store {
class Table;
struct Order;
} // namespace store

namespace forms {

// A modal screen. Make it on the stack and call exec(); it closes by accept().
//
// Without a close box it ignores Esc and the window manager. A row that one of its grids still holds is
// stored on closing; if that fails, the clerk may give the row up or stay.
class Dialog : public QDialog
{
    Q_OBJECT

public:
    struct Options {
        QString name;
        QString title;
        QSize size; // by default what the content needs; never more than the screen has
        bool hasCloseBox = false;
        QString backdrop = "bk_10.bmp";
    };

    Dialog(QWidget *parent, const Options &options);

    int exec() override;
    void done(int result) override;
    void reject() override;

    // Whether it holds a record that only the clerk can finish or give up. That holds up a log-out.
    virtual bool isWriting() const { return false; }

protected:
    void setContent(QLayout *content);

    Button *closeButton(const QString &name, const QString &caption = "\\<X 關閉",
                        Predicate enabled = always);
    // Removes the table's marked records without a question, leaves it in that order and closes.
    Button *packButton(const QString &name, const QString &caption, store::Table &table,
                       const store::Order &order);
    // The same by `pack`, where more is to be written with the removal in one commit.
    Button *packButton(const QString &name, const QString &caption, Action pack);
    // The same widget, which now closes the dialog when a mouse button is pressed on it.
    QWidget *closing(QWidget *widget);

    // Before the dialog shows, and again after each window of its own (not a message box) has closed.
    virtual void activated() {}
    // Once, with the dialog on the screen.
    virtual void shown() {}

    void closeEvent(QCloseEvent *event) override;

private:
    Form *m_form;
    bool m_hasCloseBox;
};

// Stores a table's pending row, by `store` if given. After a failure it offers to give the row up; false if
// the clerk keeps it.
[[nodiscard]] bool storeOrAbandon(QWidget *parent, store::Table &table, const Action &store = {});

} // namespace forms
