#include "batch/ChartFiles.h"

#include "chart/core/PrintedChart.h"

#include "platform/Fonts.h"
#include "platform/QtCanvas.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/TextFile.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cerrno>
#include <cstdio>

namespace batch {

namespace {

// 96 dots per inch in dots per metre, as images on a 96 dpi screen carry it.
constexpr int kScreenDotsPerMeter = 3780;
// The printed chart sits right of the table, which starts 30 printer pixels from the page's top left; with
// no table beside it the chart starts where the table would.
constexpr int kPrintMargin = 30;

// The chart area as a load leaves it, white and outlined with the canvas's pen; a command that draws no chart
// (no class) leaves it so.
void clearArea(plot::Canvas &canvas, const plot::ChartRect &r) {
    canvas.SetBrushColor(plot::clWhite);
    canvas.Rectangle(r.left, r.top, r.left + r.width, r.top + r.height);
}

void runChart(const Request &request, BatchInputs &in, plot::Canvas &canvas, const plot::ChartRect &rect,
              std::ostream &err) {
    clearArea(canvas, rect);
    table::MemoryGrid grid = warningGrid(err);
    chart::RunChartCommand(in, grid, canvas, rect, request.chart.kind);
}

QByteArray pngBytes(const Request &request, BatchInputs &in, std::ostream &err) {
    const ChartOptions &c = request.chart;
    QImage image(c.width, c.height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kScreenDotsPerMeter);
    image.setDotsPerMeterY(kScreenDotsPerMeter);
    image.fill(Qt::white);
    {
        platform::QtCanvas canvas(static_cast<QPaintDevice *>(&image));
        runChart(request, in, canvas, {0, 0, c.width, c.height}, err);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A square cap on a dotted stroke closes its gaps in an SVG viewer, where Qt's one-pixel pen paints dots of
// one pixel: dotted strokes get butt caps.
void openDottedStrokes(QByteArray &svg) {
    static const QRegularExpression dottedSquareCap(
        QStringLiteral("(stroke-dasharray=\"[^\"]*\"[^>]*?)stroke-linecap=\"square\""));
    QString text = QString::fromUtf8(svg);
    text.replace(dottedSquareCap, QStringLiteral("\\1stroke-linecap=\"butt\""));
    svg = text.toUtf8();
}

QByteArray svgBytes(const Request &request, BatchInputs &in, std::ostream &err) {
    const ChartOptions &c = request.chart;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(c.width, c.height));
    svg.setViewBox(QRect(0, 0, c.width, c.height));
    svg.setResolution(kScreenDpi);
    svg.setTitle(platform::qs(msg::AppTitle));
    QPainter painter(&svg);
    platform::QtCanvas canvas(&painter);
    // A viewer finds fonts by name: the SVG names the face the texts were measured with, not the layouts'
    // name that only this program substitutes.
    canvas.font.name = platform::ss(QFontInfo(platform::uiFont(12)).family());
    runChart(request, in, canvas, {0, 0, c.width, c.height}, err);
    painter.end();
    QByteArray bytes = buffer.data();
    openDottedStrokes(bytes);
    return bytes;
}

// The chart's place on the printed page, by the chart print's rule: 10 % of the room right of the table as
// margin, 60 % as width, the height in the chart area's proportions.
QByteArray pdfBytes(const Request &request, BatchInputs &in, std::ostream &err) {
    // The page and resolution of the chart print: the default printer's paper at high resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    QPainter painter;
    if (!painter.begin(&pdf))
        rt::raise(msg::PrinterError);
    platform::QtCanvas canvas(&painter);
    runChart(request, in, canvas, chart::PrintedChartRect(pdf.width(), kPrintMargin, request.chart.width, request.chart.height, kPrintMargin), err);
    painter.end();
    return buffer.data();
}

} // namespace

void writeChartFile(const Request &request, BatchInputs &in, std::ostream &out, std::ostream &err) {
    QByteArray bytes;
    switch (request.chart.format) {
    case Format::Png:
        bytes = pngBytes(request, in, err);
        break;
    case Format::Svg:
        bytes = svgBytes(request, in, err);
        break;
    case Format::Pdf:
        bytes = pdfBytes(request, in, err);
        break;
    }
    if (request.chart.output == "-") {
        out.write(bytes.constData(), bytes.size());
        return;
    }
    // Written whole or not at all: a failed write leaves an older file of that name as it was.
    platform::saveFile(platform::pathText(request.chart.output), bytes, platform::DirectWrite::Never);
}

} // namespace batch
