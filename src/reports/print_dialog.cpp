#include "reports/print_dialog.h"

#include "forms/message.h"
#include "reports/printing.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace forms;

namespace reports {
namespace {

const QString failureTitle = "訊息視窗 ( 列印不成功 )";
const Message saved{Icon::Information, "訊息視窗 ( 存檔成功 )", "已存成 PDF 檔："};
const Message notSaved{Icon::Stop, failureTitle, "無法寫入 PDF 檔，請改存到別的位置。"};
const Message notPrinted{Icon::Stop, failureTitle, "無法列印，請檢查印表機。"};
const Message printerStopped{
    Icon::Exclamation, "訊息視窗 ( 印表機已停止 )",
    lines({"印表機已暫停或有故障，請檢查印表機。", "這份文件可能還在等候列印，重印前請先查看。"})};

QString sizeText(const QPageLayout &paper)
{
    const QSize size = paper.fullRect(QPageLayout::Millimeter).size().toSize();
    return QString("%1 × %2 公釐").arg(size.width()).arg(size.height());
}

Question useOtherPaper(const QPrinter &printer, const Report &report)
{
    const int percent = int(100 * placementOn(printer, report).m11());
    const QString how = percent < 100 ? QString("縮小為 %1%，").arg(percent) : "以原尺寸";
    return {"訊息視窗 ( 紙張不符 )",
            lines({"這台印表機不能使用 " + sizeText(report.paper) + "的紙張。",
                   "是否" + how + "改印在 " + sizeText(printer.pageLayout()) + "的紙張上？"}),
            Answer::No};
}

// Offers only what is honoured.
class PrintDialog : public QPrintDialog
{
public:
    PrintDialog(QPrinter &printer, QWidget *parent, int pageCount)
        : QPrintDialog(&printer, parent)
    {
        setMinMax(1, pageCount);
        setOption(PrintShowPageSize, false);
    }

protected:
    // Qt's own dialog has no option for these. It refuses every page list, and leaves odd and even pages to
    // the queue, which would count them from the wrong end of a reversed job.
    void showEvent(QShowEvent *event) override
    {
        for (const char *name : {"pagesRadioButton", "pagesLineEdit", "pageSetLabel", "pageSetCombo"}) {
            if (auto *control = findChild<QWidget *>(name))
                control->hide();
        }
        QPrintDialog::showEvent(event);
    }
};

void sendToQueue(QWidget *parent, QPrinter &printer, const Report &report)
{
    // The dialog has put the printer's default paper in the place of ours.
    if (!setUp(printer, report) && !ask(parent, useOtherPaper(printer, report)))
        return;
    const bool isSent = print(printer, report, jobFor(printer, report));

    // Qt drops the queue's answer to a job, so the state of the queue is all there is to go by.
    const QPrinterInfo queue(printer);
    if (!isSent || queue.isNull())
        tell(parent, notPrinted);
    else if (queue.state() == QPrinter::Error)
        tell(parent, printerStopped);
}

void tellSaved(QWidget *parent, bool isSaved, const QString &path)
{
    if (isSaved)
        tell(parent, saved, QDir::toNativeSeparators(path));
    else
        tell(parent, notSaved);
}

// That of the last file saved, while the program runs.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

// At first the documents folder, where a clerk looks for files.
QString folderForFiles()
{
    if (QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Without what a file system refuses or reads as a folder, and without the points and blanks at either end
// that hide a file or that Windows drops.
QString fileNameFor(const Report &report)
{
    static const QRegularExpression refused(R"([\x00-\x1f\x7f\\/:*?"<>|])");
    static const QRegularExpression edges(R"(^[.\s]+|[.\s]+$)");
    const QString name = QString(report.fileName).replace(refused, "_").remove(edges);
    return (name.isEmpty() ? report.name : name) + ".pdf";
}

void askAndSave(QWidget *parent, const Report &report)
{
    QFileDialog dialog(parent, "沒有印表機，存成 PDF 檔",
                       QDir(folderForFiles()).filePath(fileNameFor(report)), "PDF 檔 (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder() = QFileInfo(path).absolutePath();
    tellSaved(parent, savePdf(path, report), path);
}

} // namespace

void askAndPrint(QWidget *parent, const Report &report)
{
    // Not every system's print dialog opens without a printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return askAndSave(parent, report);

    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, report);
    PrintDialog dialog(printer, parent, int(report.pages.size()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::NativeFormat)
        sendToQueue(parent, printer, report);
    else
        tellSaved(parent, savePdf(printer.outputFileName(), report, jobFor(printer, report)),
                  printer.outputFileName());
}

} // namespace reports
