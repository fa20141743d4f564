#pragma once
// Where the chart print puts the chart on a page: right of the table, in the chart area's proportions.
#include "plot/Charts.h"

namespace chart {

// Left, width and height of the printed chart for a page `pageWidth` device pixels wide and a table whose
// right-hand line lies at `tableRight`; `top` is the chart's top.
plot::ChartRect PrintedChartRect(int pageWidth, int tableRight, int areaWidth, int areaHeight, int top);

} // namespace chart
