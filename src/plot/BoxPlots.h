#pragma once
// Horizontal box plots of one or more data sets on one shared X scale, one row each with its name.
#include "plot/Canvas.h"
#include "plot/Charts.h"
#include "runtime/Extended.h"

#include <string>
#include <vector>

namespace plot {

struct BoxPlotData {
    std::string name; // shown left of the row; may be empty
    double q1 = 0, median = 0, q3 = 0, mean = 0;
    double low = 0, high = 0;     // whisker ends
    std::vector<double> outliers; // drawn as small circles
};

// The X scale: `low` to `high` with labels every `step` (1, 2 or 5 times a power of ten).
struct BoxScale {
    rt::extended low = 0;
    rt::extended high = 1;
    rt::extended step = 1;
};
// A scale that holds every value from `minimum` to `maximum` with about five steps.
BoxScale boxScaleFor(double minimum, double maximum);
// A step of 1, 2 or 5 times a power of ten that divides 0 .. span (span > 0) into at most about five parts;
// at least `smallest`.
rt::extended niceStep(rt::extended span, rt::extended smallest = 0);

// Where the scale's low and high lie across `rect`: right of the longest name, and at least `leftRoom`
// pixels from the rectangle's left edge (a chart drawn below on the same scale keeps its own labels there).
struct BoxPlotArea {
    int left = 0;
    int right = 0;
};
BoxPlotArea boxPlotArea(Canvas &canvas, const std::vector<BoxPlotData> &sets, ChartRect rect, int leftRoom = 0);
// The column of the value `v` in the area.
int boxPlotX(const BoxScale &scale, BoxPlotArea area, rt::extended v);

// Frame, dotted grid lines and labels at the scale's steps, then for each row: whiskers with end caps, the
// box from Q1 to Q3 (sky blue, black outline), the median line, the mean as a red "+", outliers as circles.
void drawBoxPlots(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale, ChartRect rect,
                  int leftRoom = 0);

} // namespace plot
