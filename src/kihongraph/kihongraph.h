#pragma once
// Chart parameters and the two chart renderers, drawing onto any canvas.
#include "kihongraph/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kg {

struct histpara {
    double ClassStart = 0;
    double ClassWidth = 0;
    double DataMin = 0;
    double AxisMax = 0;
    std::int32_t DataCount = 0;
    std::int32_t ClassCount = 0;
    std::int32_t YStep = 0;
    std::string YUnit;
    std::string XUnit;
    std::string StartText;
    std::string WidthText;
    double MeanValue = 0;
    double MedianValue = 0;
    bool ShowStats = false;
};

// Class frequencies; element i (1..ClassCount) is the frequency of class i, element 0 unused.
using countdata = std::vector<std::int32_t>;

struct GraphRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

void DrawHistogram(TCanvas &canvas, histpara para, GraphRect rect, const countdata &counts);
void DrawPolygon(TCanvas &canvas, histpara para, GraphRect rect, const countdata &counts);

} // namespace kg
