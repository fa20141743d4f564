#pragma once
// Horizontal box plots of one or more data sets on one shared X scale, one row each with its name.
#include "plot/Canvas.h"
#include "plot/Charts.h"
#include "plot/ScaleSteps.h"
#include "runtime/Extended.h"

#include <string>
#include <vector>

namespace plot {

struct BoxPlotData {
    std::string name; // shown left of the row; may be empty
    double q1 = 0, median = 0, q3 = 0, mean = 0;
    double low = 0, high = 0;     // whisker ends
    std::vector<double> outliers; // drawn as small circles
    Color fill = clSkyBlue;       // the box's colour (a compared set's own)
};

// The X scale: `low` to `high` with labels every `step` (1, 2 or 5 times a power of ten).
struct BoxScale {
    rt::extended low = 0;
    rt::extended high = 1;
    rt::extended step = 1;
};
// Whether the scale can place values: finite, rising, and a positive step that divides it into a few parts.
// A scale that cannot is drawn as an empty frame.
bool drawable(const BoxScale &scale);
// A scale that holds every value from `minimum` to `maximum` with about five steps.
BoxScale boxScaleFor(double minimum, double maximum);

// The pixels between a chart's frame and its plot, left and right: room for names, labels or a legend.
struct PlotRooms {
    int left = 0;
    int right = 0;
};
// What the box plots need of it at the 9-point labels: the names (cut to nameWidthFor) at the left, and
// half the widest scale label at either end, clear of the frame.
PlotRooms boxPlotRooms(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale,
                       int width);
// The larger of each side.
PlotRooms widest(PlotRooms a, PlotRooms b);

// Where the scale's low and high lie across `rect`: the rooms the box plots need, or those of `atLeast` where
// they are larger (a chart drawn above or below on the same scale keeps its own labels there).
struct BoxPlotArea {
    int left = 0;
    int right = 0;
};
BoxPlotArea boxPlotArea(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale,
                        ChartRect rect, PlotRooms atLeast = {});
// The column of the value `v` in the area.
int boxPlotX(const BoxScale &scale, BoxPlotArea area, rt::extended v);

// Frame, dotted grid lines and labels at the scale's steps, then for each row: whiskers with end caps, the
// box from Q1 to Q3 (its fill colour, black outline), the median line, the mean as a red "+", outliers as
// circles.
void drawBoxPlots(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale, ChartRect rect,
                  PlotRooms atLeast = {});

// `text` as it is, or cut at a character with "…" after it so that it fits `maxWidth` pixels.
std::string elidedText(Canvas &canvas, const std::string &text, int maxWidth);
// The box plots' names are cut to this width of a chart `width` pixels wide: a sixth, so that a long file
// name leaves the plot most of the chart.
int nameWidthFor(int width);

// Labels centred on `centres` (ascending) that do not all fit: every k-th label is shown, from the first,
// with the smallest k that leaves half a "0" between neighbours; 1 when all fit.
std::size_t labelStride(Canvas &canvas, const std::vector<int> &centres,
                        const std::vector<std::string> &labels);

} // namespace plot
