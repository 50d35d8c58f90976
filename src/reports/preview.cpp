/*
 * Shows a report on the screen page by page, with buttons and keys to turn, zoom and print. The
 * view draws on a printer object set to PDF output, which setUp() gives the report's paper.
 * showPage() notes the page number and asks the view for an update; the view then requests a
 * painting, and print() paints just that page, by the same code that serves the paper. The dialog
 * keeps only a reference to the report, which must live until preview() returns, and that is when
 * the dialog closes.
 */
#include "forms/dialog.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "reports/print_dialog.h"
#include "reports/printing.h"
#include "reports/reports.h"
#include "reports/texts.h"

#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>

using namespace forms;

namespace reports {
namespace {

// The view is given only the page on show, so a report of any length opens at once.
class PreviewDialog : public Dialog
{
public:
    PreviewDialog(QWidget *parent, const Report &report);
    // Left to its parent widget, the view would go only after the members, m_sheet among them.
    ~PreviewDialog() override { delete m_view; } // before the printer that it uses

protected:
    void shown() override { scrollPage(QScrollBar::SliderToMinimum); }

private:
    void makeView();
    void onKey(const QKeySequence &key, const Action &action);
    Button *turner(const char *name, const char *caption, Qt::Key key, int step);
    int pageCount() const { return int(m_report.pages.size()); }
    void showPage(int number);
    void scrollPage(QScrollBar::SliderAction action) { m_canvas->verticalScrollBar()->triggerAction(action); }
    void toggleZoom();
    void printReport() { askAndPrint(this, m_report); }

    const Report &m_report;
    QPrinter m_sheet; // only lends the view its paper, and needs no printer to be installed
    QPrintPreviewWidget *m_view = nullptr;
    QGraphicsView *m_canvas = nullptr;
    QLabel *m_pageLabel = named("pageNumber", label({}));
    Button *m_zoom = new Button("zoom", "\\<Z 整頁", [this] { toggleZoom(); });
    // Counted from 1, like the page numbers of a job.
    int m_page = 1;
};

PreviewDialog::PreviewDialog(QWidget *parent, const Report &report)
    : Dialog(parent, {.name = report.name,
                      .title = "預覽列印 - " + report.title,
                      .size = {1030, 900},
                      .hasCloseBox = true})
    , m_report(report)
{
    // Comes first, because the layout needs m_view, and showPage() and the scrolling keys need
    // m_canvas.
    makeView();
    m_pageLabel->setAlignment(Qt::AlignCenter);
    // Wide enough for the text of the last page, so that the buttons beside it stay in place while
    // the pages turn.
    m_pageLabel->setMinimumWidth(fontMetrics().horizontalAdvance(pageText(pageCount(), pageCount())) + 24);
    setContent(column({row({new Button("print", "\\<P 列印", [this] { printReport(); }), stretch(),
                            turner("firstPage", "\\<F 首頁", Qt::Key_Home, -pageCount()),
                            turner("previousPage", "\\<D 上頁", Qt::Key_PageUp, -1), m_pageLabel,
                            turner("nextPage", "\\<C 下頁", Qt::Key_PageDown, +1),
                            turner("lastPage", "\\<V 末頁", Qt::Key_End, +pageCount()), stretch(), m_zoom,
                            closeButton("close")}),
                       grow(m_view)}));
    onKey(QKeySequence::Print, [this] { printReport(); });
    onKey(Qt::Key_Up, [this] { scrollPage(QScrollBar::SliderSingleStepSub); });
    onKey(Qt::Key_Down, [this] { scrollPage(QScrollBar::SliderSingleStepAdd); });

    showPage(1);
    // The zoom button starts with the caption that offers the whole page, which fits this start at
    // full width.
    m_view->fitToWidth();
}

void PreviewDialog::makeView()
{
    m_sheet.setOutputFormat(QPrinter::PdfFormat);
    m_sheet.setResolution(300);
    setUp(m_sheet, m_report);
    m_view = new QPrintPreviewWidget(&m_sheet);
    // The preview widget does not hand out its inner view, so it is looked up among the children.
    m_canvas = m_view->findChild<QGraphicsView *>();
    m_canvas->setRenderHint(QPainter::Antialiasing);
    // A click on the sheet must not take the focus from the buttons.
    m_canvas->setFocusPolicy(Qt::NoFocus);
    // The page is read from m_page at the time of painting, not when the connection is made. The
    // result is dropped, as a failed preview sends nothing anywhere.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this] { std::ignore = print(m_sheet, m_report, {.pages{m_page}}); });
}

// These keys leave the focus where it is, so that Enter still prints.
void PreviewDialog::onKey(const QKeySequence &key, const Action &action)
{
    connect(new QShortcut(key, this), &QShortcut::activated, this,
            [this, action] { Form::of(this)->run(action); });
}

// Turns so many pages, or as many as there are.
Button *PreviewDialog::turner(const char *name, const char *caption, Qt::Key key, int step)
{
    // Steps may overshoot, which is how first and last page work: on page 3 of 8, a step of -8
    // gives -5 and so 1, and +8 gives 11 and so 8. The report must have at least one page, or the
    // bounds would be the wrong way round.
    const auto target = [this, step] { return std::clamp(m_page + step, 1, pageCount()); };
    const auto canTurn = [this, target] { return target() != m_page; };
    // The key works apart from the button and its enabled state, so the check is made here again.
    // It also spares a new painting at either end.
    const auto turn = [this, target, canTurn] {
        if (canTurn())
            showPage(target());
    };
    onKey(key, turn);
    return new Button(name, caption, turn, {.enabled = canTurn});
}

void PreviewDialog::showPage(int number)
{
    // Must be set before updatePreview(), whose painting reads it.
    m_page = number;
    m_pageLabel->setText(pageText(number, pageCount()));
    m_view->updatePreview();
    // A new page starts at its top, wherever the last one was left.
    scrollPage(QScrollBar::SliderToMinimum);
}

void PreviewDialog::toggleZoom()
{
    // The view itself is asked for its state, so no flag can drift from it. The caption names what
    // the next press will do, not what is on show.
    const bool toWholePage = m_view->zoomMode() == QPrintPreviewWidget::FitToWidth;
    m_view->setZoomMode(toWholePage ? QPrintPreviewWidget::FitInView : QPrintPreviewWidget::FitToWidth);
    m_zoom->setCaption(toWholePage ? "\\<Z 放大" : "\\<Z 整頁");
}

} // namespace

void preview(QWidget *parent, const Report &report)
{
    PreviewDialog(parent, report).exec();
}

} // namespace reports
