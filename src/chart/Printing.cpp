// Printing: the whole main window, or the table beside the last chart; and the preview of each, drawn by the
// same routine on the preview's printer.
#include "chart/ChartCommands.h"

#include "chart/ChartCommandTexts.h"
#include "chart/core/PrintedChart.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/QtCanvas.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "shell/MainWindow.h"
#include "shell/Workspace.h"
#include "table/PrintedTable.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <memory>

using platform::qs;

namespace {

// One printer and one printer canvas for the whole run: the canvas keeps the pen, brush and font that the
// previous print left on it.
std::unique_ptr<QPrinter> g_printer;
std::unique_ptr<platform::QtCanvas> g_printerCanvas;

QPrinter &Printer() {
    if (!g_printer) {
        g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        g_printerCanvas = std::make_unique<platform::QtCanvas>(static_cast<QPaintDevice *>(nullptr));
        qAddPostRoutine([] {
            g_printerCanvas.reset();
            g_printer.reset();
        });
    }
    return *g_printer;
}

// A print document: begun on construction, ended on every way out, also when drawing fails; a drawing that
// succeeds ends it with finish(), which reports a print that could not be finished.
class PrintDocument {
  public:
    explicit PrintDocument(QPrinter &printer) {
        printer.setDocName(QString());
        if (!m_painter.begin(&printer))
            rt::raise(msg::PrinterError);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        g_printerCanvas->setPainter(&m_painter);
    }
    ~PrintDocument() {
        g_printerCanvas->setPainter(nullptr);
        if (m_painter.isActive())
            m_painter.end();
    }
    void finish() {
        g_printerCanvas->setPainter(nullptr);
        if (!m_painter.end())
            rt::raise(msg::PrintNotFinished);
    }
    QPainter &painter() { return m_painter; }

  private:
    QPainter m_painter;
};

// Shows the pages `paint` draws on the printer of the print commands; printing from the preview draws them
// once more on that printer. A print leaves its pen, brush and font on the printer's canvas for the next
// one: every drawing of the preview starts from what the canvas holds now, as the print would, and only
// printing from the preview leaves its drawing's state behind.
template <typename Paint> void showPreview(QWidget *window, const QString &caption, Paint paint) {
    QPrinter &printer = Printer();
    platform::QtCanvas &canvas = *g_printerCanvas;
    const plot::Pen pen = canvas.pen;
    const plot::Brush brush = canvas.brush;
    const plot::Font font = canvas.font;
    const auto restore = [&] {
        canvas.pen = pen;
        canvas.brush = brush;
        canvas.font = font;
    };
    QPrintPreviewDialog preview(&printer, window);
    preview.setWindowTitle(caption);
    // Tall enough to read a whole page: the dialog's own size shows little more than its tool bar.
    if (const QScreen *screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        const int height = room.height() * 9 / 10;
        preview.resize(std::min(room.width() * 9 / 10, height * 5 / 6), height);
    }
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *onto) {
        restore();
        platform::dispatch([&] { paint(*onto); });
    });
    if (preview.exec() != QDialog::Accepted)
        restore();
}

// The whole main window's client area, a tenth of the page's width in from its top left corner: one pixel
// of the window to one dot of the printer, or with 用紙に合わせる as wide as the page leaves between two such
// margins (and no taller than the page below the top one).
void paintWindowPage(MainWindow &window, QPrinter &printer) {
    PrintDocument doc(printer);
    const int PW = printer.width();
    const int X = static_cast<int>(rt::Trunc(static_cast<rt::extended>(PW) * 0.1L));
    const int Y = X;
    // The chart area paints itself through its own paint handler, so a drawn chart is drawn again.
    window.chartArea->RequestHandler();
    platform::BoxDeferral deferral;
    QPainter &painter = doc.painter();
    const QSize client = window.clientArea->size();
    if (window.fitToPageAction->isChecked() && client.width() > 0 && client.height() > 0) {
        const qreal scale = std::min(static_cast<qreal>(PW - 2 * X) / client.width(),
                                     static_cast<qreal>(printer.height() - 2 * Y) / client.height());
        painter.translate(X, Y);
        painter.scale(scale, scale);
        window.clientArea->render(&painter);
    } else {
        window.clientArea->render(&painter, QPoint(X, Y));
    }
    doc.finish();
}

// The frequency table, and right of it the chart's title and the last chart command's chart.
void paintTableAndChartPage(MainWindow &window, Workspace &workspace, QPrinter &printer) {
    PrintDocument doc(printer);
    platform::QtCanvas &C = *g_printerCanvas;
    const int PW = printer.width();
    int R = 0, bottom = 0;
    // The table's lines need a pen: a chart with markers leaves the "none" pen on the printer's canvas.
    C.pen = plot::Pen{plot::PenStyle::psSolid, plot::clBlack};
    DrawFrequencyTable(*window.tableGrid, C, 30, 30, R, bottom);
    const plot::ChartKind kind = window.chartKind();
    plot::ChartRect &rect = workspace.printedChartRect;
    rect = chart::PrintedChartRect(PW, R, window.chartArea->width(), window.chartArea->height(), rect.top);
    C.font.size = 14;
    const std::string title = plot::chartKindCaption(kind);
    C.TextOut(R, 30, title);
    // The chart's top follows from the title's height.
    const int h = C.TextHeight(title);
    rect.top = static_cast<std::int32_t>(rt::Trunc(static_cast<rt::extended>(h) * 15 / 14)) + 30;
    // Before the first chart there is nothing to draw: lastFrequencies holds no frequencies yet.
    const plot::ChartParams &params = workspace.lastChartParams;
    const plot::Frequencies &counts = workspace.lastFrequencies;
    if (params.classCount >= 1 && static_cast<std::int64_t>(counts.size()) >= params.classCount + 1)
        plot::drawChart(C, kind, params, rect, counts);
    doc.finish();
}

} // namespace

namespace chart {

void printWindow(MainWindow &window) {
    QPrinter &printer = Printer();
    if (!platform::dialogs().print(&window, printer))
        return;
    paintWindowPage(window, printer);
}

void printTableAndChart(MainWindow &window, Workspace &workspace) {
    QPrinter &printer = Printer();
    if (!platform::dialogs().print(&window, printer))
        return;
    paintTableAndChartPage(window, workspace, printer);
}

void previewWindowPrint(MainWindow &window) {
    showPreview(&window, qs(chartcmd::PreviewWindowCaption),
                [&window](QPrinter &p) { paintWindowPage(window, p); });
}

void previewTableAndChartPrint(MainWindow &window, Workspace &workspace) {
    showPreview(&window, qs(chartcmd::PreviewChartCaption),
                [&](QPrinter &p) { paintTableAndChartPage(window, workspace, p); });
}

} // namespace chart
