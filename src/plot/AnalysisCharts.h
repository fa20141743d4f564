#pragma once
// The analysis windows' charts: a box plot stacked over the histogram of the same data on one X scale, and
// relative-frequency polygons of several data sets overlaid on shared classes, with a legend.
#include "plot/BoxPlots.h"
#include "plot/Canvas.h"
#include "plot/Charts.h"
#include "runtime/Extended.h"

#include <cstddef>
#include <cstdint>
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
// it, both on `scale` with their plots' left and right edges in the same columns; without classes the box plot
// takes the whole rectangle.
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

struct PolygonSeries {
    std::string name;
    std::vector<std::int64_t> frequencies; // one per class
    std::int64_t total = 0;                // the set's count: the shares are frequency / total
};

// Each series' relative-frequency polygon over the classes B(0) .. B(k) (the points at the class marks,
// closed at 0 half a width outside the first and the last class), on a scale of shares, the legend at the
// right. No classes: the frame and the legend only.
void drawRelativePolygons(Canvas &canvas, const std::vector<rt::extended> &boundaries,
                          const std::vector<PolygonSeries> &series, ChartRect rect);

} // namespace plot
