/*
 * Places the chart in the space right of the table: a tenth of that space is left free, six tenths
 * become the width, and the height follows the proportions of the chart area.
 */
#include "chart/core/PrintedChart.h"

#include "runtime/Extended.h"

namespace chart {

plot::ChartRect PrintedChartRect(int pageWidth, int tableRight, int areaWidth, int areaHeight, int top) {
    const int R = tableRight;
    plot::ChartRect r;
    // For a page 5007 wide and a table ending at 2000, the space is 3007: left is 300 + 2000 =
    // 2300 and width 1804. An area of 600 by 400 then gives a height of 400 × 1804 / 600, cut to
    // 1202.
    r.left = static_cast<std::int32_t>(rt::Trunc(static_cast<rt::extended>(pageWidth - R) * 0.1L)) + R;
    r.width = static_cast<std::int32_t>(rt::Trunc(static_cast<rt::extended>(pageWidth - R) * 0.6L));
    // An integer product, then the quotient in floating point.
    r.height = static_cast<std::int32_t>(rt::Trunc(
        rt::Divide(static_cast<rt::extended>(static_cast<std::int64_t>(areaHeight) * r.width), areaWidth)));
    r.top = top;
    return r;
}

} // namespace chart
