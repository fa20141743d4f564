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
// a label, the highest half box, the outlier circles' radius, and the space that keeps a label clear of the
// frame.
struct Sizes {
    int axisRoom, rightRoom, topRoom, tick, boxHalfMost, circle, clear;
};
Sizes sizesFor(Canvas &canvas) {
    const int h = canvas.TextHeight("0");
    const int tick = std::max(4, h / 3);
    const int clear = std::max(6, h / 2);
    return {std::max(24, tick + 1 + h + clear),
            std::max(16, h * 5 / 4),
            std::max(8, h * 2 / 3),
            tick,
            std::max(18, h * 4 / 3),
            std::max(3, h / 4),
            clear};
}

// NaN (a scale that cannot place anything) has no integer: it lands on 0, never converted.
int toInt(ext v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp<ext>(std::floor(v), -1e9L, 1e9L));
}

// The most steps a scale may have: a few more than the about five it is made with.
constexpr std::int64_t kMostSteps = 100;

// No steps on a scale that cannot be drawn.
std::int64_t stepCount(const BoxScale &scale) {
    if (!drawable(scale))
        return -1;
    return std::llround((scale.high - scale.low) / scale.step);
}

// A step's label from the step's own decimal digits, so that 0.1 steps read 0.3 and not 0.30000000000000004.
std::string stepLabel(const BoxScale &scale, std::int64_t i) {
    const ext v = scale.low + static_cast<ext>(i) * scale.step;
    return rt::FloatToStr(std::round(v / scale.step) * scale.step);
}

} // namespace

bool drawable(const BoxScale &scale) {
    if (!std::isfinite(scale.low) || !std::isfinite(scale.high) || !std::isfinite(scale.step) ||
        !(scale.high > scale.low) || !(scale.step > 0))
        return false;
    const ext steps = (scale.high - scale.low) / scale.step;
    return std::isfinite(steps) && steps <= kMostSteps;
}

BoxScale boxScaleFor(double minimum, double maximum) {
    ext lo = minimum, hi = maximum;
    // The labels show 15 significant digits: a span narrower than this would give steps that read alike
    // (±1 leaves 1e20 as it is, and 1e19 ± 1 reads 1E19 three times).
    const ext least = std::max(std::fabs(lo), std::fabs(hi)) * 1e-12L;
    if (!(hi > lo)) {
        const ext pad = std::max<ext>(1, least);
        lo -= pad;
        hi += pad;
    } else if (hi - lo < least) {
        const ext middle = lo / 2 + hi / 2;
        lo = middle - least / 2;
        hi = middle + least / 2;
    }
    const ext step = niceStep(hi - lo);
    return {std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
}

int nameWidthFor(int width) {
    return std::max(48, width / 6);
}

std::string elidedText(Canvas &canvas, const std::string &text, int maxWidth) {
    if (canvas.TextWidth(text) <= maxWidth)
        return text;
    static const std::string ellipsis = "\u2026";
    std::string kept = text;
    while (!kept.empty()) {
        // Back to the start of the last UTF-8 character, and off with it.
        std::size_t cut = kept.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
            --cut;
        kept.erase(cut);
        if (canvas.TextWidth(kept + ellipsis) <= maxWidth)
            break;
    }
    return kept + ellipsis;
}

std::size_t labelStride(Canvas &canvas, const std::vector<int> &centres,
                        const std::vector<std::string> &labels) {
    const int space = canvas.TextWidth("0") / 2;
    std::vector<int> widths;
    for (const std::string &label : labels)
        widths.push_back(canvas.TextWidth(label));
    const std::size_t n = std::min(centres.size(), labels.size());
    for (std::size_t k = 1; k < n; ++k) {
        bool clear = true;
        for (std::size_t i = 0; clear && i + k < n; i += k)
            clear = centres[i + k] - widths[i + k] / 2 >= centres[i] - widths[i] / 2 + widths[i] + space;
        if (clear)
            return k;
    }
    return std::max<std::size_t>(1, n);
}

PlotRooms widest(PlotRooms a, PlotRooms b) {
    return {std::max(a.left, b.left), std::max(a.right, b.right)};
}

PlotRooms boxPlotRooms(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale,
                       int width) {
    canvas.font.size = 9;
    const int nameMost = nameWidthFor(width);
    int nameWidth = 0;
    for (const BoxPlotData &s : sets)
        nameWidth = std::max(nameWidth, canvas.TextWidth(elidedText(canvas, s.name, nameMost)));
    // A label centred on either end of the scale keeps clear of the frame.
    int labelHalf = 0;
    for (std::int64_t i = 0, steps = stepCount(scale); i <= steps; ++i)
        labelHalf = std::max(labelHalf, (canvas.TextWidth(stepLabel(scale, i)) + 1) / 2);
    const Sizes sizes = sizesFor(canvas);
    return {std::max(labelHalf + sizes.clear, 12 + nameWidth + (nameWidth > 0 ? 8 : 0)),
            std::max(sizes.rightRoom, labelHalf + sizes.clear)};
}

BoxPlotArea boxPlotArea(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale,
                        ChartRect rect, PlotRooms atLeast) {
    const PlotRooms rooms = widest(boxPlotRooms(canvas, sets, scale, rect.width), atLeast);
    return {rect.left + rooms.left, rect.left + rect.width - rooms.right};
}

int boxPlotX(const BoxScale &scale, BoxPlotArea area, ext v) {
    const ext span = scale.high - scale.low;
    return area.left + toInt((v - scale.low) / span * (area.right - area.left) + 0.5L);
}

void drawBoxPlots(Canvas &canvas, const std::vector<BoxPlotData> &sets, const BoxScale &scale, ChartRect rect,
                  PlotRooms atLeast) {
    DrawingScope drawing(canvas);
    canvas.SetBrushColor(clWhite);
    canvas.pen.style = PenStyle::psSolid;
    canvas.pen.color = clBlack;
    canvas.font.size = 9;
    canvas.font.color = clBlack;
    canvas.Rectangle(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
    // A scale that places nothing leaves the frame empty rather than drawing everything in one column.
    if (!drawable(scale))
        return;

    const BoxPlotArea area = boxPlotArea(canvas, sets, scale, rect, atLeast);
    const int plotLeft = area.left;
    const int plotRight = area.right;
    const Sizes sizes = sizesFor(canvas);
    const int axisY = rect.top + rect.height - sizes.axisRoom;
    const auto xOf = [&](ext v) { return boxPlotX(scale, area, v); };

    // Scale: axis line, dotted grid lines and ticks at every step, labels at every step that leaves room.
    const std::int64_t steps = stepCount(scale);
    const int textHeight = canvas.TextHeight("0");
    std::vector<int> centres;
    std::vector<std::string> labels;
    for (std::int64_t i = 0; i <= steps; ++i) {
        centres.push_back(xOf(scale.low + static_cast<ext>(i) * scale.step));
        labels.push_back(stepLabel(scale, i));
    }
    const std::size_t stride = labelStride(canvas, centres, labels);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const int x = centres[i];
        canvas.pen.style = PenStyle::psDot;
        canvas.pen.color = clMedGray;
        canvas.MoveTo(x, rect.top + sizes.topRoom);
        canvas.LineTo(x, axisY);
        canvas.pen.style = PenStyle::psSolid;
        canvas.pen.color = clBlack;
        canvas.MoveTo(x, axisY);
        canvas.LineTo(x, axisY + sizes.tick);
        if (i % stride != 0)
            continue;
        canvas.SetBrushColor(clWhite);
        canvas.TextOut(x - canvas.TextWidth(labels[i]) / 2, axisY + sizes.tick + 1, labels[i]);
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
        canvas.TextOut(rect.left + 8, cy - textHeight / 2,
                       elidedText(canvas, s.name, nameWidthFor(rect.width)));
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
        canvas.SetBrushColor(s.fill);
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
        // Outliers: one circle per column, however many values share it, so that the drawing (and an SVG
        // file's size) follows the picture's width and not the number of values.
        canvas.SetBrushColor(clWhite);
        std::vector<int> columns;
        columns.reserve(s.outliers.size());
        for (double v : s.outliers)
            columns.push_back(xOf(v));
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        for (int x : columns)
            canvas.Ellipse(x - sizes.circle, cy - sizes.circle, x + sizes.circle + 1, cy + sizes.circle + 1);
    }
    canvas.pen.color = clBlack;
}

} // namespace plot
