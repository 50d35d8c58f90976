#include "reports/printing.h"
#include "reports/report_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

class PreviewTest : public ReportTest
{
protected:
    // Works the preview while it is open. The steps must close it.
    void inPreview(const reports::Report &report, const std::function<void(QDialog &)> &steps)
    {
        QWidget parent;
        QTimer::singleShot(0, &parent, [&] {
            auto *dialog = parent.findChild<QDialog *>(report.name);
            ASSERT_TRUE(dialog && dialog->isModal());
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            steps(*dialog);
            EXPECT_FALSE(dialog->isVisible());
            dialog->reject();
        });
        reports::preview(&parent, report);
    }

    static void press(QDialog &dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(dialog.windowHandle(), key, modifiers);
    }

    reports::Report journalOf(int entries)
    {
        addJournalEntries(entries);
        return reports::journalList(tables, first, last);
    }
};

TEST_F(PreviewTest, PagesTurnAndTheWindowClosesFromTheKeyboard)
{
    const reports::Report report = journalOf(100);
    const int count = int(report.pages.size());
    inPreview(report, [&](QDialog &dialog) {
        for (const auto &[key, page] : {std::pair{Qt::Key_PageUp, 1},
                                        {Qt::Key_PageDown, 2},
                                        {Qt::Key_End, count},
                                        {Qt::Key_PageDown, count},
                                        {Qt::Key_PageUp, count - 1},
                                        {Qt::Key_Home, 1}}) {
            press(dialog, key);
            EXPECT_EQ(dialog.findChild<QLabel *>("pageNumber")->text(),
                      QString("第 %1 頁，共 %2 頁").arg(page).arg(count));
        }
        press(dialog, Qt::Key_Escape);
    });
}

TEST_F(PreviewTest, WithoutAPrinterItPrintsToAFile)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "A printer is installed.";
    const reports::Report report = journalOf(100);
    inPreview(report, [&](QDialog &dialog) {
        QTimer clerk;
        clerk.callOnTimeout([&] {
            if (auto *chooser = dialog.findChild<QFileDialog *>()) {
                clerk.stop();
                chooser->findChild<QLineEdit *>("fileNameEdit")->setText(output.filePath("journal"));
                static_cast<QDialog *>(chooser)->accept(); // the chooser hides its own
            }
        });
        clerk.start();
        press(dialog, Qt::Key_P, Qt::ControlModifier);
        dialog.close();
    });
    EXPECT_EQ(Pdf(output.filePath("journal.pdf")).pages, printed(report).pages);
}

TEST_F(PreviewTest, AYearOfJournalOpensWithinTwoSeconds)
{
    addJournalEntries(8000);
    QElapsedTimer timer;
    timer.start();
    inPreview(reports::journalList(tables, first, last), [&](QDialog &dialog) {
#ifndef __SANITIZE_ADDRESS__
        EXPECT_LT(timer.elapsed(), 2000);
#endif
        dialog.close();
    });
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
    ASSERT_TRUE(reports::savePdf(path, longer, {.pages{1}}));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    for (const rlim_t room : {rlim_t(0), needed / 2, needed - 1}) {
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool isSaved = reports::savePdf(path, longer);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(isSaved) << room;
        EXPECT_EQ(Pdf(path).pages.size(), 1);
        EXPECT_EQ(QDir(output.path()).entryList(QDir::Files), QStringList("kept.pdf"));
    }
}
#endif

} // namespace
