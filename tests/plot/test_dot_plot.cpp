// The dot plot on a recording canvas: each value's dot over its place, stacked by equal values, the marks of
// the mean, the median and the modes with their names apart, and dots that shrink but never go missing.
#include "RecordingCanvas.h"

#include "plot/AnalysisCharts.h"
#include "plot/DotPlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using Kind = RecordedOp::Kind;

namespace {

std::vector<std::vector<int>> boxesOf(const std::vector<RecordedOp> &ops) {
    std::vector<std::vector<int>> out;
    for (const RecordedOp &op : ops)
        out.push_back({op.args[0], op.args[1], op.args[2], op.args[3]});
    return out;
}

std::vector<RecordedOp> textsIn(const RecordingCanvas &canvas, plot::Color color) {
    std::vector<RecordedOp> out;
    for (const RecordedOp &op : canvas.of(Kind::TextOut))
        if (op.font.color == color)
            out.push_back(op);
    return out;
}

// The first level line drawn in the colour: a mark's triangle begins with its apex.
const RecordedOp *firstLineIn(const RecordingCanvas &canvas, plot::Color color) {
    for (std::size_t i = 1; i < canvas.ops.size(); ++i)
        if (canvas.ops[i].kind == Kind::LineTo && canvas.ops[i].pen.color == color)
            return &canvas.ops[i - 1];
    return nullptr;
}

} // namespace

// 1, 2, 2, 3, 3, 3 in 300 x 200 with text 12 pixels high and "0" 3 wide. The scale runs 1 to 3 in steps of
// 0.5; the box plots' rooms put 1 at column 12 and 3 at column 284, 136 pixels a unit. Under the axis the
// labels (4 + 1 + 12 pixels) and one row of marks (2 + 6 + 1 + 12), then 6 to the frame: the axis is at
// row 200 - 17 - 21 - 6 = 156, the dots, 8 pixels wide, stand on row 155.
TEST(DotPlot, AWorkedExampleStacksEqualValues) {
    RecordingCanvas canvas;
    const plot::DotPlotData data{{1, 2, 2, 3, 3, 3}, 14.0 / 6, 2.5, {3}, ""};
    plot::drawDotPlot(canvas, data, {0, 0, 300, 200});

    const auto dots = canvas.of(Kind::Ellipse);
    EXPECT_EQ(boxesOf(dots), (std::vector<std::vector<int>>{{8, 147, 16, 155},
                                                            {144, 147, 152, 155},
                                                            {144, 139, 152, 147},
                                                            {280, 147, 288, 155},
                                                            {280, 139, 288, 147},
                                                            {280, 131, 288, 139}}));
    for (const RecordedOp &dot : dots)
        EXPECT_EQ(dot.brush.color, plot::kDotColor);
    EXPECT_EQ(levelAxis(canvas), std::make_pair(12, 285));

    std::vector<std::string> labels;
    for (const RecordedOp &op : textsIn(canvas, plot::clBlack)) {
        labels.push_back(op.text);
        EXPECT_EQ(op.args[1], 161) << op.text;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "1.5", "2", "2.5", "3"}));
    EXPECT_EQ(canvas.textOut("2.5")->args[0], 216 - 4);

    // The mean 14/6 at 12 + 181 (1 1/3 units of 136 pixels, 181.33 rounded), the median 2.5 halfway at 216,
    // the mode at 3. Their triangles point up from row 175 under the labels, their names below them.
    const RecordedOp *mean = firstLineIn(canvas, plot::clRed);
    const RecordedOp *median = firstLineIn(canvas, plot::clBlue);
    const RecordedOp *mode = firstLineIn(canvas, plot::seriesStyle(2).color);
    ASSERT_TRUE(mean && median && mode);
    EXPECT_EQ(mean->str(), "MoveTo(193,175)");
    EXPECT_EQ(median->str(), "MoveTo(216,175)");
    EXPECT_EQ(mode->str(), "MoveTo(284,175)");
    EXPECT_EQ(textsIn(canvas, plot::clRed).at(0).str(), "TextOut(184,182,平均値)");
    EXPECT_EQ(textsIn(canvas, plot::clBlue).at(0).str(), "TextOut(207,182,中央値)");
    EXPECT_EQ(textsIn(canvas, plot::seriesStyle(2).color).at(0).str(), "TextOut(275,182,最頻値)");
    EXPECT_EQ(canvas.outside(0, 0, 300, 200), std::vector<std::string>{});
}

TEST(DotPlot, DistinctValuesOnOnePixelShareAColumn) {
    // 1 and 1.001 are 0.136 pixels apart: one column of two dots.
    RecordingCanvas canvas;
    plot::drawDotPlot(canvas, {{1, 1.001, 3}, 5.001 / 3, 1.001, {}, ""}, {0, 0, 300, 200});
    // One row of marks, as in the worked example: the same rows.
    EXPECT_EQ(boxesOf(canvas.of(Kind::Ellipse)),
              (std::vector<std::vector<int>>{{8, 147, 16, 155}, {8, 139, 16, 147}, {280, 147, 288, 155}}));
}

// The names of the marks never cover one another: each stands where no other name is, in a row of its own
// where it must, and every mark's triangle is drawn.
TEST(DotPlot, MarkNamesStayApart) {
    struct Case {
        const char *name;
        plot::DotPlotData data;
        std::size_t modes;
    };
    const Case cases[] = {
        {"mean and median together, two modes", {{1, 1, 2, 3, 3}, 2, 2, {1, 3}, ""}, 2},
        {"everything on one value", {{5, 5, 5}, 5, 5, {5}, ""}, 1},
        {"modes side by side", {{1, 1, 2, 2, 3, 3, 4, 4, 9}, 29.0 / 9, 3, {1, 2, 3, 4}, "cm"}, 4},
    };
    for (const Case &c : cases) {
        RecordingCanvas canvas;
        plot::drawDotPlot(canvas, c.data, {0, 0, 300, 240});
        std::vector<RecordedOp> names;
        for (plot::Color color : {plot::clRed, plot::clBlue, plot::seriesStyle(2).color})
            for (const RecordedOp &op : textsIn(canvas, color))
                names.push_back(op);
        ASSERT_EQ(names.size(), 2 + c.modes) << c.name;
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                const auto &a = names[i].args, &b = names[j].args;
                const bool apart = a[1] + 12 <= b[1] || b[1] + 12 <= a[1] ||
                                   a[0] + canvas.TextWidth(names[i].text) <= b[0] ||
                                   b[0] + canvas.TextWidth(names[j].text) <= a[0];
                EXPECT_TRUE(apart) << c.name << ": " << names[i] << " and " << names[j];
            }
        EXPECT_EQ(canvas.outside(0, 0, 300, 240), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(canvas.of(Kind::Ellipse).size(), c.data.values.size()) << c.name;
    }
}

// Many equal values: all the dots shrink alike until the tallest column fits; below one pixel a dot, each
// column is a bar of its count's share. Nothing leaves the plot (147 rows above the axis at 300 x 200), and
// nothing is dropped.
TEST(DotPlot, TallColumnsShrinkButKeepEveryValue) {
    struct Case {
        int equal;    // values of 10, with one value of 20 beside them
        int diameter; // 0: bars
    };
    for (const Case &c : {Case{18, 8}, Case{30, 4}, Case{100, 1}, Case{10000, 0}}) {
        std::vector<double> values(static_cast<std::size_t>(c.equal), 10.0);
        values.push_back(20);
        RecordingCanvas canvas;
        // The marks' names in one row, as in the worked example.
        plot::drawDotPlot(canvas, {values, 15, 20, {}, ""}, {0, 0, 300, 200});
        const auto dots = canvas.of(c.diameter >= 3 ? Kind::Ellipse : Kind::FillRect);
        std::vector<RecordedOp> marks;
        for (const RecordedOp &op : dots)
            if (op.brush.color == plot::kDotColor)
                marks.push_back(op);
        ASSERT_EQ(marks.size(), c.diameter > 0 ? values.size() : 2u) << c.equal;
        for (const RecordedOp &m : marks) {
            EXPECT_GE(m.args[1], 8) << c.equal << ": " << m;
            EXPECT_LE(m.args[3], 155) << c.equal << ": " << m;
            if (c.diameter > 0) {
                EXPECT_EQ(m.args[3] - m.args[1], c.diameter) << c.equal << ": " << m;
            }
        }
        if (c.diameter == 0) {
            EXPECT_EQ(marks[0].args[3] - marks[0].args[1], 147) << "the tallest column fills the plot";
            EXPECT_EQ(marks[1].args[3] - marks[1].args[1], 1) << "one value of 10001 is still a pixel";
        }
        EXPECT_EQ(canvas.outside(0, 0, 300, 200), std::vector<std::string>{}) << c.equal;
    }
}

TEST(DotPlot, TextsStayInsideAndApart) {
    struct Case {
        const char *name;
        plot::DotPlotData data;
        plot::ChartRect rect;
        int byteWidth, textHeight;
    };
    const Case cases[] = {
        {"the unit beside the last label",
         {{140, 150, 150, 183}, 155.75, 150, {150}, "cm"},
         {0, 0, 289, 225},
         8,
         13},
        {"a printer page", {{140, 150, 150, 183}, 155.75, 150, {150}, "cm"}, {100, 100, 4000, 2500}, 25, 75},
        {"huge values", {{1e308, -1e308, 1e308}, 1e308 / 3, 1e308, {1e308}, ""}, {0, 0, 289, 225}, 8, 13},
    };
    for (const Case &c : cases) {
        RecordingCanvas canvas(c.byteWidth, c.textHeight);
        plot::drawDotPlot(canvas, c.data, c.rect);
        const auto texts = canvas.of(Kind::TextOut);
        ASSERT_FALSE(texts.empty()) << c.name;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto &a = texts[i].args;
            const int aw = canvas.TextWidth(texts[i].text);
            EXPECT_GE(a[0], c.rect.left) << c.name << ": " << texts[i];
            EXPECT_LE(a[0] + aw, c.rect.left + c.rect.width) << c.name << ": " << texts[i];
            EXPECT_LE(a[1] + c.textHeight, c.rect.top + c.rect.height) << c.name << ": " << texts[i];
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const auto &b = texts[j].args;
                const bool apart = a[1] + c.textHeight <= b[1] || b[1] + c.textHeight <= a[1] ||
                                   a[0] + aw <= b[0] || b[0] + canvas.TextWidth(texts[j].text) <= a[0];
                EXPECT_TRUE(apart) << c.name << ": " << texts[i] << " and " << texts[j];
            }
        }
        EXPECT_EQ(canvas.of(Kind::Ellipse).size(), c.data.values.size()) << c.name;
    }
}
