#pragma once
// The dot plot of one data set: each value a dot stacked over its place on a number line, with marks for
// the mean, the median and the modes under the line.
#include "plot/Canvas.h"
#include "plot/ChartParams.h"

#include <string>
#include <vector>

namespace plot {

struct DotPlotData {
    std::vector<double> values; // in file order
    double mean = 0;
    double median = 0;
    std::vector<double> modes; // none, one or several
    std::string unit;          // the axis's unit; empty: none shown
};

// The dots' colour: a dark blue that stays apart from the marks' red, blue and green.
inline constexpr Color kDotColor = 0x80331A;

// Frame, number line with labels at the steps of 1, 2 or 5 times a power of ten, the dots, and under the
// labels a triangle with its name for the mean (red), the median (blue) and each mode (green).
//
// Values whose shown texts are equal stack in one column, and so do values of different texts that land on
// the same pixel column. The dots are about 8 pixels wide on a screen; where the tallest column would
// overflow the plot, every dot shrinks alike, down to one pixel. Where even that does not fit, each column is
// a bar whose height is proportional to its count, the tallest the plot's height: no value is ever left out.
void drawDotPlot(Canvas &canvas, const DotPlotData &data, ChartRect rect);

} // namespace plot
