#pragma once
// Shared inputs of the chart tests: the paint box's 289 x 225 area and a small four-class example.
#include "plot/Charts.h"
#include "runtime/Error.h"

#include <string>

namespace chartcases {

using Renderer = void (*)(plot::Canvas &, plot::ChartParams, plot::ChartRect, const plot::Frequencies &);

inline const plot::ChartRect kPaintBox{0, 0, 289, 225};

// Four classes from 0 in steps of 10 with frequencies 3, 7, 12, 5 and a Y step of 5 (scale top 17).
inline plot::ChartParams fourClasses() {
    plot::ChartParams p;
    p.classStart = 0;
    p.classWidth = 10;
    p.dataMin = 2;
    p.axisMax = 38;
    p.dataCount = 27;
    p.classCount = 4;
    p.yStep = 5;
    p.meanValue = 23.4;
    p.medianValue = 25;
    return p;
}
inline plot::Frequencies fourCounts() {
    return {0, 3, 7, 12, 5};
}

// Runs a renderer; the error's message, or an empty string when it drew to the end.
inline std::string drawChart(Renderer render, plot::Canvas &canvas, const plot::ChartParams &para,
                             const plot::ChartRect &rect, const plot::Frequencies &counts) {
    try {
        render(canvas, para, rect, counts);
    } catch (const rt::Error &e) {
        return e.what();
    }
    return {};
}

} // namespace chartcases
