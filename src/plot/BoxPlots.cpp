#include "plot/BoxPlots.h"

#include "runtime/NumText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plot {

namespace {

using ext = rt::extended;

// Rooms and marks in pixels of a screen, grown with the text on a device of a higher resolution (a printer
// page, a PDF), so the plot keeps its proportions there: below the axis the labels, right of the plot half
// a label, the highest half box, the outlier circles' radius.
struct Sizes {
    int axisRoom, rightRoom, topRoom, tick, boxHalfMost, circle;
};
Sizes sizesFor(Canvas &canvas) {
    const int h = canvas.TextHeight("0");
    const int tick = std::max(4, h / 3);
    return {std::max(24, tick + 1 + h + 2), std::max(16, h * 5 / 4), std::max(8, h * 2 / 3),
            tick,                           std::max(18, h * 4 / 3), std::max(3, h / 4)};
}

int toInt(ext v) { return static_cast<int>(std::clamp<ext>(std::floor(v), -1e9L, 1e9L)); }

} // namespace

BoxScale boxScaleFor(double minimum, double maximum) {
    ext lo = minimum, hi = maximum;
    if (!(hi > lo)) {
        lo -= 1;
        hi += 1;
    }
    const ext step = niceStep(hi - lo);
    return {std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
}

ext niceStep(ext span, ext smallest) {
    const ext raw = span / 5;
    const ext magnitude = std::pow(10.0L, std::floor(std::log10(raw)));
    ext step = magnitude * 10;
    for (ext m : {1.0L, 2.0L, 5.0L})
        if (magnitude * m >= raw) {
            step = magnitude * m;
            break;
        }
    return std::max(step, smallest);
}

BoxPlotArea boxPlotArea(Canvas &canvas, const std::vector<BoxPlotData> &sets, ChartRect rect, int leftRoom) {
    int nameWidth = 0;
    for (const BoxPlotData &s : sets)
        nameWidth = std::max(nameWidth, canvas.TextWidth(s.name));
    const int left = rect.left + std::max(leftRoom, 12 + nameWidth + (nameWidth > 0 ? 8 : 0));
    return {left, rect.left + rect.width - sizesFor(canvas).rightRoom};
}

int boxPlotX(const BoxScale &scale, BoxPlotArea area, ext v) {
    const ext span = scale.high - scale.low;
    return area.left + toInt((v - scale.low) / span * (area.right - area.left) + 0.5L);
}

void drawBoxPlots(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale, ChartRect rect,
                  int leftRoom) {
    DrawingScope drawing(canvas);
    canvas.SetBrushColor(clWhite);
    canvas.pen.style = PenStyle::psSolid;
    canvas.pen.color = clBlack;
    canvas.font.size = 9;
    canvas.font.color = clBlack;
    canvas.Rectangle(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);

    const BoxPlotArea area = boxPlotArea(canvas, sets, rect, leftRoom);
    const int plotLeft = area.left;
    const int plotRight = area.right;
    const Sizes sizes = sizesFor(canvas);
    const int axisY = rect.top + rect.height - sizes.axisRoom;
    const ext span = scale.high - scale.low;
    const auto xOf = [&](ext v) { return boxPlotX(scale, area, v); };

    // Scale: axis line, dotted grid lines and labels at every step.
    const std::int64_t steps = std::llround(span / scale.step);
    const int textHeight = canvas.TextHeight("0");
    for (std::int64_t i = 0; i <= steps; ++i) {
        const ext v = scale.low + static_cast<ext>(i) * scale.step;
        const int x = xOf(v);
        canvas.pen.style = PenStyle::psDot;
        canvas.pen.color = clMedGray;
        canvas.MoveTo(x, rect.top + sizes.topRoom);
        canvas.LineTo(x, axisY);
        canvas.pen.style = PenStyle::psSolid;
        canvas.pen.color = clBlack;
        canvas.MoveTo(x, axisY);
        canvas.LineTo(x, axisY + sizes.tick);
        // Labels from the step's own decimal digits, so that 0.1 steps read 0.3 and not 0.30000000000000004.
        const std::string label = rt::FloatToStr(std::round(v / scale.step) * scale.step);
        canvas.SetBrushColor(clWhite);
        canvas.TextOut(x - canvas.TextWidth(label) / 2, axisY + sizes.tick + 1, label);
    }
    canvas.MoveTo(plotLeft, axisY);
    canvas.LineTo(plotRight + 1, axisY);

    if (sets.empty())
        return;
    const int rowHeight = (axisY - rect.top - sizes.topRoom) / static_cast<int>(sets.size());
    const int boxHalf = std::max(3, std::min(rowHeight / 4, sizes.boxHalfMost));
    for (std::size_t r = 0; r < sets.size(); ++r) {
        const BoxPlotData &s = sets[r];
        const int cy = rect.top + sizes.topRoom + static_cast<int>(r) * rowHeight + rowHeight / 2;
        canvas.pen.color = clBlack;
        canvas.SetBrushColor(clWhite);
        canvas.TextOut(rect.left + 8, cy - textHeight / 2, s.name);
        const int xl = xOf(s.low), x1 = xOf(s.q1), xm = xOf(s.median), x3 = xOf(s.q3), xh = xOf(s.high);
        // Whiskers and their end caps.
        canvas.MoveTo(xl, cy);
        canvas.LineTo(x1, cy);
        canvas.MoveTo(x3, cy);
        canvas.LineTo(xh, cy);
        canvas.MoveTo(xl, cy - boxHalf / 2);
        canvas.LineTo(xl, cy + boxHalf / 2 + 1);
        canvas.MoveTo(xh, cy - boxHalf / 2);
        canvas.LineTo(xh, cy + boxHalf / 2 + 1);
        // The box and the median.
        canvas.SetBrushColor(clSkyBlue);
        canvas.Rectangle(x1, cy - boxHalf, x3 + 1, cy + boxHalf + 1);
        canvas.MoveTo(xm, cy - boxHalf);
        canvas.LineTo(xm, cy + boxHalf + 1);
        // The mean as a red "+".
        const int xa = xOf(s.mean);
        const int arm = std::max(2, boxHalf / 2);
        canvas.pen.color = clRed;
        canvas.MoveTo(xa - arm, cy);
        canvas.LineTo(xa + arm + 1, cy);
        canvas.MoveTo(xa, cy - arm);
        canvas.LineTo(xa, cy + arm + 1);
        canvas.pen.color = clBlack;
        // Outliers.
        canvas.SetBrushColor(clWhite);
        for (double v : s.outliers) {
            const int x = xOf(v);
            canvas.Ellipse(x - sizes.circle, cy - sizes.circle, x + sizes.circle + 1, cy + sizes.circle + 1);
        }
    }
    canvas.pen.color = clBlack;
}

} // namespace plot
