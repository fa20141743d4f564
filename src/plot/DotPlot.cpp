#include "plot/DotPlot.h"

#include "plot/AnalysisCharts.h"
#include "plot/BoxPlots.h"
#include "plot/ChartTexts.h"
#include "runtime/NumText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace plot {

namespace {

using ext = rt::extended;

// Sizes in pixels of a screen, grown with the text on a device of a higher resolution: the ticks, the space
// that keeps labels clear of the frame, a dot's diameter, the room above the tallest column, the marks'
// triangles and the gap between the rows of marks.
struct Sizes {
    int text, tick, clear, dot, topRoom, triangle, gap;
};
Sizes sizesFor(Canvas &canvas) {
    const int h = canvas.TextHeight("0");
    return {h,
            std::max(4, h / 3),
            std::max(6, h / 2),
            std::max(8, h * 3 / 5),
            std::max(8, h * 2 / 3),
            std::max(5, h / 2),
            std::max(2, h / 6)};
}

void resetTools(Canvas &canvas) {
    canvas.pen.style = PenStyle::psSolid;
    canvas.pen.color = clBlack;
    canvas.SetBrushColor(clWhite);
    canvas.font.size = 9;
    canvas.font.color = clBlack;
}

// A mark under the number line: where it points, its name, where the name stands and in which row.
struct Mark {
    int x;
    const char *name;
    Color color;
    int nameLeft = 0;
    int row = -1; // -1: no row left for its name
};

// The marks in their rows: each name in the first row where it keeps half a "0" from every name there, at
// most `mostRows` rows. A mark left without a row keeps its triangle in the last row and loses its name,
// which an earlier mark of the same kind already shows (the mean and the median come first and always get
// theirs).
int placeMarks(Canvas &canvas, std::vector<Mark> &marks, ChartRect rect, int mostRows) {
    const int space = canvas.TextWidth("0") / 2;
    std::vector<std::vector<std::pair<int, int>>> rows;
    for (Mark &m : marks) {
        const int w = canvas.TextWidth(m.name);
        m.nameLeft = std::max(rect.left + 2, std::min(m.x - w / 2, rect.left + rect.width - 2 - w));
        const auto clearOf = [&](const std::vector<std::pair<int, int>> &row) {
            return std::all_of(row.begin(), row.end(), [&](const std::pair<int, int> &taken) {
                return m.nameLeft + w + space <= taken.first || taken.second + space <= m.nameLeft;
            });
        };
        for (std::size_t r = 0; r < rows.size() && m.row < 0; ++r)
            if (clearOf(rows[r]))
                m.row = static_cast<int>(r);
        if (m.row < 0 && static_cast<int>(rows.size()) < mostRows) {
            m.row = static_cast<int>(rows.size());
            rows.emplace_back();
        }
        if (m.row >= 0)
            rows[static_cast<std::size_t>(m.row)].emplace_back(m.nameLeft, m.nameLeft + w);
    }
    return std::max<int>(1, static_cast<int>(rows.size()));
}

// A triangle pointing up at the number line, its apex at (x, top).
void drawTriangle(Canvas &canvas, int x, int top, int height) {
    for (int i = 0; i < height; ++i) {
        const int half = i * 3 / 5;
        canvas.MoveTo(x - half, top + i);
        canvas.LineTo(x + half + 1, top + i);
    }
}

} // namespace

void drawDotPlot(Canvas &canvas, const DotPlotData &data, ChartRect rect) {
    DrawingScope drawing(canvas);
    resetTools(canvas);
    canvas.Rectangle(rect.left, rect.top, rect.left + rect.width, rect.top + rect.height);
    if (data.values.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(data.values.begin(), data.values.end());
    const BoxScale scale = boxScaleFor(*lowest, *highest);
    if (!drawable(scale))
        return;

    const Sizes sizes = sizesFor(canvas);
    const int space = canvas.TextWidth("0") / 2;
    // The unit stands at the right end of the labels' row: the plot leaves it room beside the last label.
    const std::string unit = data.unit.empty() ? std::string() : "(" + data.unit + ")";
    PlotRooms atLeast;
    if (!unit.empty())
        atLeast.right = boxPlotRooms(canvas, {}, scale, rect.width).right + canvas.TextWidth(unit) + space;
    const BoxPlotArea area = boxPlotArea(canvas, {}, scale, rect, atLeast);
    const auto xOf = [&](ext v) { return boxPlotX(scale, area, v); };

    // The marks, the mean and the median first, and the rows their names need; they may take at most half
    // the chart's height, the rest is the dots'.
    std::vector<Mark> marks{{xOf(data.mean), text::Mean, clRed}, {xOf(data.median), text::Median, clBlue}};
    std::vector<double> modes = data.modes;
    std::sort(modes.begin(), modes.end());
    for (double m : modes)
        marks.push_back({xOf(m), text::Mode, seriesStyle(2).color});
    const int rowHeight = sizes.gap + sizes.triangle + 1 + sizes.text;
    const int labelsRoom = sizes.tick + 1 + sizes.text;
    const int mostRows = std::max(1, (rect.height / 2 - labelsRoom - sizes.clear) / rowHeight);
    const int rows = placeMarks(canvas, marks, rect, mostRows);
    const int axisY = rect.top + rect.height - labelsRoom - rows * rowHeight - sizes.clear;

    // The number line: ticks at every step, labels at every step that leaves room, the unit at the right.
    std::vector<int> centres;
    std::vector<std::string> labels;
    const auto steps = static_cast<std::int64_t>(std::llround((scale.high - scale.low) / scale.step));
    for (std::int64_t i = 0; i <= steps; ++i) {
        const ext v = scale.low + static_cast<ext>(i) * scale.step;
        centres.push_back(xOf(v));
        // From the step's own decimal digits: 0.1 steps read 0.3, not 0.30000000000000004.
        labels.push_back(rt::FloatToStr(std::round(v / scale.step) * scale.step));
    }
    const std::size_t stride = labelStride(canvas, centres, labels);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        canvas.MoveTo(centres[i], axisY);
        canvas.LineTo(centres[i], axisY + sizes.tick);
        if (i % stride == 0)
            canvas.TextOut(centres[i] - canvas.TextWidth(labels[i]) / 2, axisY + sizes.tick + 1, labels[i]);
    }
    canvas.MoveTo(area.left, axisY);
    canvas.LineTo(area.right + 1, axisY);
    if (!unit.empty())
        canvas.TextOut(rect.left + rect.width - sizes.clear - canvas.TextWidth(unit), axisY + sizes.tick + 1,
                       unit);

    // The columns: values of one shown text go where the smallest of them does; columns on one pixel are
    // one. Equal doubles show one text: each distinct double is shown once, however many values it has.
    std::vector<double> sorted = data.values;
    std::sort(sorted.begin(), sorted.end());
    std::map<std::string, int> columnOfText;
    std::map<int, std::int64_t> counts;
    for (std::size_t i = 0, next = 0; i < sorted.size(); i = next) {
        next = static_cast<std::size_t>(
            std::upper_bound(sorted.begin() + static_cast<std::ptrdiff_t>(i), sorted.end(), sorted[i]) -
            sorted.begin());
        const auto [at, added] = columnOfText.try_emplace(rt::FloatToStr(sorted[i]), 0);
        if (added)
            at->second = xOf(sorted[i]);
        counts[at->second] += static_cast<std::int64_t>(next - i);
    }
    std::int64_t tallest = 0;
    for (const auto &[x, n] : counts)
        tallest = std::max(tallest, n);

    // The dots stand on the row above the axis, up to the room above the tallest column.
    const int base = axisY - 1;
    const std::int64_t height = std::max(0, base - (rect.top + sizes.topRoom));
    const std::int64_t dot = tallest * sizes.dot <= height ? sizes.dot : height / tallest;
    canvas.pen.color = kDotColor;
    canvas.SetBrushColor(kDotColor);
    for (const auto &[x, n] : counts) {
        if (dot == 0) {
            // Not even a pixel a dot: the column as a bar of its count's share of the tallest, which fills
            // the plot, so every value still counts in the picture.
            const int barWidth = std::max(2, sizes.dot / 4);
            const auto bar =
                static_cast<int>(std::max<std::int64_t>(1, (n * height + tallest / 2) / tallest));
            canvas.FillRect(x - barWidth / 2, base - bar, x - barWidth / 2 + barWidth, base);
            continue;
        }
        const int d = static_cast<int>(dot);
        for (std::int64_t k = 0; k < n; ++k) {
            const int bottom = base - static_cast<int>(k) * d;
            // Below three pixels an ellipse is a square on every device: drawn as one.
            if (d < 3)
                canvas.FillRect(x - d / 2, bottom - d, x - d / 2 + d, bottom);
            else
                canvas.Ellipse(x - d / 2, bottom - d, x - d / 2 + d, bottom);
        }
    }

    // The marks: every triangle first, then the names over them on a white cell, so that a name may cover a
    // triangle without a row of its own but never another name.
    const int marksTop = axisY + labelsRoom;
    for (const Mark &m : marks) {
        const int top = marksTop + (m.row >= 0 ? m.row : rows - 1) * rowHeight + sizes.gap;
        canvas.pen.color = m.color;
        drawTriangle(canvas, m.x, top, sizes.triangle);
    }
    canvas.SetBrushColor(clWhite);
    for (const Mark &m : marks) {
        if (m.row < 0)
            continue;
        canvas.font.color = m.color;
        canvas.TextOut(m.nameLeft, marksTop + m.row * rowHeight + sizes.gap + sizes.triangle + 1, m.name);
    }
    resetTools(canvas);
}

} // namespace plot
