#include "chart/core/PrintedChart.h"

#include "runtime/Extended.h"

namespace chart {

kg::GraphRect PrintedChartRect(int pageWidth, int tableRight, int areaWidth, int areaHeight, int top) {
    const int R = tableRight;
    kg::GraphRect r;
    r.Left = static_cast<std::int32_t>(rt::Trunc(static_cast<rt::extended>(pageWidth - R) * 0.1L)) + R;
    r.Width = static_cast<std::int32_t>(rt::Trunc(static_cast<rt::extended>(pageWidth - R) * 0.6L));
    // An integer product, then the quotient in floating point.
    r.Height = static_cast<std::int32_t>(rt::Trunc(
        rt::Divide(static_cast<rt::extended>(static_cast<std::int64_t>(areaHeight) * r.Width), areaWidth)));
    r.Top = top;
    return r;
}

} // namespace chart
