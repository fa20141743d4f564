#include "plot/AnalysisCharts.h"

#include "plot/ChartTexts.h"
#include "runtime/NumText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace plot {

namespace {

using ext = rt::extended;

// Below an axis the labels, and the length of its ticks: screen pixels, grown with the text on a device of
// a higher resolution as the box plots' are.
int tickFor(Canvas &canvas) {
    return std::max(4, canvas.TextHeight("0") / 3);
}
int axisRoomFor(Canvas &canvas) {
    const int h = canvas.TextHeight("0");
    return std::max(24, tickFor(canvas) + 1 + h + std::max(6, h / 2));
}

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}

// NaN (a scale that cannot place anything) has no integer: it lands on 0, never converted.
int toInt(ext v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp<ext>(std::floor(v), -1e9L, 1e9L));
}

void resetTools(Canvas &canvas) {
    canvas.pen.style = PenStyle::psSolid;
    canvas.pen.color = clBlack;
    canvas.SetBrushColor(clWhite);
    canvas.font.size = 9;
    canvas.font.color = clBlack;
}

// A value's label from the step's own decimal digits (0.1 steps read 0.3, not 0.30000000000000004).
std::string stepLabel(ext v, ext step) {
    return rt::FloatToStr(std::round(v / step) * step);
}

// Labels under an axis at the boundaries' columns: ticks at every boundary, labels at every k-th, with k as
// small as keeps them from touching, so the labelled boundaries stay evenly spaced.
void drawBoundaryLabels(Canvas &canvas, const std::vector<ext> &boundaries, int axisY,
                        const std::function<int(ext)> &xOf) {
    const int tick = tickFor(canvas);
    std::vector<int> centres;
    std::vector<std::string> labels;
    for (ext b : boundaries) {
        centres.push_back(xOf(b));
        labels.push_back(rt::FloatToStr(b));
    }
    const std::size_t stride = labelStride(canvas, centres, labels);
    canvas.SetBrushColor(clWhite);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const int x = centres[i];
        canvas.MoveTo(x, axisY);
        canvas.LineTo(x, axisY + tick);
        if (i % stride == 0)
            canvas.TextOut(x - canvas.TextWidth(labels[i]) / 2, axisY + tick + 1, labels[i]);
    }
}

// Half the widest boundary label and a space: what keeps a label at either end of an axis clear of the frame.
int boundaryLabelRoom(Canvas &canvas, const std::vector<ext> &boundaries) {
    int half = 0;
    for (ext b : boundaries)
        half = std::max(half, (canvas.TextWidth(rt::FloatToStr(b)) + 1) / 2);
    return half + std::max(6, canvas.TextHeight("0") / 2);
}

// A horizontal scale of values 0 .. steps x step at the left of a plot: dotted grid lines and labels.
void drawValueScale(Canvas &canvas, int left, int right, std::int64_t steps, ext step,
                    const std::function<int(ext)> &yOf) {
    const int textHeight = canvas.TextHeight("0");
    for (std::int64_t i = 0; i <= steps; ++i) {
        const ext v = static_cast<ext>(i) * step;
        const int y = yOf(v);
        if (i > 0) {
            canvas.pen.style = PenStyle::psDot;
            canvas.pen.color = clMedGray;
            canvas.MoveTo(left + 1, y);
            canvas.LineTo(right + 1, y);
            canvas.pen.style = PenStyle::psSolid;
            canvas.pen.color = clBlack;
        }
        const std::string label = stepLabel(v, step);
        canvas.SetBrushColor(clWhite);
        canvas.TextOut(left - textHeight / 2 - canvas.TextWidth(label), y - textHeight / 2, label);
    }
}

// A line two screen pixels wide, drawn as one-pixel strokes side by side (more on a device of a higher
// resolution): every canvas draws one-pixel pens, and a single pixel of a light colour is hard to see on a
// projector.
void thickLine(Canvas &canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.WideLineTo(x2, y2, std::max(2, canvas.TextHeight("0") / 6));
}

} // namespace

BoxScale stackedScale(double minimum, double maximum, const ClassCounts *classes) {
    ext lo = minimum, hi = maximum;
    if (classes && classes->boundaries.size() >= 2) {
        lo = std::min<ext>(lo, classes->boundaries.front());
        hi = std::max<ext>(hi, classes->boundaries.back());
    }
    return boxScaleFor(static_cast<double>(lo), static_cast<double>(hi));
}

void drawBoxPlotOverHistogram(Canvas &canvas, const BoxPlotData &set, const BoxScale &scale,
                              const ClassCounts *classes, ChartRect rect) {
    DrawingScope drawing(canvas);
    resetTools(canvas);
    const std::vector<BoxPlotData> sets{set};
    if (!classes || classes->boundaries.size() < 2 || classes->frequencies.empty() || !drawable(scale)) {
        drawBoxPlots(canvas, sets, scale, rect);
        return;
    }

    // The frequency scale, and the room its labels take left of the plot: the box plot leaves the same.
    std::int64_t most = 0;
    for (std::int64_t f : classes->frequencies)
        most = std::max(most, f);
    const ext step = most > 0 ? niceStep(static_cast<ext>(most), 1) : 1;
    const auto steps = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(most / step)));
    int labelWidth = 0;
    for (std::int64_t i = 0; i <= steps; ++i)
        labelWidth = std::max(labelWidth, canvas.TextWidth(stepLabel(static_cast<ext>(i) * step, step)));
    const int textHeight = canvas.TextHeight(text::Frequency);
    const int leftRoom = std::max(8 + labelWidth + textHeight / 2, canvas.TextWidth(text::Frequency) + 8);

    // The gap between the two charts is part of the picture, white as on paper.
    canvas.FillRect(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
    const int boxHeight = std::clamp(rect.height / 3, 64, std::max(130, textHeight * 10));
    const int gap = std::max(6, textHeight / 2);
    const int labelRoom = boundaryLabelRoom(canvas, classes->boundaries);
    const PlotRooms rooms{std::max(leftRoom, labelRoom), labelRoom};
    drawBoxPlots(canvas, sets, scale, {rect.left, rect.top, rect.width, boxHeight}, rooms);
    resetTools(canvas);

    const ChartRect h{rect.left, rect.top + boxHeight + gap, rect.width, rect.height - boxHeight - gap};
    canvas.Rectangle(h.left, h.top, h.left + h.width, h.top + h.height);
    const BoxPlotArea area = boxPlotArea(canvas, sets, scale, h, rooms);
    canvas.TextOut(h.left + 6, h.top + 4, text::Frequency);
    const int plotTop = h.top + 4 + textHeight + textHeight / 2;
    const int axisY = h.top + h.height - axisRoomFor(canvas);
    const ext top = static_cast<ext>(steps) * step;
    const auto xOf = [&](ext v) { return boxPlotX(scale, area, v); };
    const auto yOf = [&](ext v) { return axisY - toInt(v / top * (axisY - plotTop) + 0.5L); };

    drawValueScale(canvas, area.left, area.right, steps, step, yOf);
    // The bars, each class from its lower to its upper boundary.
    for (std::size_t i = 0; i < classes->frequencies.size() && i + 1 < classes->boundaries.size(); ++i) {
        const std::int64_t f = classes->frequencies[i];
        if (f <= 0)
            continue;
        canvas.pen.color = clBlack;
        canvas.SetBrushColor(clSkyBlue);
        canvas.Rectangle(xOf(classes->boundaries[i]), yOf(static_cast<ext>(f)),
                         xOf(classes->boundaries[i + 1]) + 1, axisY + 1);
    }
    resetTools(canvas);
    canvas.MoveTo(area.left, plotTop);
    canvas.LineTo(area.left, axisY);
    canvas.MoveTo(area.left, axisY);
    canvas.LineTo(area.right + 1, axisY);
    drawBoundaryLabels(canvas, classes->boundaries, axisY, xOf);
}

void drawRequest(Canvas &canvas, ChartRect rect, const std::string &text) {
    DrawingScope drawing(canvas);
    resetTools(canvas);
    canvas.Rectangle(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
    canvas.TextOut(rect.left + (rect.width - canvas.TextWidth(text)) / 2,
                   rect.top + (rect.height - canvas.TextHeight(text)) / 2, text);
}

SeriesStyle seriesStyle(std::size_t index) {
    static constexpr Color palette[kMaxSeries] = {
        rgb(0xE6, 0x9F, 0x00), rgb(0x56, 0xB4, 0xE9), rgb(0x00, 0x9E, 0x73), rgb(0xF0, 0xE4, 0x42),
        rgb(0x00, 0x72, 0xB2), rgb(0xD5, 0x5E, 0x00), rgb(0xCC, 0x79, 0xA7), rgb(0x00, 0x00, 0x00)};
    static constexpr PenStyle styles[] = {PenStyle::psSolid, PenStyle::psDash, PenStyle::psDot,
                                          PenStyle::psDashDot};
    return {palette[index % kMaxSeries], styles[index % 4]};
}

namespace {

// The share scale of the polygons: up to the largest share, in steps of 1, 2 or 5 times a power of ten.
struct ShareScale {
    ext step;
    std::int64_t steps;
    int labelWidth;
};
ShareScale shareScaleOf(Canvas &canvas, const std::vector<PolygonSeries> &series) {
    ext most = 0;
    for (const PolygonSeries &s : series)
        for (std::int64_t f : s.frequencies)
            if (s.total > 0)
                most = std::max(most, static_cast<ext>(f) / static_cast<ext>(s.total));
    const ext step = most > 0 ? niceStep(most, 0.01L) : 0.2L;
    const auto steps =
        most > 0 ? std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(most / step - 1e-9L)))
                 : std::int64_t{5};
    int labelWidth = 0;
    for (std::int64_t i = 0; i <= steps; ++i)
        labelWidth = std::max(labelWidth, canvas.TextWidth(stepLabel(static_cast<ext>(i) * step, step)));
    return {step, steps, labelWidth};
}

// The legend's names are cut to an eighth of the chart's width: beside box plots that name the same sets at
// their left, the plot keeps more than half the width.
int legendNameWidthFor(int width) {
    return std::max(48, width / 8);
}

SeriesStyle styleOf(const std::vector<PolygonSeries> &series, std::size_t n) {
    return seriesStyle(series[n].style.value_or(n));
}

} // namespace

PlotRooms polygonRooms(Canvas &canvas, const std::vector<PolygonSeries> &series, int width) {
    resetTools(canvas);
    const int textHeight = canvas.TextHeight(text::RelativeFrequency);
    // The legend's room at the right: a line sample and the name of each series.
    const int sample = canvas.TextWidth("0") * 7 / 2;
    int nameWidth = 0;
    for (const PolygonSeries &s : series)
        nameWidth =
            std::max(nameWidth, canvas.TextWidth(elidedText(canvas, s.name, legendNameWidthFor(width))));
    const int legendWidth = series.empty() ? 0 : 8 + sample + textHeight / 2 + nameWidth + 8;
    return {8 + shareScaleOf(canvas, series).labelWidth + textHeight / 2, 16 + legendWidth};
}

Color boxFill(std::size_t index) {
    const Color c = seriesStyle(index).color;
    const auto half = [](int channel) { return (channel + 256) / 2; };
    return rgb(half(colorRed(c)), half(colorGreen(c)), half(colorBlue(c)));
}

void drawRelativePolygons(Canvas &canvas, const std::vector<ext> &boundaries,
                          const std::vector<PolygonSeries> &series, ChartRect rect, const BoxScale *scale,
                          PlotRooms atLeast) {
    DrawingScope drawing(canvas);
    resetTools(canvas);
    canvas.Rectangle(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
    const int textHeight = canvas.TextHeight(text::RelativeFrequency);
    const int sample = canvas.TextWidth("0") * 7 / 2;
    const ShareScale shares = shareScaleOf(canvas, series);
    const ext top = static_cast<ext>(shares.steps) * shares.step;

    const PlotRooms rooms = widest(polygonRooms(canvas, series, rect.width), atLeast);
    const int left = rect.left + rooms.left;
    const int right = rect.left + rect.width - rooms.right;
    const int plotTop = rect.top + 4 + textHeight + textHeight / 2;
    const int axisY = rect.top + rect.height - axisRoomFor(canvas);
    canvas.TextOut(rect.left + 6, rect.top + 4, text::RelativeFrequency);
    const auto yOf = [&](ext v) { return axisY - toInt(v / top * (axisY - plotTop) + 0.5L); };
    drawValueScale(canvas, left, right, shares.steps, shares.step, yOf);

    // Boundaries that coincide have no width to place the polygons across: the frame and the legend only.
    if (boundaries.size() >= 2 && boundaries.back() > boundaries.front() && (!scale || drawable(*scale))) {
        // Half a class beyond each end, where the polygons close at 0; on a scale of their own, a margin of
        // the other half.
        const ext width = (boundaries.back() - boundaries.front()) / static_cast<ext>(boundaries.size() - 1);
        const ext lo = boundaries.front() - width, hi = boundaries.back() + width;
        const auto xOf = [&](ext v) {
            if (scale)
                return boxPlotX(*scale, {left, right}, v);
            return left + toInt((v - lo) / (hi - lo) * (right - left) + 0.5L);
        };
        for (std::size_t n = 0; n < series.size() && n < kMaxSeries; ++n) {
            const PolygonSeries &s = series[n];
            const SeriesStyle style = styleOf(series, n);
            canvas.pen.color = style.color;
            canvas.pen.style = style.style;
            int px = xOf(boundaries.front() - width / 2), py = yOf(0);
            const std::size_t k = boundaries.size() - 1;
            for (std::size_t i = 0; i <= k; ++i) {
                int x, y;
                if (i < k) {
                    const ext share = s.total > 0 && i < s.frequencies.size()
                                          ? static_cast<ext>(s.frequencies[i]) / static_cast<ext>(s.total)
                                          : 0;
                    x = xOf((boundaries[i] + boundaries[i + 1]) / 2);
                    y = yOf(share);
                } else {
                    x = xOf(boundaries.back() + width / 2);
                    y = yOf(0);
                }
                thickLine(canvas, px, py, x, y);
                px = x;
                py = y;
            }
        }
        resetTools(canvas);
        drawBoundaryLabels(canvas, boundaries, axisY, xOf);
    }
    resetTools(canvas);
    canvas.MoveTo(left, plotTop);
    canvas.LineTo(left, axisY);
    canvas.MoveTo(left, axisY);
    canvas.LineTo(right + 1, axisY);

    // The legend: one row per series, its line sample in its colour and style, then its name.
    const int legendLeft = right + 16;
    const int rowHeight = textHeight * 3 / 2;
    for (std::size_t n = 0; n < series.size() && n < kMaxSeries; ++n) {
        const int y = plotTop + static_cast<int>(n) * rowHeight;
        const SeriesStyle style = styleOf(series, n);
        canvas.pen.color = style.color;
        canvas.pen.style = style.style;
        thickLine(canvas, legendLeft + 8, y + textHeight / 2, legendLeft + 8 + sample, y + textHeight / 2);
        resetTools(canvas);
        canvas.TextOut(legendLeft + 8 + sample + textHeight / 2, y,
                       elidedText(canvas, series[n].name, legendNameWidthFor(rect.width)));
    }
}

BoxScale comparisonScale(const Comparison &c) {
    if (c.sets.empty())
        return boxScaleFor(0, 1);
    ext lo = c.minimum, hi = c.maximum;
    if (c.boundaries.size() >= 2) {
        // The polygons close at 0 half a class beyond the first and the last class.
        const ext halfWidth =
            (c.boundaries.back() - c.boundaries.front()) / static_cast<ext>(c.boundaries.size() - 1) / 2;
        lo = std::min(lo, c.boundaries.front() - halfWidth);
        hi = std::max(hi, c.boundaries.back() + halfWidth);
    }
    return boxScaleFor(static_cast<double>(lo), static_cast<double>(hi));
}

PlotRooms comparisonRooms(Canvas &canvas, const Comparison &c, int width) {
    const BoxScale scale = comparisonScale(c);
    PlotRooms rooms =
        widest(boxPlotRooms(canvas, c.sets, scale, width), polygonRooms(canvas, c.series, width));
    const int labelRoom = boundaryLabelRoom(canvas, c.boundaries);
    return widest(rooms, {labelRoom, labelRoom});
}

void drawComparisonBoxPlots(Canvas &canvas, const Comparison &c, ChartRect rect) {
    DrawingScope drawing(canvas);
    const PlotRooms rooms = comparisonRooms(canvas, c, rect.width);
    drawBoxPlots(canvas, c.sets, comparisonScale(c), rect, rooms);
}

void drawComparisonPolygons(Canvas &canvas, const Comparison &c, ChartRect rect) {
    DrawingScope drawing(canvas);
    const PlotRooms rooms = comparisonRooms(canvas, c, rect.width);
    const BoxScale scale = comparisonScale(c);
    drawRelativePolygons(canvas, c.boundaries, c.series, rect, &scale, rooms);
}

} // namespace plot
