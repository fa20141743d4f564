#include "batch/ChartFiles.h"

#include "chart/ChartImage.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <algorithm>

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

// The image onto `out` for "-", else into the file, written whole or not at all (an image that cannot be
// made, or a failed write, leaves an older file of that name as it was).
void writeImage(const ChartOptions &c, int height, const chart::ChartDrawing &draw, std::ostream &out) {
    if (c.output != "-") {
        chart::saveChartImageFile(platform::pathText(c.output), imageFormat(c.format), c.width, height, draw);
        return;
    }
    QByteArray bytes;
    try {
        bytes = chart::chartImageBytes(imageFormat(c.format), c.width, height, draw);
    } catch (const chart::ImageFailure &e) {
        rt::raise(rt::format(msg::CannotWriteOutput, e.message()));
    }
    out.write(bytes.constData(), bytes.size());
}

} // namespace

void writeBoxPlotFile(const Request &request, std::ostream &out) {
    const ChartOptions &c = request.chart;
    const BoxPlots plots = loadBoxPlots(request);
    // A row per file makes the default height grow without end; a size given is already within the limit.
    writeImage(
        c, std::min(c.height, chart::kMaxImageSide),
        [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            plot::drawBoxPlots(canvas, plots.sets, plots.scale, rect);
        },
        out);
}

void writeChartFile(const Request &request, BatchInputs &in, std::ostream &out, std::ostream &err) {
    const ChartOptions &c = request.chart;
    writeImage(
        c, c.height,
        [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            table::MemoryGrid grid = warningGrid(err);
            chart::RunChartCommand(in, grid, canvas, rect, static_cast<chart::ChartKind>(c.kind));
        },
        out);
}

} // namespace batch
