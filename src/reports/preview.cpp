#include "forms/message.h"
#include "reports/printing.h"
#include "reports/reports.h"
#include "reports/texts.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

namespace reports {
namespace {

forms::Message failure(const QString &text)
{
    return {forms::Icon::Stop, "訊息視窗 ( 列印不成功 )", text};
}

// The view is given only the page on show, so a report of any length opens at once.
class PreviewDialog : public QDialog
{
public:
    PreviewDialog(QWidget *parent, const Report &report);
    ~PreviewDialog() override { delete m_view; } // before the printer that it uses

private:
    QPushButton *addButton(const char *name, const QString &caption, const QList<QKeySequence> &keys,
                           const std::function<void()> &action);
    int pageCount() const { return int(m_report.pages.size()); }
    void showPage(int number);
    void toggleZoom();
    void printReport();
    void saveReport();

    const Report &m_report;
    QPrinter m_sheet; // only lends the view its paper, and needs no printer to be installed
    QPrintPreviewWidget *m_view = nullptr;
    QGraphicsView *m_canvas = nullptr;
    QHBoxLayout *m_bar = new QHBoxLayout;
    QLabel *m_pageLabel = new QLabel;
    QPushButton *m_zoom = nullptr;
    QList<QPushButton *> m_backward;
    QList<QPushButton *> m_forward;
    int m_page = 1;
};

PreviewDialog::PreviewDialog(QWidget *parent, const Report &report)
    : QDialog(parent)
    , m_report(report)
{
    setObjectName(report.name);
    setWindowTitle("預覽列印 - " + report.title);
    resize(QSize(1030, 900).boundedTo(screen()->availableSize() * 0.92));

    m_sheet.setOutputFormat(QPrinter::PdfFormat);
    m_sheet.setResolution(300);
    setUp(m_sheet, report);
    m_view = new QPrintPreviewWidget(&m_sheet);
    m_canvas = m_view->findChild<QGraphicsView *>();
    m_canvas->setRenderHint(QPainter::Antialiasing);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this] {
        QPageRanges shown;
        shown.addPage(m_page);
        std::ignore = print(m_sheet, m_report, shown);
    });

    addButton("print", "&P 列印", {QKeySequence::Print}, [this] { printReport(); })->setDefault(true);
    m_bar->addStretch();
    m_backward << addButton("firstPage", "&F 首頁", {Qt::Key_Home}, [this] { showPage(1); });
    m_backward << addButton("previousPage", "&D 上頁", {Qt::Key_PageUp}, [this] { showPage(m_page - 1); });
    m_pageLabel->setObjectName("pageNumber");
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_pageLabel->setMinimumWidth(fontMetrics().horizontalAdvance(pageText(pageCount(), pageCount())) + 24);
    m_bar->addWidget(m_pageLabel);
    m_forward << addButton("nextPage", "&C 下頁", {Qt::Key_PageDown}, [this] { showPage(m_page + 1); });
    m_forward << addButton("lastPage", "&V 末頁", {Qt::Key_End}, [this] { showPage(pageCount()); });
    m_bar->addStretch();
    m_zoom = addButton("zoom", "&Z 整頁", {}, [this] { toggleZoom(); });
    addButton("close", "&X 關閉", {}, [this] { reject(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_bar);
    layout->addWidget(m_view, 1);
    showPage(1);
    m_view->fitToWidth();
    m_canvas->setFocus();
}

QPushButton *PreviewDialog::addButton(const char *name, const QString &caption,
                                      const QList<QKeySequence> &keys, const std::function<void()> &action)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus); // the arrow keys keep scrolling the page
    connect(button, &QPushButton::clicked, this, action);
    for (const QKeySequence &key : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
    m_bar->addWidget(button);
    return button;
}

void PreviewDialog::showPage(int number)
{
    m_page = number;
    m_pageLabel->setText(pageText(number, pageCount()));
    for (QPushButton *button : std::as_const(m_backward))
        button->setEnabled(number > 1);
    for (QPushButton *button : std::as_const(m_forward))
        button->setEnabled(number < pageCount());
    m_view->updatePreview();
    m_canvas->verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
}

void PreviewDialog::toggleZoom()
{
    const bool toWholePage = m_view->zoomMode() == QPrintPreviewWidget::FitToWidth;
    m_view->setZoomMode(toWholePage ? QPrintPreviewWidget::FitInView : QPrintPreviewWidget::FitToWidth);
    m_zoom->setText(toWholePage ? "&Z 放大" : "&Z 整頁");
}

void PreviewDialog::printReport()
{
    // Not every system's print dialog opens without a printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        saveReport();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, m_report);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != Accepted)
        return;
    if (!print(printer, m_report, printer.pageRanges()))
        forms::tell(this, failure("無法列印，請檢查印表機。"));
}

void PreviewDialog::saveReport()
{
    QFileDialog dialog(this, "沒有印表機，存成 PDF 檔", QDir::home().filePath(m_report.name + ".pdf"),
                       "PDF 檔 (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != Accepted)
        return;
    if (!savePdf(dialog.selectedFiles().constFirst(), m_report))
        forms::tell(this, failure("無法寫入 PDF 檔，請改存到別的位置。"));
}

} // namespace

void preview(QWidget *parent, const Report &report)
{
    PreviewDialog(parent, report).exec();
}

} // namespace reports
