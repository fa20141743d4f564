#pragma once
// What a chart is drawn from: its parameters, the class frequencies and the rectangle it fills. The chart
// renderers and the frame they share both read these.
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

} // namespace plot
