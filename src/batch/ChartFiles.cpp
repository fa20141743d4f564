#include "batch/ChartFiles.h"

#include "batch/core/CorrelationCommand.h"
#include "chart/ChartImage.h"
#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "platform/Text.h"
#include "plot/DotPlot.h"
#include "plot/ScatterPlot.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"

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
    // A row per data set (a file, or a group of a table's rows) makes the default height grow without end; a
    // size given is already within the limit.
    const int rows = static_cast<int>(std::min<std::size_t>(plots.sets.size(), chart::kMaxImageSide));
    const int height = c.sizeGiven ? c.height : kBoxPlotFrame + kBoxPlotRow * rows;
    writeImage(
        c, std::min(height, chart::kMaxImageSide),
        [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            plot::drawBoxPlots(canvas, plots.sets, plots.scale, rect);
        },
        out);
}

void writeScatterPlotFile(const Request &request, std::ostream &out) {
    data::PairedData pairs = readPairs(request);
    const plot::ScatterData scatter{std::move(pairs.x), std::move(pairs.y), std::move(pairs.xName),
                                    std::move(pairs.yName)};
    writeImage(
        request.chart, request.chart.height,
        [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            plot::drawScatterPlot(canvas, scatter, rect);
        },
        out);
}

namespace {

// The dot plot of the loaded values, read back from the lines the load kept (every one of them converted
// there already), with their statistics as the statistics table computes them.
plot::DotPlotData dotPlotOf(const BatchInputs &in) {
    plot::DotPlotData d;
    d.values.reserve(in.lines.size());
    for (const std::string &line : in.lines)
        d.values.push_back(rt::StrToFloat(line));
    const data::Statistics stats = data::computeStatistics(data::dataSetOf(d.values));
    d.mean = stats.mean;
    d.median = stats.median;
    d.modes = stats.modes;
    d.unit = in.xUnitText;
    return d;
}

} // namespace

void writeChartFile(const Request &request, BatchInputs &in, std::ostream &out, std::ostream &err) {
    const ChartOptions &c = request.chart;
    if (c.kind == kDotPlot) {
        const plot::DotPlotData dots = dotPlotOf(in);
        writeImage(
            c, c.height,
            [&](plot::Canvas &canvas, const plot::ChartRect &rect) { plot::drawDotPlot(canvas, dots, rect); },
            out);
        return;
    }
    writeImage(
        c, c.height,
        [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            table::MemoryGrid grid = warningGrid(err);
            chart::RunChartCommand(in, grid, canvas, rect, static_cast<chart::ChartKind>(c.kind));
        },
        out);
}

} // namespace batch
