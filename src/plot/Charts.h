#pragma once
// Chart parameters and the two chart renderers, drawing onto any canvas.
#include "plot/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plot {

struct ChartParams {
    double classStart = 0;
    double classWidth = 0;
    double dataMin = 0;
    double axisMax = 0;
    std::int32_t dataCount = 0;
    std::int32_t classCount = 0;
    std::int32_t yStep = 0;
    std::string yUnit;
    std::string xUnit;
    std::string startText;
    std::string widthText;
    double meanValue = 0;
    double medianValue = 0;
    bool showStats = false;
};

// Class frequencies; element i (1..classCount) is the frequency of class i, element 0 unused.
using Frequencies = std::vector<std::int32_t>;

struct ChartRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

void drawHistogram(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);
void drawPolygon(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);
// The relative frequency polygon: the frequency polygon's points at the heights f / T on a scale of shares
// (grid lines every 0.1), T the total frequency.
void drawRelativePolygon(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);
// The cumulative relative frequency line: (B(0), 0) and (B(i), (f_1 + ... + f_i) / T) on a scale of shares
// from 0 to 1 with grid lines every 0.2.
void drawCumulative(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);

} // namespace plot
