// The analysis windows' charts on the recording canvas: box plots of fuzzed sets on their own scale, a box
// plot over its histogram, and the comparison's box plots and polygons on shared classes. Whatever the
// values, every drawing stays inside the chart's rectangle.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "RecordingCanvas.h"
#include "data/core/DataFile.h"
#include "data/core/Quartiles.h"
#include "plot/AnalysisCharts.h"
#include "plot/BoxPlots.h"
#include "runtime/Error.h"
#include "table/core/SharedClasses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t kind = input.number<std::uint8_t>();
    const bool outliers = kind & 4;
    // Rectangles as the program uses them: the command line's box plots from its smallest size (100 x 48),
    // the windows' charts (and their copies, prints and the web page's) from 200 x 150; at most a large one.
    const bool commandLine = (kind & 3) == 0;
    const int left = input.number<std::uint8_t>(), top = input.number<std::uint8_t>();
    const int width = (commandLine ? 100 : 289) + input.number<std::uint16_t>() % 1800;
    const int height = (commandLine ? 48 : 225) + input.number<std::uint16_t>() % 1500;
    const plot::ChartRect rect{left, top, width, height};
    const double classStart = input.number<double>();
    const double classWidth = input.number<double>();
    const std::size_t setCount = 1 + input.number<std::uint8_t>() % plot::kMaxSeries;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < setCount; ++i)
        names.push_back(input.text());
    // The values, dealt to the sets in turn; the files give finite numbers only.
    std::vector<std::vector<double>> values(setCount);
    for (std::size_t i = 0; !input.empty() && i < 4096; ++i) {
        const double v = input.number<double>();
        if (std::isfinite(v))
            values[i % setCount].push_back(v);
    }
    plot::Comparison c;
    for (std::size_t i = 0; i < setCount; ++i) {
        if (values[i].empty())
            continue;
        std::vector<double> sorted;
        data::Summary s;
        try {
            s = data::summarise(data::dataSetOf(values[i]), &sorted);
        } catch (const rt::Error &) {
            continue; // the range beyond the doubles: that set's own message
        }
        const data::Whiskers w = data::whiskersOf(s, sorted, outliers);
        c.sets.push_back(
            {names[i], s.q1, s.median, s.q3, s.mean, w.low, w.high, w.outliers, plot::boxFill(i)});
        c.series.push_back({names[i], {}, static_cast<std::int64_t>(s.count), i});
        c.minimum = c.sets.size() == 1 ? s.minimum : std::min(c.minimum, s.minimum);
        c.maximum = c.sets.size() == 1 ? s.maximum : std::max(c.maximum, s.maximum);
    }
    if (c.sets.empty())
        return 0;
    if (std::isfinite(classStart) && std::isfinite(classWidth)) {
        try {
            c.boundaries = table::sharedBoundaries(classStart, classWidth, c.maximum);
            for (std::size_t i = 0, set = 0; i < setCount; ++i)
                if (!values[i].empty() && set < c.series.size() && c.series[set].style == i)
                    c.series[set++].frequencies = table::classFrequencies(values[i], c.boundaries);
        } catch (const rt::Error &) {
            c.boundaries.clear();
        }
        if (c.boundaries.empty() || c.boundaries.size() > 2001)
            c.boundaries.clear();
        for (plot::PolygonSeries &s : c.series)
            if (s.frequencies.size() + 1 != c.boundaries.size())
                s.frequencies.assign(c.boundaries.empty() ? 0 : c.boundaries.size() - 1, 0);
    }
    RecordingCanvas canvas;
    try {
        switch (kind & 3) {
        case 0:
            plot::drawBoxPlots(canvas, c.sets, plot::boxScaleFor(c.minimum, c.maximum), rect);
            break;
        case 1: {
            std::vector<std::int64_t> frequencies = c.series.front().frequencies;
            const plot::ClassCounts classes{c.boundaries, frequencies};
            const plot::ClassCounts *counts = c.boundaries.empty() ? nullptr : &classes;
            plot::drawBoxPlotOverHistogram(canvas, c.sets.front(),
                                           plot::stackedScale(c.minimum, c.maximum, counts), counts, rect);
            break;
        }
        case 2:
            plot::drawComparisonBoxPlots(canvas, c, rect);
            break;
        default:
            plot::drawComparisonPolygons(canvas, c, rect);
        }
    } catch (const rt::Error &) {
        return 0;
    }
    const std::vector<std::string> outside =
        canvas.outside(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
    if (!outside.empty())
        std::fprintf(stderr, "outside the chart: %s\n", outside.front().c_str());
    FUZZ_CHECK(outside.empty());
    return 0;
}
