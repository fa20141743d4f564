#include "batch/ChartFiles.h"

#include "chart/ChartImage.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

namespace batch {

namespace {

chart::ImageFormat imageFormat(Format f) {
    switch (f) {
    case Format::Svg:
        return chart::ImageFormat::Svg;
    case Format::Pdf:
        return chart::ImageFormat::Pdf;
    case Format::Png:
        break;
    }
    return chart::ImageFormat::Png;
}

// The image's bytes onto `out` for "-", else into the file, written whole or not at all (a failed write
// leaves an older file of that name as it was).
void writeImage(const std::string &output, const QByteArray &bytes, std::ostream &out) {
    if (output == "-") {
        out.write(bytes.constData(), bytes.size());
        return;
    }
    platform::saveFile(platform::pathText(output), bytes, platform::DirectWrite::Never);
}

} // namespace

void writeBoxPlotFile(const Request &request, std::ostream &out) {
    const ChartOptions &c = request.chart;
    const BoxPlots plots = loadBoxPlots(request);
    const QByteArray bytes = chart::chartImageBytes(
        imageFormat(c.format), c.width, c.height, [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            plot::drawBoxPlots(canvas, plots.sets, plots.scale, rect);
        });
    writeImage(c.output, bytes, out);
}

void writeChartFile(const Request &request, BatchInputs &in, std::ostream &out, std::ostream &err) {
    const ChartOptions &c = request.chart;
    const QByteArray bytes = chart::chartImageBytes(
        imageFormat(c.format), c.width, c.height, [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            table::MemoryGrid grid = warningGrid(err);
            chart::RunChartCommand(in, grid, canvas, rect, static_cast<chart::ChartKind>(c.kind));
        });
    writeImage(c.output, bytes, out);
}

} // namespace batch
