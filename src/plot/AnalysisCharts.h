#pragma once
// The analysis windows' charts: a box plot stacked over the histogram of the same data on one X scale, and
// relative-frequency polygons of several data sets overlaid on shared classes, with a legend.
#include "plot/BoxPlots.h"
#include "plot/Canvas.h"
#include "plot/Charts.h"
#include "runtime/Extended.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plot {

// Classes and their frequencies: boundaries B(0) .. B(k), frequencies f(1) .. f(k) as elements 0 .. k-1.
struct ClassCounts {
    std::vector<rt::extended> boundaries;
    std::vector<std::int64_t> frequencies;
};

// The scale that holds the values from `minimum` to `maximum` and every class boundary.
BoxScale stackedScale(double minimum, double maximum, const ClassCounts *classes);

// The box plot of one data set in the upper part of `rect` and, when `classes` has any, the histogram below
// it, both on `scale` with their plots' left and right edges in the same columns; without classes the box
// plot takes the whole rectangle.
void drawBoxPlotOverHistogram(Canvas &canvas, const BoxPlotData &set, const BoxScale &scale,
                              const ClassCounts *classes, ChartRect rect);

// A frame with a request in its middle, where a chart will be once there is data.
void drawRequest(Canvas &canvas, ChartRect rect, const std::string &text);

// At most this many data sets are compared: the palette has as many colours.
inline constexpr std::size_t kMaxSeries = 8;

struct SeriesStyle {
    Color color;
    PenStyle style;
};
// Series i's colour and line: the Okabe-Ito palette, which stays distinguishable for colour-blind eyes, and
// four line styles in turn, so that a grey printout still tells neighbours apart.
SeriesStyle seriesStyle(std::size_t index);
// Series i's box: its colour halfway to white, so the black median line and the red mean stay visible on
// every colour of the palette, black included.
Color boxFill(std::size_t index);

struct PolygonSeries {
    std::string name;
    std::vector<std::int64_t> frequencies; // one per class
    std::int64_t total = 0;                // the set's count: the shares are frequency / total
    std::optional<std::size_t> style = {}; // its colour and line (seriesStyle); none: its place in the list's
};

// The rooms the polygons need left and right of their plot: the share labels, and the legend with its names
// cut to an eighth of `width`.
PlotRooms polygonRooms(Canvas &canvas, const std::vector<PolygonSeries> &series, int width);

// Each series' relative-frequency polygon over the classes B(0) .. B(k) (the points at the class marks,
// closed at 0 half a width outside the first and the last class), on a scale of shares, the legend at the
// right. No classes: the frame and the legend only. Across, on `scale` where one is given (else from half a
// class before B(0) to half a class after B(k)), the plot keeping at least the rooms `atLeast`.
void drawRelativePolygons(Canvas &canvas, const std::vector<rt::extended> &boundaries,
                          const std::vector<PolygonSeries> &series, ChartRect rect,
                          const BoxScale *scale = nullptr, PlotRooms atLeast = {});

// The comparison of data sets: their box plots above and their polygons below, on one X scale that holds the
// values and the polygons' ends, with both plots in the same columns of equally wide rectangles, so a value
// lies in one column in both.
struct Comparison {
    std::vector<BoxPlotData> sets;
    double minimum = 0, maximum = 0;      // of all the sets' values
    std::vector<rt::extended> boundaries; // the shared classes; empty: no polygons
    std::vector<PolygonSeries> series;
};
BoxScale comparisonScale(const Comparison &comparison);
PlotRooms comparisonRooms(Canvas &canvas, const Comparison &comparison, int width);
void drawComparisonBoxPlots(Canvas &canvas, const Comparison &comparison, ChartRect rect);
void drawComparisonPolygons(Canvas &canvas, const Comparison &comparison, ChartRect rect);

} // namespace plot
