#include "web/core/PageDrawing.h"

#include "batch/core/BatchCommands.h"
#include "batch/core/CorrelationCommand.h"
#include "batch/core/TableSource.h"
#include "data/AnalysisTexts.h"
#include "data/core/ChartDescriptions.h"
#include "data/core/DataFile.h"
#include "data/core/Quartiles.h"
#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "plot/AnalysisCharts.h"
#include "plot/BoxPlots.h"
#include "plot/ChartTexts.h"
#include "plot/DotPlot.h"
#include "plot/ScatterPlot.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "table/core/DetailedTable.h"
#include "table/core/FrequencyTable.h"
#include "table/core/MemoryTable.h"
#include "table/core/SharedClasses.h"
#include "web/core/GridRows.h"
#include "web/core/Json.h"

#include <algorithm>
#include <new>
#include <optional>

namespace web {

namespace {

// The sets of the request's files in order, as the summary reads them (a data file's values, a table's
// column, or a set for each group of its rows), each with its colour and line (styleOf, by its file); at
// most the charts' number of series.
struct StyledSet {
    batch::SourceSet source;
    std::size_t style;
};
std::size_t styleOf(const std::string &path, std::size_t place);
std::vector<StyledSet> setsOf(const batch::Request &request) {
    std::vector<StyledSet> out;
    for (const std::string &path : request.files) {
        std::vector<batch::SourceSet> sets =
            batch::sourceSets(request, path, data::Texts::Drop, request.files.size() > 1);
        for (batch::SourceSet &set : sets) {
            if (out.size() == plot::kMaxSeries)
                return out;
            // A table's groups take the places' colours; a file keeps its folder's.
            const std::size_t style = sets.size() > 1 ? out.size() : styleOf(path, out.size());
            out.push_back({std::move(set), style});
        }
    }
    return out;
}

// The box plot window's picture: the set's box plot over the histogram of the table the settings build (none
// when that build gives no classes or fails: the main window shows why). `description`: the picture in the
// window's words for screen readers.
bool drawBoxPlotOverHistogram(plot::Canvas &canvas, const batch::Request &request, plot::ChartRect rect,
                              std::string &description) {
    std::vector<double> sorted;
    batch::SourceSet source = std::move(batch::sourceSets(request, request.file, data::Texts::Drop).front());
    const data::Summary s = data::summarise(std::move(source.set), &sorted);
    std::optional<plot::ClassCounts> classes;
    try {
        batch::BatchInputs in = batch::loadInputs(request, false);
        table::MemoryGrid grid;
        table::BuildResult built = table::BuildFrequencyTable(in, grid);
        if (built.built && built.classCount > 0)
            classes = plot::ClassCounts{std::move(built.boundaries), std::move(built.frequencies)};
    } catch (const rt::Error &) {
    }
    const data::Whiskers w = data::whiskersOf(s, sorted, request.chart.outliers);
    const plot::BoxPlotData set{source.name, s.q1, s.median, s.q3, s.mean, w.low, w.high, w.outliers};
    const plot::ClassCounts *counts = classes ? &*classes : nullptr;
    description = std::string(analysis::text::BoxPlot) + "、" +
                  data::boxPlotDescription(set.name, s, w, request.chart.outliers);
    if (counts)
        description += std::string("。") + plot::text::Histogram + "、" +
                       data::frequenciesDescription(counts->boundaries, counts->frequencies);
    plot::drawBoxPlotOverHistogram(canvas, set, plot::stackedScale(s.minimum, s.maximum, counts), counts,
                                   rect);
    return true;
}

// The comparison window's polygons: every set counted on the classes from the start and the width up to the
// highest value of all.
bool drawRelativePolygons(plot::Canvas &canvas, const batch::Request &request, plot::ChartRect rect) {
    std::vector<plot::PolygonSeries> series;
    std::vector<StyledSet> sets = setsOf(request);
    std::vector<std::vector<double>> sorted(sets.size());
    double highest = 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const data::Summary s = data::summarise(std::move(sets[i].source.set), &sorted[i]);
        highest = i == 0 ? s.maximum : std::max(highest, s.maximum);
        series.push_back({sets[i].source.name, {}, static_cast<std::int64_t>(s.count)});
    }
    std::vector<rt::extended> boundaries;
    if (!series.empty()) {
        const double start = rt::StrToFloat(request.table.start.value_or(std::string()));
        const double width = rt::StrToFloat(request.table.width);
        boundaries = table::sharedBoundaries(start, width, highest);
        for (std::size_t i = 0; i < series.size(); ++i)
            series[i].frequencies = table::classFrequencies(sorted[i], boundaries);
    }
    plot::drawRelativePolygons(canvas, boundaries, series, rect);
    return true;
}

// A set's colour and line: the number of its folder (0 to 7) when it has one, so that a compared set keeps
// its own when one before it is removed, as in the desktop's window; else its place in the list's.
std::size_t styleOf(const std::string &path, std::size_t place) {
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        const std::size_t before = path.find_last_of('/', slash - 1);
        const std::size_t from = before == std::string::npos ? 0 : before + 1;
        const std::string folder = path.substr(from, slash - from);
        if (folder.size() == 1 && folder[0] >= '0' && folder[0] < static_cast<char>('0' + plot::kMaxSeries))
            return static_cast<std::size_t>(folder[0] - '0');
    }
    return place;
}

// The comparison window's sets on one scale, each in its colour and line (styleOf): its box plots and, on
// the classes from the start and the width up to the highest value of all, its polygons.
// `description`: the chart in the window's words for screen readers.
plot::Comparison comparisonOf(const batch::Request &request, bool withClasses, std::string &description) {
    plot::Comparison c;
    std::vector<StyledSet> sets = setsOf(request);
    std::vector<std::vector<double>> sorted(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const data::Summary s = data::summarise(std::move(sets[i].source.set), &sorted[i]);
        const data::Whiskers w = data::whiskersOf(s, sorted[i], request.chart.outliers);
        // A set the user left without a name comes as ".dat" and shows none, as the window's empty field.
        std::string name = sets[i].source.name;
        if (name == ".dat")
            name.clear();
        if (!withClasses)
            description += "。" + data::boxPlotDescription(name, s, w, request.chart.outliers);
        const std::size_t style = sets[i].style;
        c.sets.push_back(
            {name, s.q1, s.median, s.q3, s.mean, w.low, w.high, w.outliers, plot::boxFill(style)});
        c.series.push_back({name, {}, static_cast<std::int64_t>(s.count), style});
        c.minimum = i == 0 ? s.minimum : std::min(c.minimum, s.minimum);
        c.maximum = i == 0 ? s.maximum : std::max(c.maximum, s.maximum);
    }
    if (withClasses && !c.sets.empty()) {
        const double start = rt::StrToFloat(request.table.start.value_or(std::string()));
        const double width = rt::StrToFloat(request.table.width);
        c.boundaries = table::sharedBoundaries(start, width, c.maximum);
        for (std::size_t i = 0; i < c.series.size(); ++i) {
            c.series[i].frequencies = table::classFrequencies(sorted[i], c.boundaries);
            description +=
                "。" + data::sharesDescription(c.series[i].name, c.boundaries, c.series[i].frequencies,
                                               c.series[i].total, table::kDefaultPlaces);
        }
    }
    description.insert(0, withClasses ? analysis::text::RelativeLines : analysis::text::BoxPlot);
    return c;
}

// The dot plot of the file's values with the marks the statistics table computes, as `kestrila chart --kind
// dotplot` draws it. `description`: its kind and the marked values in the statistics table's texts.
bool drawDotPlot(plot::Canvas &canvas, const batch::Request &request, plot::ChartRect rect,
                 std::string &description) {
    plot::DotPlotData d;
    d.values = batch::sourceSet(request, data::Texts::Drop).values;
    const data::Statistics stats = data::computeStatistics(data::dataSetOf(d.values));
    d.mean = stats.mean;
    d.median = stats.median;
    d.modes = stats.modes;
    d.unit = request.table.xunit;
    description = std::string(plot::text::DotPlot) + "、データ数 " +
                  rt::IntToStr(static_cast<long long>(d.values.size())) + "、" + data::text::Mean + " " +
                  rt::FloatToStr(d.mean) + "、" + data::text::Median + " " + rt::FloatToStr(d.median) + "、" +
                  data::text::Mode;
    for (std::size_t i = 0; i < d.modes.size(); ++i)
        description += (i == 0 ? " " : "、") + rt::FloatToStr(d.modes[i]);
    if (d.modes.empty())
        description += " なし";
    plot::drawDotPlot(canvas, d, rect);
    return true;
}

// The scatter plot of the pairs the request names, as `kestrila scatter` draws it; drawn also when r is
// undefined, as the points still show why. `description`: its kind, the number of pairs and the names.
bool drawScatter(plot::Canvas &canvas, const batch::Request &request, plot::ChartRect rect,
                 std::string &description) {
    data::PairedData pairs = batch::readPairs(request);
    description = std::string(plot::text::Scatter) + "、データ数 " +
                  rt::IntToStr(static_cast<long long>(pairs.x.size())) + "、x " + pairs.xName + "、y " +
                  pairs.yName;
    plot::drawScatterPlot(canvas,
                          plot::ScatterData{std::move(pairs.x), std::move(pairs.y), std::move(pairs.xName),
                                            std::move(pairs.yName)},
                          rect);
    return true;
}

} // namespace

std::string drawChart(plot::Canvas &canvas, const std::string &kind, const batch::Request &request,
                      plot::ChartRect rect) {
    Json json;
    json.beginObject();
    table::MemoryGrid grid; // the warnings of a table build, in order, and the table the chart was drawn from
    bool drawn = false;
    bool tableDrawn = false;
    std::string description; // what the analysis windows tell screen readers of their charts
    try {
        plot::DrawingScope drawing(canvas);
        static const char *const chartKinds[] = {"histogram", "polygon", "relative-polygon", "cumulative"};
        const auto chartKind = std::find(std::begin(chartKinds), std::end(chartKinds), kind);
        if (chartKind != std::end(chartKinds)) {
            batch::BatchInputs in = batch::loadInputs(request, true);
            drawn = chart::RunChartCommand(in, grid, canvas, rect,
                                           static_cast<chart::ChartKind>(chartKind - std::begin(chartKinds)))
                        .drawn;
            tableDrawn = drawn;
        } else if (kind == "boxplots") {
            const batch::BoxPlots plots = batch::loadBoxPlots(request);
            plot::drawBoxPlots(canvas, plots.sets, plots.scale, rect);
            drawn = true;
        } else if (kind == "boxplot-histogram") {
            drawn = drawBoxPlotOverHistogram(canvas, request, rect, description);
        } else if (kind == "polygons") {
            drawn = drawRelativePolygons(canvas, request, rect);
        } else if (kind == "comparison-boxplots") {
            plot::drawComparisonBoxPlots(canvas, comparisonOf(request, false, description), rect);
            drawn = true;
        } else if (kind == "comparison-polygons") {
            plot::drawComparisonPolygons(canvas, comparisonOf(request, true, description), rect);
            drawn = true;
        } else if (kind == "dotplot") {
            drawn = drawDotPlot(canvas, request, rect, description);
        } else if (kind == "scatter") {
            drawn = drawScatter(canvas, request, rect, description);
        }
    } catch (const rt::Error &e) {
        json.field("error", rt::errorBoxText(e.message()));
    } catch (const std::bad_alloc &) {
        json.field("error", rt::errorBoxText(msg::OutOfMemory));
    }
    json.field("warnings", grid.warnings);
    json.field("drawn", drawn);
    if (drawn && !description.empty())
        json.field("description", description);
    // The chart command builds the table it draws, as the window's does: the page shows it without a second
    // build.
    if (tableDrawn)
        writeRows(json, grid);
    json.endObject();
    return json.text();
}

} // namespace web
