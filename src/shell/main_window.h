#pragma once

#include "forms/control.h"
#include "rules/clock.h"
#include "tables/table_set.h"

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace forms {
class Form;
class Page;
} // namespace forms

namespace shell {

// The grey outer window, with the tabbed pages and the status strip centred in it. It has no close
// box. Alt with a tab's number picks that tab, and Ctrl+Tab the next.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(tables::TableSet &tables, const rules::Clock &clock);

    // Stores what has been typed, leaving every window as it is. False holds the log-out up: while a record
    // is being written, or when the clerk keeps what cannot be stored. Both need the desktop's leave, which
    // `mayInterfere` asks for.
    [[nodiscard]] bool prepareLogOut(const forms::Predicate &mayInterfere);

Q_SIGNALS:
    void exited();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void addPages();
    void addPage(const QString &caption, forms::Page *page);
    QWidget *makeMainForm();
    void addTabKeys();

    forms::Page *currentPage() const;
    void pick(int tab);
    void showTabs();
    void exit();

    tables::TableSet &m_tables;
    const rules::Clock &m_clock;
    forms::Form *m_form;
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
};

} // namespace shell
