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

} // namespace

void writeChartFile(const Request &request, BatchInputs &in, std::ostream &err) {
    const ChartOptions &c = request.chart;
    const QByteArray bytes = chart::chartImageBytes(
        imageFormat(c.format), c.width, c.height, [&](plot::Canvas &canvas, const plot::ChartRect &rect) {
            table::MemoryGrid grid = warningGrid(err);
            chart::RunChartCommand(in, grid, canvas, rect, c.kind);
        });
    // Written whole or not at all: a failed write leaves an older file of that name as it was.
    platform::saveFile(platform::pathText(c.output), bytes, platform::DirectWrite::Never);
}

} // namespace batch
