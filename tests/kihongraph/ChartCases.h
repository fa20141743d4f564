#pragma once
// Shared inputs of the chart tests: the paint box's 289 x 225 area and a small four-class example.
#include "kihongraph/kihongraph.h"
#include "runtime/Error.h"

#include <string>

namespace chartcases {

using Renderer = void (*)(kg::TCanvas &, kg::histpara, kg::GraphRect, const kg::countdata &);

inline const kg::GraphRect kPaintBox{0, 0, 289, 225};

// Four classes from 0 in steps of 10 with frequencies 3, 7, 12, 5 and a Y step of 5 (scale top 17).
inline kg::histpara fourClasses() {
    kg::histpara p;
    p.ClassStart = 0;
    p.ClassWidth = 10;
    p.DataMin = 2;
    p.AxisMax = 38;
    p.DataCount = 27;
    p.ClassCount = 4;
    p.YStep = 5;
    p.MeanValue = 23.4;
    p.MedianValue = 25;
    return p;
}
inline kg::countdata fourCounts() {
    return {0, 3, 7, 12, 5};
}

// Runs a renderer; the error's message, or an empty string when it drew to the end.
inline std::string drawChart(Renderer render, kg::TCanvas &canvas, const kg::histpara &para,
                             const kg::GraphRect &rect, const kg::countdata &counts) {
    try {
        render(canvas, para, rect, counts);
    } catch (const rt::Error &e) {
        return e.what();
    }
    return {};
}

} // namespace chartcases
