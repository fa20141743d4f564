#include "plot/Charts.h"

#include "plot/ChartFrame.h"
#include "plot/ChartTexts.h"
#include "plot/ScaleSteps.h"
#include "runtime/Extended.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plot {

using detail::clampPos;
using detail::ext;

namespace {

// One bar per class, filling its slot from the X axis up to its frequency.
void drawBars(detail::ChartFrame &frame) {
    Canvas &canvas = frame.canvas();
    const int yb = clampPos(frame.axisRow());
    for (std::int64_t i = 1; i <= frame.classCount(); ++i) {
        canvas.SetBrushColor(clSkyBlue);
        const int x1 = clampPos(frame.atX(frame.slotX(static_cast<ext>(i))));
        const int x2 = clampPos(frame.atX(frame.slotX(static_cast<ext>(i + 1))));
        const int y1 = clampPos(frame.atY(frame.freqY(frame.count(i))));
        canvas.FillRect(x1, y1, x2, yb);
        canvas.pen.color = clBlack;
        canvas.Rectangle(x1, y1, x2, yb);
    }
}

struct Vertex {
    std::int64_t x;
    std::int64_t y;
};

// A line through the vertices with a filled circle on every vertex drawn over the line.
void drawLineWithPoints(Canvas &canvas, const std::vector<Vertex> &vertices) {
    canvas.pen.color = clBlack;
    canvas.SetBrushColor(clSkyBlue);
    canvas.brush.style = BrushStyle::bsSolid;
    const std::int64_t r = canvas.TextWidth(" ");
    canvas.MoveTo(clampPos(vertices.front().x), clampPos(vertices.front().y));
    for (std::size_t v = 1; v < vertices.size(); ++v)
        canvas.LineTo(clampPos(vertices[v].x), clampPos(vertices[v].y));
    for (const Vertex &v : vertices)
        canvas.Ellipse(clampPos(v.x - r), clampPos(v.y - r), clampPos(v.x + r), clampPos(v.y + r));
}

// The middles of the classes at the heights `height(i)` gives, closed to the X axis half a slot outside the
// first and the last class.
template <class Height> std::vector<Vertex> classMiddles(detail::ChartFrame &frame, Height height) {
    const std::int64_t k = frame.classCount();
    const std::int64_t yb = frame.axisRow();
    std::vector<Vertex> vertices;
    vertices.push_back({frame.atX(frame.slotX(0.5L)), yb});
    for (std::int64_t i = 1; i <= k; ++i)
        vertices.push_back({frame.atX(frame.slotX(static_cast<ext>(i) + 0.5L)), frame.atY(height(i))});
    vertices.push_back({frame.atX(frame.slotX(static_cast<ext>(k) + 1.5L)), yb});
    return vertices;
}

std::int64_t totalOf(detail::ChartFrame &frame) {
    std::int64_t total = 0;
    for (std::int64_t i = 1; i <= frame.classCount(); ++i)
        total += frame.count(i);
    return total;
}

// count / total in extended precision; no data in the classes gives 0 everywhere.
ext shareOf(std::int64_t count, std::int64_t total) {
    return total > 0 ? rt::Divide(static_cast<ext>(count), static_cast<ext>(total)) : 0;
}

} // namespace

void drawHistogram(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts) {
    DrawingScope scope(canvas);
    detail::ChartFrame frame(canvas, para, rect, counts);
    frame.drawBeforePlot();
    drawBars(frame);
    frame.drawAfterPlot();
}

void drawPolygon(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts) {
    DrawingScope scope(canvas);
    detail::ChartFrame frame(canvas, para, rect, counts);
    frame.drawBeforePlot();
    drawLineWithPoints(canvas,
                       classMiddles(frame, [&](std::int64_t i) { return frame.freqY(frame.count(i)); }));
    frame.drawAfterPlot();
}

void drawRelativePolygon(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts) {
    DrawingScope scope(canvas);
    detail::ChartFrame frame(canvas, para, rect, counts);
    const std::int64_t total = totalOf(frame);
    ext highest = 0;
    for (std::int64_t i = 1; i <= frame.classCount(); ++i)
        highest = std::max(highest, shareOf(frame.count(i), total));
    // The 1-2-5 step of the other scales, so that a low peak still spreads over the height; like the
    // frequency scale it goes one step beyond the peak (a peak on a grid line included), but never past 1.
    const ext step = highest > 0 ? niceStep(highest) : 0.1L;
    const std::int64_t beyondPeak = detail::truncTerm(rt::Divide(highest, step) + 1e-9L) + 1;
    const std::int64_t toOne = detail::truncTerm(rt::Divide(1, step) + 0.5L);
    frame.useShareScale(step, std::min(beyondPeak, toOne), text::RelativeFrequency);
    frame.keepLabelsApart();
    frame.drawBeforePlot();
    drawLineWithPoints(canvas, classMiddles(frame, [&](std::int64_t i) {
                           return frame.shareY(shareOf(frame.count(i), total));
                       }));
    frame.drawAfterPlot();
}

void drawCumulative(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts) {
    DrawingScope scope(canvas);
    detail::ChartFrame frame(canvas, para, rect, counts);
    const std::int64_t total = totalOf(frame);
    frame.useShareScale(0.2L, 5, text::CumulativeRelativeFrequency);
    frame.keepLabelsApart();
    frame.drawBeforePlot();
    // Boundary j stands where its label stands: at slot position j + 1.
    std::vector<Vertex> vertices{{frame.atX(frame.slotX(1)), frame.axisRow()}};
    std::int64_t cumulative = 0;
    for (std::int64_t i = 1; i <= frame.classCount(); ++i) {
        cumulative += frame.count(i);
        vertices.push_back({frame.atX(frame.slotX(static_cast<ext>(i + 1))),
                            frame.atY(frame.shareY(shareOf(cumulative, total)))});
    }
    drawLineWithPoints(canvas, vertices);
    frame.drawAfterPlot();
}

const char *chartKindCaption(ChartKind kind) {
    switch (kind) {
    case ChartKind::Histogram:
        return text::Histogram;
    case ChartKind::Polygon:
        return text::Polygon;
    case ChartKind::RelativePolygon:
        return text::RelativePolygon;
    case ChartKind::Cumulative:
        return text::Cumulative;
    }
    return "";
}

bool classesFitChart(std::int64_t classCount, int width) {
    return classCount >= 0 && detail::truncTerm(rt::Divide(detail::ChartFrame::P(65, width),
                                                           static_cast<ext>(classCount + 1))) >= 1;
}

void drawChart(Canvas &canvas, ChartKind kind, const ChartParams &para, const ChartRect &rect,
               const Frequencies &counts) {
    switch (kind) {
    case ChartKind::Histogram:
        drawHistogram(canvas, para, rect, counts);
        break;
    case ChartKind::Polygon:
        drawPolygon(canvas, para, rect, counts);
        break;
    case ChartKind::RelativePolygon:
        drawRelativePolygon(canvas, para, rect, counts);
        break;
    case ChartKind::Cumulative:
        drawCumulative(canvas, para, rect, counts);
        break;
    }
}

} // namespace plot
