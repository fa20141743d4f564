#include "plot/ScatterPlot.h"

#include "plot/BoxPlots.h"
#include "plot/DotPlot.h"
#include "runtime/NumText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace plot {

namespace {

using ext = rt::extended;

// Sizes in pixels of a screen, grown with the text on a device of a higher resolution: the ticks, the space
// that keeps labels clear of the frame, a point's radius, and the margin between an axis and the outermost
// point, so no point sits on an axis.
struct Sizes {
    int text, tick, clear, radius, margin;
};
Sizes sizesFor(Canvas &canvas) {
    const int h = canvas.TextHeight("0");
    const int radius = std::max(2, h / 5);
    return {h, std::max(4, h / 3), std::max(6, h / 2), radius, radius + 4};
}

void resetTools(Canvas &canvas) {
    canvas.pen.style = PenStyle::psSolid;
    canvas.pen.color = clBlack;
    canvas.SetBrushColor(clWhite);
    canvas.font.size = 9;
    canvas.font.color = clBlack;
}

// The scale's steps and their labels, from the step's own decimal digits (0.1 steps read 0.3).
std::vector<std::pair<ext, std::string>> stepsOf(const BoxScale &scale) {
    std::vector<std::pair<ext, std::string>> out;
    const auto steps = static_cast<std::int64_t>(std::llround((scale.high - scale.low) / scale.step));
    for (std::int64_t i = 0; i <= steps; ++i) {
        const ext v = scale.low + static_cast<ext>(i) * scale.step;
        out.emplace_back(v, rt::FloatToStr(std::round(v / scale.step) * scale.step));
    }
    return out;
}

BoxScale scaleOf(const std::vector<double> &values, std::size_t n) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.begin() + static_cast<long>(n));
    return boxScaleFor(*lowest, *highest);
}

} // namespace

void drawScatterPlot(Canvas &canvas, const ScatterData &data, ChartRect rect) {
    DrawingScope drawing(canvas);
    resetTools(canvas);
    canvas.Rectangle(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
    const Sizes sizes = sizesFor(canvas);
    const int h = sizes.text;
    const int right = rect.left + rect.width;
    const int bottom = rect.top + rect.height;
    // The Y name at the top left, where the other charts put their Y unit.
    canvas.TextOut(rect.left + 6, rect.top + 4, elidedText(canvas, data.yName, rect.width - 12));

    const std::size_t n = std::min(data.x.size(), data.y.size());
    if (n == 0)
        return;
    const BoxScale xScale = scaleOf(data.x, n), yScale = scaleOf(data.y, n);
    if (!drawable(xScale) || !drawable(yScale))
        return;
    const auto xSteps = stepsOf(xScale), ySteps = stepsOf(yScale);

    int yLabelWidth = 0;
    for (const auto &step : ySteps)
        yLabelWidth = std::max(yLabelWidth, canvas.TextWidth(step.second));
    int xLabelHalf = 0;
    for (const auto &step : xSteps)
        xLabelHalf = std::max(xLabelHalf, (canvas.TextWidth(step.second) + 1) / 2);

    // Across: the Y labels and ticks, the Y axis, the margin, the values, the margin, half a label.
    const int yAxisX = rect.left + std::max(sizes.clear + yLabelWidth + 2 + sizes.tick,
                                            sizes.clear + xLabelHalf - sizes.margin);
    const BoxPlotArea across{yAxisX + sizes.margin,
                             right - std::max(sizes.clear + xLabelHalf, sizes.clear + sizes.margin)};
    // Down: the Y name, the margin, the values, the margin, the X axis, its labels and the X name.
    const int axisTop = rect.top + 4 + h + h / 2;
    const int xAxisY = bottom - (sizes.tick + 1 + h + 2 + h + sizes.clear);
    const BoxPlotArea down{xAxisY - sizes.margin, axisTop + sizes.margin};
    const auto xOf = [&](ext v) { return boxPlotX(xScale, across, v); };
    const auto yOf = [&](ext v) { return boxPlotX(yScale, down, v); };

    // The X axis's ticks and the labels that leave room, then the Y axis's, thinned to a line of text apart.
    std::vector<int> centres;
    std::vector<std::string> labels;
    for (const auto &[v, label] : xSteps) {
        centres.push_back(xOf(v));
        labels.push_back(label);
    }
    const std::size_t xStride = labelStride(canvas, centres, labels);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        canvas.MoveTo(centres[i], xAxisY);
        canvas.LineTo(centres[i], xAxisY + sizes.tick + 1);
        if (i % xStride == 0)
            canvas.TextOut(centres[i] - canvas.TextWidth(labels[i]) / 2, xAxisY + sizes.tick + 1, labels[i]);
    }
    const int yGap = ySteps.size() > 1 ? yOf(ySteps[0].first) - yOf(ySteps[1].first) : h + 1;
    const std::size_t yStride = yGap > h ? 1 : static_cast<std::size_t>((h + 1) / std::max(1, yGap) + 1);
    for (std::size_t i = 0; i < ySteps.size(); ++i) {
        const int y = yOf(ySteps[i].first);
        canvas.MoveTo(yAxisX - sizes.tick, y);
        canvas.LineTo(yAxisX, y);
        if (i % yStride == 0) {
            const std::string &label = ySteps[i].second;
            canvas.TextOut(yAxisX - sizes.tick - 2 - canvas.TextWidth(label), y - h / 2, label);
        }
    }
    canvas.MoveTo(yAxisX, axisTop);
    canvas.LineTo(yAxisX, xAxisY);
    canvas.MoveTo(yAxisX, xAxisY);
    canvas.LineTo(across.right + sizes.margin + 1, xAxisY);

    // The X name centred under the plot, within the frame.
    const std::string xName = elidedText(canvas, data.xName, rect.width - 2 * sizes.clear);
    const int xNameWidth = canvas.TextWidth(xName);
    const int xNameLeft =
        std::max(rect.left + sizes.clear,
                 std::min((across.left + across.right - xNameWidth) / 2, right - sizes.clear - xNameWidth));
    canvas.TextOut(xNameLeft, xAxisY + sizes.tick + 1 + h + 2, xName);

    // The points, one per pixel whatever the number of pairs there, then the counts over them.
    std::map<std::pair<int, int>, std::int64_t> points;
    for (std::size_t i = 0; i < n; ++i)
        ++points[{xOf(data.x[i]), yOf(data.y[i])}];
    canvas.pen.color = kDotColor;
    canvas.SetBrushColor(kDotColor);
    for (const auto &[at, count] : points) {
        const int r = count > 1 ? sizes.radius + 1 : sizes.radius;
        canvas.Ellipse(at.first - r, at.second - r, at.first + r + 1, at.second + r + 1);
    }
    // A clear brush: a count covers no neighbouring point.
    canvas.brush.style = BrushStyle::bsClear;
    canvas.font.color = clBlack;
    for (const auto &[at, count] : points)
        if (count > 1)
            canvas.TextOut(at.first + sizes.radius + 3, at.second - h / 2, std::to_string(count));
    resetTools(canvas);
}

} // namespace plot
