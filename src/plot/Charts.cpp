#include "plot/Charts.h"

#include "plot/ChartFrame.h"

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

// A line through the middles of the classes, closed to the X axis half a slot outside the first and the last
// class, with a filled circle on every vertex drawn over the line.
void drawPolygonLine(detail::ChartFrame &frame) {
    Canvas &canvas = frame.canvas();
    canvas.pen.color = clBlack;
    canvas.SetBrushColor(clSkyBlue);
    canvas.brush.style = BrushStyle::bsSolid;
    const std::int64_t r = canvas.TextWidth(" ");

    const std::int64_t k = frame.classCount();
    const std::int64_t yb = frame.axisRow();
    std::vector<Vertex> vertices;
    vertices.push_back({frame.atX(frame.slotX(0.5L)), yb});
    for (std::int64_t i = 1; i <= k; ++i)
        vertices.push_back(
            {frame.atX(frame.slotX(static_cast<ext>(i) + 0.5L)), frame.atY(frame.freqY(frame.count(i)))});
    vertices.push_back({frame.atX(frame.slotX(static_cast<ext>(k) + 1.5L)), yb});

    canvas.MoveTo(clampPos(vertices.front().x), clampPos(vertices.front().y));
    for (std::size_t v = 1; v < vertices.size(); ++v)
        canvas.LineTo(clampPos(vertices[v].x), clampPos(vertices[v].y));
    for (const Vertex &v : vertices)
        canvas.Ellipse(clampPos(v.x - r), clampPos(v.y - r), clampPos(v.x + r), clampPos(v.y + r));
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
    drawPolygonLine(frame);
    frame.drawAfterPlot();
}

} // namespace plot
