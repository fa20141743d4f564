#include "chart/ChartImage.h"

#include "chart/core/PrintedChart.h"
#include "platform/Fonts.h"
#include "platform/QtCanvas.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace chart {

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

void drawOnto(plot::Canvas &canvas, const plot::ChartRect &rect, const ChartDrawing &draw) {
    clearArea(canvas, rect);
    draw(canvas, rect);
}

QByteArray pngBytes(int width, int height, const ChartDrawing &draw) {
    QImage image(width, height, QImage::Format_RGB32);
    // A picture too large for the memory is a null image: saving that writes nothing.
    if (image.isNull())
        throw ImageFailure(msg::ImageNotMade);
    image.setDotsPerMeterX(kScreenDotsPerMeter);
    image.setDotsPerMeterY(kScreenDotsPerMeter);
    image.fill(Qt::white);
    {
        platform::QtCanvas canvas(static_cast<QPaintDevice *>(&image));
        drawOnto(canvas, {0, 0, width, height}, draw);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw ImageFailure(msg::ImageNotEncoded);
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

QByteArray svgBytes(int width, int height, const ChartDrawing &draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(kScreenDpi);
    svg.setTitle(platform::qs(msg::AppTitle));
    QPainter painter;
    if (!painter.begin(&svg))
        throw ImageFailure(msg::ImageNotEncoded);
    platform::QtCanvas canvas(&painter);
    // A viewer finds fonts by name: the SVG names the face the texts were measured with, not the layouts'
    // name that only this program substitutes.
    canvas.font.name = platform::ss(QFontInfo(platform::uiFont(12)).family());
    drawOnto(canvas, {0, 0, width, height}, draw);
    if (!painter.end())
        throw ImageFailure(msg::ImageNotEncoded);
    QByteArray bytes = buffer.data();
    openDottedStrokes(bytes);
    return bytes;
}

// The chart's place on the printed page, by the chart print's rule: 10 % of the room right of the table as
// margin, 60 % as width, the height in the chart area's proportions.
QByteArray pdfBytes(int width, int height, const ChartDrawing &draw) {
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
        throw ImageFailure(msg::ImageNotEncoded);
    platform::QtCanvas canvas(&painter);
    drawOnto(canvas, PrintedChartRect(pdf.width(), kPrintMargin, width, height, kPrintMargin), draw);
    if (!painter.end())
        throw ImageFailure(msg::ImageNotEncoded);
    return buffer.data();
}

} // namespace

QByteArray chartImageBytes(ImageFormat format, int width, int height, const ChartDrawing &draw) {
    switch (format) {
    case ImageFormat::Png:
        return pngBytes(width, height, draw);
    case ImageFormat::Svg:
        return svgBytes(width, height, draw);
    case ImageFormat::Pdf:
        return pdfBytes(width, height, draw);
    }
    return {};
}

void saveChartImageFile(const QString &path, ImageFormat format, int width, int height,
                        const ChartDrawing &draw) {
    QByteArray bytes;
    try {
        bytes = chartImageBytes(format, width, height, draw);
    } catch (const ImageFailure &e) {
        rt::raise(
            rt::format(msg::CannotCreateFile, platform::ss(QFileInfo(path).absoluteFilePath()), e.message()));
    }
    platform::saveFile(path, bytes, platform::DirectWrite::Never);
}

} // namespace chart
