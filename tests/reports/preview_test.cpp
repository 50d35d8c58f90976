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

TEST_F(PreviewTest, APrinterGetsTheChosenPagesAndItsFailureIsKnown)
{
    const reports::Report report = journalOf(100);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(output.filePath("some.pdf"));
    reports::setUp(printer, report);
    EXPECT_TRUE(reports::print(printer, report, QPageRanges::fromString("2-3")));
    EXPECT_EQ(Pdf(printer.outputFileName()).pages, printed(report).pages.mid(1, 2));

    const QString nowhere = output.filePath("missing/some.pdf");
    printer.setOutputFileName(nowhere);
    EXPECT_FALSE(reports::print(printer, report));
    EXPECT_FALSE(reports::savePdf(nowhere, report));
}

} // namespace
