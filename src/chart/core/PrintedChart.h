#pragma once
// Where the chart print puts the chart on a page: right of the table, in the chart area's proportions.
#include "kihongraph/kihongraph.h"

namespace chart {

// Left, width and height of the printed chart for a page `pageWidth` device pixels wide and a table whose
// right-hand line lies at `tableRight`; `top` is the chart's top.
kg::GraphRect PrintedChartRect(int pageWidth, int tableRight, int areaWidth, int areaHeight, int top);

} // namespace chart
