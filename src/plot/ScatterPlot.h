#pragma once
// The scatter plot of paired data: each pair a point on two value scales, with the two quantities' names.
#include "plot/Canvas.h"
#include "plot/ChartParams.h"

#include <string>
#include <vector>

namespace plot {

struct ScatterData {
    std::vector<double> x, y; // pair i is (x[i], y[i]); pairs beyond the shorter list are not drawn
    std::string xName;        // under the X axis, e.g. "身長（cm）"
    std::string yName;        // above the Y axis, e.g. "手の大きさ（cm）"
};

// Frame, both axes with labels at steps of 1, 2 or 5 times a power of ten (each scale from its own smallest
// and largest value, the outermost points a little inside the axes), the names, and the points as small
// dark blue circles. Pairs that land on the same pixel are one point, a size larger, with their count
// written at its right ("3"): a stack of equal pairs is never mistaken for a single pupil.
void drawScatterPlot(Canvas &canvas, const ScatterData &data, ChartRect rect);

} // namespace plot
