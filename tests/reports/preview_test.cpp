/*
 * Opens the preview window on a report and works it from the keyboard: turning pages, printing to
 * a file and closing. The tests of savePdf() go without the window and look at the choice of
 * pages, the copies and a disk that fills up. Files are written below the output folder and read
 * back as Pdf, mostly to be compared with what printed() gives for the same report. Windows are
 * opened on the GUI thread, while the clerk acts from the test.
 */
#include "reports/printing.h"
#include "reports/report_test.h"
#include "support/clerk.h"
#include "support/gui_thread.h"
#include "tables/settings.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

class PreviewTest : public ReportTest
{
protected:
    void openPreview(const reports::Report &report)
    {
        // The report is captured by value, so the call on the other thread works on a copy of its
        // own.
        support::onGuiThread([report] { reports::preview(nullptr, report); });
        EXPECT_EQ(clerk.window(), report.name);
    }

    reports::Report journalOf(int entries)
    {
        addJournalEntries(entries);
        return reports::journalList(tables, first, last);
    }

    // The folder and name that the file box offers.
    QString offeredPath() const
    {
        // Expects the file box to be the top window. If it is not, the check fails and an empty
        // path is returned instead of following a null pointer.
        const auto *box = qobject_cast<QFileDialog *>(support::Clerk::topWindow());
        EXPECT_TRUE(box);
        return box ? box->directory().filePath(clerk.text("fileNameEdit")) : QString();
    }

    void acknowledgeSaved(const QString &path)
    {
        clerk.acknowledge("訊息視窗 ( 存檔成功 )",
                          forms::lines({"已存成 PDF 檔：", {}, QDir::toNativeSeparators(path)}));
    }

    support::Clerk clerk;
};

TEST_F(PreviewTest, PagesTurnAndTheWindowClosesFromTheKeyboard)
{
    const reports::Report report = journalOf(100);
    const int count = int(report.pages.size());
    openPreview(report);
    // The keys are pressed in this order, and a step starts from the page that the last one left.
    // Page Up on the first page and Page Down on the last must stay where they are.
    for (const auto &[key, page] : {std::pair{Qt::Key_PageUp, 1},
                                    {Qt::Key_PageDown, 2},
                                    {Qt::Key_End, count},
                                    {Qt::Key_PageDown, count},
                                    {Qt::Key_PageUp, count - 1},
                                    {Qt::Key_Home, 1}}) {
        clerk.press(key);
        EXPECT_EQ(clerk.text("pageNumber"), QString("第 %1 頁，共 %2 頁").arg(page).arg(count));
    }
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.window(), "");
}

TEST_F(PreviewTest, WithoutAPrinterItPrintsToAFile)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "A printer is installed.";
    const reports::Report report = journalOf(100);
    openPreview(report);
    clerk.press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(clerk.focus(), "fileNameEdit");
    clerk.press(Qt::Key_A, Qt::ControlModifier);
    clerk.paste(output.filePath("journal"));
    clerk.press(Qt::Key_Return);
    // The name was given without an ending, so .pdf has to be added before the file is written and
    // named in the message.
    acknowledgeSaved(output.filePath("journal.pdf"));
    EXPECT_EQ(Pdf(output.filePath("journal.pdf")).pages, printed(report).pages);

    // The next file is offered where the last one went.
    clerk.press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(offeredPath(), output.filePath("流水帳 2026-01-01 至 2026-12-31.pdf"));
    // Escape dismisses the file box; the preview beneath it is closed by the next call.
    clerk.press(Qt::Key_Escape);
    clerk.closeWindow();
    EXPECT_EQ(clerk.window(), "");
}

TEST_F(PreviewTest, EachBillIsOfferedAFileOfItsOwnInTheDocumentsFolder)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "A printer is installed.";
    const QDir home(output.filePath("home"));
    ASSERT_TRUE(home.mkpath("Documents"));
    // On Unix, Qt looks for the documents folder through the user's configuration and then below
    // HOME. Pointing HOME at an empty folder and clearing XDG_CONFIG_HOME keeps the test out of
    // the real one.
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    // The form's name is the shop's own text, and goes into the file's name.
    tables.settings.set(tables::setting::formName, "../估價:單");
    tables.settings.store();

    QStringList saved;
    for (const QString day : {"2026.12.24", "2026.12.27"}) {
        // The new order becomes the current one, so the second round bills the later day and is
        // offered another name.
        addOrder(tables.openOrders, 1, day);
        openPreview(reports::openOrderBill(tables).value());
        clerk.press(Qt::Key_P, Qt::ControlModifier);
        saved << offeredPath();
        clerk.press(Qt::Key_Return);
        acknowledgeSaved(saved.back());
        clerk.closeWindow();
    }
    // In the file name, both the ../ and the colon of the form's name have become an underscore,
    // so the path stays within Documents.
    EXPECT_EQ(saved, QStringList({home.filePath("Documents/_估價_單 ABC-1234 2026-12-24.pdf"),
                                  home.filePath("Documents/_估價_單 ABC-1234 2026-12-27.pdf")}));
    for (const QString &path : saved)
        EXPECT_THAT(Pdf(path).text, Says("ABC-1234"));
}

TEST_F(PreviewTest, AYearOfJournalOpensWithinTwoSeconds)
{
    addJournalEntries(8000);
    QElapsedTimer timer;
    // Started after the entries are added, so the two seconds cover building the list and opening
    // the window. Under the address sanitizer the window is still opened, but the time is not
    // judged.
    timer.start();
    openPreview(reports::journalList(tables, first, last));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(timer.elapsed(), 2000);
#endif
    clerk.closeWindow();
}

TEST_F(PreviewTest, AFileGetsThePagesInTheOrderAndNumberChosen)
{
    const reports::Report report = journalOf(100);
    const QStringList pages = printed(report).pages;
    QPrinter printer;
    printer.setOutputFileName(output.filePath("some.pdf"));
    const auto saved = [&] {
        EXPECT_TRUE(reports::savePdf(printer.outputFileName(), report, reports::jobFor(printer, report)));
        return Pdf(printer.outputFileName()).pages;
    };
    // The printer counts pages from 1 and the list from 0, so 2 to 3 means pages[1] and pages[2].
    // The settings add up: this range still holds for the reversed and the doubled output below.
    printer.setFromTo(2, 3);
    EXPECT_EQ(saved(), QStringList({pages[1], pages[2]}));
    printer.setPageOrder(QPrinter::LastPageFirst);
    printer.setCopyCount(2);
    printer.setCollateCopies(true);
    EXPECT_EQ(saved(), QStringList({pages[2], pages[1], pages[2], pages[1]}));
    printer.setCollateCopies(false);
    EXPECT_EQ(saved(), QStringList({pages[2], pages[2], pages[1], pages[1]}));
}

#ifdef Q_OS_UNIX
TEST_F(PreviewTest, AFullDiskIsNoticedAndKeepsTheEarlierFile)
{
    const QString path = output.filePath("kept.pdf");
    const reports::Report longer = journalOf(100);
    ASSERT_TRUE(reports::savePdf(path, longer));
    const auto needed = rlim_t(QFileInfo(path).size());
    // Replaces the long file by one of a single page, so that the earlier file can be told from
    // anything a failed save leaves.
    ASSERT_TRUE(reports::savePdf(path, longer, {.pages{1}}));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that savePdf() can notice.
    std::signal(SIGXFSZ, SIG_IGN);
    // No room at all, half of what is needed, and a single byte too few, so that a failure on the
    // very last write is noticed too.
    for (const rlim_t room : {rlim_t(0), needed / 2, needed - 1}) {
        // Lowers the soft limit and keeps the hard one, without which the usual limit could not be
        // set again after the save.
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool isSaved = reports::savePdf(path, longer);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(isSaved) << room;
        EXPECT_EQ(Pdf(path).pages.size(), 1);
        // Nothing but the earlier file may remain, so a partly written file must not be left
        // beside it.
        EXPECT_EQ(QDir(output.path()).entryList(QDir::Files), QStringList("kept.pdf"));
    }
}
#endif

} // namespace
