/*
 * Builds the outer window with its eight pages, tab bar, keys and status strip, and controls the
 * moves between pages and the end of the program. Clicks on a tab and the tab keys all go through
 * pick(), which changes the page only if the current one lets go; showTabs() then brings the tab
 * bar into line with the page stack. A page that is writing blocks tab changes and the exit
 * button. Leaving by exit() or at a log-out first stores the pending rows of the database.
 */
#include "shell/main_window.h"

#include "accounting/accounting_page.h"
#include "cards/card_page.h"
#include "cards/directory_page.h"
#include "cards/memo_page.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/look.h"
#include "forms/screen_fit.h"
#include "register/register_page.h"
#include "shell/about.h"
#include "shell/settings_editor.h"
#include "shell/status_strip.h"
#include "shell/system_page.h"
#include "shell/texts.h"
#include "shell/welcome_page.h"
#include "shopfloor/shop_floor_page.h"
#include "store/error.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

using namespace forms;

namespace shell {
namespace {

constexpr char windowCaption[] = "Tavrik 汽車維修管理系統(dido) ";
constexpr QSize mainFormSize(1030, 660);
constexpr QMargins outerMargins(12, 8, 12, 8);
constexpr QColor outerGrey(120, 120, 120);

} // namespace

MainWindow::MainWindow(tables::TableSet &tables, const rules::Clock &clock)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
    , m_tables(tables)
    , m_clock(clock)
    , m_form(new Form(this))
    , m_tabs(named("pgf_1", new QTabBar))
    , m_pages(new QStackedWidget)
{
    setWindowTitle(windowCaption);
    // The pages come first: addTabKeys() counts them once, and the status strip asks for the
    // current one.
    addPages();
    addTabKeys();

    setLayout(row({column({makeMainForm()})}));
    // The margins make this 1030 + 12 + 12 by 660 + 8 + 8, that is 1054 by 676.
    fitToScreen(this, mainFormSize.grownBy(outerMargins));
    centreOnScreen(this);

    // The program opens on the page added last, the welcome page.
    m_pages->setCurrentIndex(m_pages->count() - 1);
    onRefresh(m_tabs, [this] { showTabs(); });
    // Connected only now, because a tab bar already reports a change of current tab when its first
    // tab is added.
    connect(m_tabs, &QTabBar::currentChanged, this, &MainWindow::pick);
    m_form->run([] {});
}

void MainWindow::addPages()
{
    addPage("1 現場檔", new shopfloor::ShopFloorPage(m_tables, m_clock));

    addPage("2 車籍檔", new registry::RegisterPage(m_tables, m_clock));

    auto *accounts = new accounting::AccountingPage(m_tables, m_clock);
    connect(accounts, &accounting::AccountingPage::settingsRequested, this,
            [this] { SettingsEditor(this, m_tables).exec(); });
    addPage("3 會計檔", accounts);

    addPage("4 系統檔", new SystemPage(m_tables));
    addPage("5 名片檔", new cards::CardPage(m_tables, m_clock));
    addPage("6 汽車名錄", new cards::DirectoryPage(m_tables, m_clock));
    addPage("7 備忘錄", new cards::MemoPage(m_tables, m_clock));

    addPage("8 歡迎光臨", new WelcomePage(m_tables));
}

void MainWindow::addPage(const QString &caption, Page *page)
{
    // Tab and page must be added together: the same index is used for both everywhere.
    m_tabs->addTab(caption);
    m_pages->addWidget(scrolling(page));
}

QWidget *MainWindow::makeMainForm()
{
    // A click on a tab must not take the focus out of a field by itself; pick() sees to leaving
    // the field.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);

    const auto isFree = [this] { return !currentPage()->isWriting(); };
    auto *strip = new StatusStrip(
        m_tables, m_clock,
        {.tab = [this] { return m_pages->currentIndex(); },
         .isWriting = std::not_fn(isFree),
         .buttons = row({new Button("cmd_t1", "關於", [this] { showAbout(this); }, {isFree, "關於本系統"}),
                         new Button("cmdexit", "\\<Q 離開系統", [this] { exit(); },
                                    {isFree, "結束汽車維修管理系統"})})});

    QWidget *mainForm = named("mainform", panel(column({gap(3), m_tabs, grow(m_pages), strip}, 0)));
    mainForm->setWindowTitle(windowCaption);
    // On a larger window the form stops growing here and the grey shows around it.
    mainForm->setMaximumSize(mainFormSize);
    setBackdrop(mainForm, "bk_10.bmp");
    return mainForm;
}

void MainWindow::addTabKeys()
{
    const int count = m_pages->count();
    // Tab 0 gets Alt+1 and tab 7 gets Alt+8. The sum gives a digit key for nine tabs at most.
    for (int tab = 0; tab < count; ++tab)
        new QShortcut(Qt::ALT | Qt::Key(Qt::Key_1 + tab), this, [this, tab] { pick(tab); });
    // With eight pages, forward from 7 gives 8 % 8 = 0. Backward from 0 gives 7 % 8 = 7; without
    // the added count it would be -1, as % keeps the sign.
    new QShortcut(Qt::CTRL | Qt::Key_Tab, this, [=, this] { pick((m_pages->currentIndex() + 1) % count); });
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, this,
                  [=, this] { pick((m_pages->currentIndex() + count - 1) % count); });
}

Page *MainWindow::currentPage() const
{
    // Neither cast is checked. They hold because addPage() is the one place that fills the stack,
    // and it wraps each page in a scroll area.
    return static_cast<Page *>(static_cast<QScrollArea *>(m_pages->currentWidget())->widget());
}

void MainWindow::pick(int tab)
{
    if (tab == m_pages->currentIndex() || currentPage()->isWriting())
        return;
    // The page may still refuse in leave(), and then nothing changes. After the index is set,
    // currentPage() is the new page, so picked() goes to that one.
    m_form->leaveAndRun([this, tab] {
        if (!currentPage()->leave())
            return;
        m_pages->setCurrentIndex(tab);
        currentPage()->picked();
    });
}

// The tab bar follows the pages, not the other way round: a pick may be refused.
void MainWindow::showTabs()
{
    // Setting the current tab would otherwise signal a change and call pick() again.
    const QSignalBlocker silence(m_tabs);
    const int shown = m_pages->currentIndex();
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        m_tabs->setTabEnabled(tab, tab == shown || !currentPage()->isWriting());
    m_tabs->setCurrentIndex(shown);
}

void MainWindow::exit()
{
    if (!ask(this, texts::confirmExit))
        return;
    const auto storeHeldRows = [this] { m_tables.database.storePendingRows(); };
    // The second question comes only if storing failed; a No there keeps the program running.
    if (attempt(this, storeHeldRows) || ask(this, texts::exitUnstored)) {
        hide();
        Q_EMIT exited();
    }
}

bool MainWindow::prepareLogOut(const Predicate &mayInterfere)
{
    // Open dialogs count as well as the page. The desktop is asked for leave only when there is a
    // reason to hold it up; if it gives none, the log-out goes ahead.
    if (currentPage()->isWriting() || std::ranges::any_of(findChildren<Dialog *>(), &Dialog::isWriting))
        return !mayInterfere();
    try {
        for (const Form *form : findChildren<Form *>()) {
            // What stands in the field with the focus may not have reached its record yet. The
            // result is ignored, so a refused value does not stop the rest from being stored.
            if (auto *control = dynamic_cast<Control *>(form->current()))
                std::ignore = control->commit();
        }
        m_tables.database.storePendingRows();
        return true;
    } catch (const store::Error &) {
        // The question belongs to the dialog in front, if there is one, as that blocks the main
        // window.
        QWidget *dialog = QApplication::activeModalWidget();
        return !mayInterfere() || ask(dialog ? dialog : this, texts::exitUnstored);
    }
}

// Not through the palette, which everything inside would inherit.
void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), outerGrey);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Refuses every request to close, such as Alt+F4, so that the way out leads through exit() and
    // its questions.
    event->ignore();
}

} // namespace shell
