// The scatter plot on a recording canvas: each pair's point on two scales of its own, the axes' names, and
// pairs on one pixel drawn once with their count; equal values and huge ones keep a scale to draw on.
#include "RecordingCanvas.h"

#include "plot/DotPlot.h"
#include "plot/ScatterPlot.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <set>
#include <vector>

using Kind = RecordedOp::Kind;

namespace {

std::vector<std::vector<int>> boxesOf(const std::vector<RecordedOp> &ops) {
    std::vector<std::vector<int>> out;
    for (const RecordedOp &op : ops)
        out.push_back({op.args[0], op.args[1], op.args[2], op.args[3]});
    return out;
}

} // namespace

// (1, 10), (2, 20) twice and (3, 30) in 300 x 200, text 12 pixels high and "0" 3 wide. X runs 1 to 3 in steps
// of 0.5 from column 24 to 288 (the Y labels "10" .. "30", 6 wide, and the ticks left of the Y axis at 18,
// then 6 pixels of margin; at the right half a label and 6 to the frame): 132 pixels a unit. Y runs 10 to 30
// in steps of 5 from row 157 up to row 28 (the name's line and the margin above, the labels and the X name
// below): 129 pixels for 20, so 20 is 64.5 up, rounded to 64, row 93.
TEST(ScatterPlot, AWorkedExample) {
    RecordingCanvas canvas;
    plot::drawScatterPlot(canvas, {{1, 2, 2, 3}, {10, 20, 20, 30}, "身長（cm）", "手の大きさ（cm）"},
                          {0, 0, 300, 200});

    // (2, 20) twice: once, a pixel larger, with "2" at its right.
    const auto points = canvas.of(Kind::Ellipse);
    EXPECT_EQ(boxesOf(points),
              (std::vector<std::vector<int>>{{22, 155, 27, 160}, {153, 90, 160, 97}, {286, 26, 291, 31}}));
    for (const RecordedOp &p : points)
        EXPECT_EQ(p.brush.color, plot::kDotColor);
    const RecordedOp count = canvas.of(Kind::TextOut).back();
    EXPECT_EQ(count.str(), "TextOut(161,87,2)");
    EXPECT_EQ(count.brush.style, plot::BrushStyle::bsClear) << "covers no neighbour";

    EXPECT_EQ(canvas.textOut("手の大きさ（cm）")->str(), "TextOut(6,4,手の大きさ（cm）)");
    EXPECT_EQ(canvas.textOut("身長（cm）")->str(), "TextOut(141,182,身長（cm）)");
    EXPECT_EQ(levelAxis(canvas), std::make_pair(18, 295));
    // The labels: X under the axis at row 163, Y left of its ticks, centred on their rows.
    for (const char *label : {"1", "1.5", "2.5", "3"})
        EXPECT_EQ(canvas.textOut(label)->args[1], 168) << label;
    EXPECT_EQ(canvas.textOut("1.5")->args[0], 90 - 4);
    const std::pair<const char *, int> yLabels[] = {
        {"10", 157}, {"15", 125}, {"20", 93}, {"25", 60}, {"30", 28}};
    for (const auto &[label, row] : yLabels)
        EXPECT_EQ(canvas.textOut(label)->str(), "TextOut(6," + std::to_string(row - 6) + "," + label + ")");
    EXPECT_EQ(canvas.outside(0, 0, 300, 200), std::vector<std::string>{});
}

TEST(ScatterPlot, PairsOnOnePixelAreOnePointWithTheirCount) {
    // A thousand equal pairs, and one 0.001 beside them: a tenth of a pixel away.
    plot::ScatterData data{std::vector<double>(1000, 1.0), std::vector<double>(1000, 5.0), "x", "y"};
    data.x.push_back(1.001);
    data.y.push_back(5.0);
    data.x.push_back(3);
    data.y.push_back(9);
    RecordingCanvas canvas;
    plot::drawScatterPlot(canvas, data, {0, 0, 300, 200});
    const auto points = canvas.of(Kind::Ellipse);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].args[2] - points[0].args[0], 7) << "the shared point a size larger";
    EXPECT_EQ(points[1].args[2] - points[1].args[0], 5);
    ASSERT_TRUE(canvas.textOut("1001"));
    EXPECT_EQ(canvas.textOut("1001")->args[0], points[0].args[2] + 1);
}

// Values all equal, or at the ends of the doubles: a scale with a span around them, every point inside the
// axes, distinct labels, and nothing converted from a NaN (the tests run under UBSan).
TEST(ScatterPlot, EqualAndHugeValuesKeepAScale) {
    struct Case {
        const char *name;
        std::vector<double> x, y;
    };
    const Case cases[] = {
        {"every x equal", {5, 5, 5}, {1, 2, 3}},
        {"every y equal", {1, 2, 3}, {-7, -7, -7}},
        {"one pair", {0}, {0}},
        {"at 1e20", {1e20, 1e20}, {1e20, 2e20}},
        {"at 1e308", {1e308, -1e308}, {1e308, 1e308}},
        {"the ends of the doubles", {-DBL_MAX, DBL_MAX}, {DBL_MAX, -DBL_MAX}},
        {"the smallest doubles", {DBL_TRUE_MIN, -DBL_TRUE_MIN}, {DBL_MIN, 0}},
    };
    for (const Case &c : cases) {
        RecordingCanvas canvas;
        const plot::ChartRect rect{10, 20, 300, 200};
        plot::drawScatterPlot(canvas, {c.x, c.y, "x", "y"}, rect);
        EXPECT_EQ(canvas.outside(10, 20, 310, 220), std::vector<std::string>{}) << c.name;
        const auto [axisLeft, axisRight] = levelAxis(canvas);
        const auto points = canvas.of(Kind::Ellipse);
        ASSERT_GE(points.size(), 1u) << c.name;
        for (const RecordedOp &p : points) {
            EXPECT_GT(p.args[0], axisLeft) << c.name << ": " << p;
            EXPECT_LT(p.args[2], axisRight) << c.name << ": " << p;
        }
        // The X labels stand on one row, a line and 2 pixels above the X name; the Y labels left of the axis.
        const int xLabelRow = canvas.textOut("x")->args[1] - 12 - 2;
        std::vector<std::string> xLabels, yLabels;
        for (const RecordedOp &op : canvas.of(Kind::TextOut))
            if (op.text != "x" && op.text != "y")
                (op.args[1] == xLabelRow ? xLabels : yLabels).push_back(op.text);
        for (const auto &labels : {xLabels, yLabels}) {
            EXPECT_GE(labels.size(), 2u) << c.name;
            EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size()) << c.name;
        }
    }
    // Every x equal: the points stand over the middle of the X scale, where its label is centred.
    RecordingCanvas canvas;
    plot::drawScatterPlot(canvas, {{5, 5}, {1, 2}, "x", "y"}, {0, 0, 300, 200});
    const RecordedOp *five = canvas.textOut("5");
    ASSERT_TRUE(five);
    for (const RecordedOp &p : canvas.of(Kind::Ellipse))
        EXPECT_EQ((p.args[0] + p.args[2] - 1) / 2, five->args[0] + canvas.TextWidth("5") / 2) << p;
}

TEST(ScatterPlot, NoPairsOrLongNamesStayInTheFrame) {
    RecordingCanvas canvas;
    const std::string longName(200, 'a');
    plot::drawScatterPlot(canvas, {{}, {}, longName, longName}, {0, 0, 300, 200});
    EXPECT_TRUE(canvas.of(Kind::Ellipse).empty());
    plot::drawScatterPlot(canvas, {{1, 2}, {3, 4}, longName, longName}, {0, 0, 300, 200});
    for (const RecordedOp &op : canvas.of(Kind::TextOut))
        EXPECT_LE(op.args[0] + canvas.TextWidth(op.text), 300) << op;
}
