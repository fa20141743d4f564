// Box plots on a recording canvas: the shared scale's steps, and each row's parts where its values put them.
#include "RecordingCanvas.h"

#include "plot/BoxPlots.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>

using Kind = RecordedOp::Kind;

TEST(BoxScale, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double min, max;
        long double low, high, step;
    };
    for (const Case &c : {Case{2, 12, 2, 12, 2}, Case{0.12, 0.31, 0.1L, 0.35L, 0.05L},
                          Case{144.1, 182.9, 140, 190, 10}, Case{-7, 2, -8, 2, 2}, Case{5, 5, 4, 6, 0.5L}}) {
        const plot::BoxScale s = plot::boxScaleFor(c.min, c.max);
        EXPECT_NEAR(static_cast<double>(s.low), static_cast<double>(c.low), 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(static_cast<double>(s.high), static_cast<double>(c.high), 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(static_cast<double>(s.step), static_cast<double>(c.step), 1e-12) << c.min << " " << c.max;
    }
}

TEST(BoxPlots, LargeMagnitudesKeepAScaleOfDistinctLabels) {
    // Where ±1 no longer changes a value, or the span between two values is below what 15 digits show.
    struct Case {
        const char *name;
        double min, max;
    };
    const Case cases[] = {
        {"one value at 1e20", 1e20, 1e20},
        {"one value at 1e19: ±1 would read 1E19 three times", 1e19, 1e19},
        {"neighbouring doubles at 1e20", 1e20, std::nextafter(1e20, 2e20)},
        {"one negative value at -1e300", -1e300, -1e300},
        {"the largest double", DBL_MAX, DBL_MAX},
        {"both ends of the doubles", -DBL_MAX, DBL_MAX},
        {"one value at 0", 0, 0},
    };
    for (const Case &c : cases) {
        const plot::BoxScale scale = plot::boxScaleFor(c.min, c.max);
        EXPECT_TRUE(plot::drawable(scale)) << c.name;
        RecordingCanvas canvas;
        const double mid = c.min / 2 + c.max / 2;
        plot::drawBoxPlots(canvas, {{"A", mid, mid, mid, mid, c.min, c.max, {c.max}}}, scale,
                           {0, 0, 300, 120});
        EXPECT_EQ(canvas.outside(0, 0, 300, 120), std::vector<std::string>{}) << c.name;
        std::vector<std::string> labels;
        for (const RecordedOp &op : canvas.of(Kind::TextOut))
            if (op.text != "A")
                labels.push_back(op.text);
        EXPECT_GE(labels.size(), 1u) << c.name;
        EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size()) << c.name;
        EXPECT_EQ(canvas.of(Kind::Rectangle).size(), 2u) << c.name << ": the frame and the box";
        EXPECT_EQ(canvas.of(Kind::Ellipse).size(), 1u) << c.name;
    }
}

TEST(BoxPlots, AScaleThatCannotPlaceValuesLeavesTheFrameEmpty) {
    const long double nan = std::nanl("");
    for (const plot::BoxScale &scale :
         {plot::BoxScale{nan, nan, nan}, plot::BoxScale{5, 5, 0}, plot::BoxScale{0, 1, 0}}) {
        RecordingCanvas canvas;
        plot::drawBoxPlots(canvas, {{"A", 1, 2, 3, 2, 0, 4, {9}}}, scale, {0, 0, 300, 120});
        EXPECT_EQ(canvas.strs(), std::vector<std::string>{"Rectangle(0,0,300,120)"});
    }
}

TEST(BoxPlots, TwoRowsOnOneScale) {
    RecordingCanvas canvas;
    const plot::BoxScale scale{0, 20, 5};
    std::vector<plot::BoxPlotData> sets(2);
    sets[0] = {"A", 5, 10, 15, 9, 0, 20, {}};
    sets[1] = {"B", 8, 9, 10, 10, 6, 12, {1, 19}};
    plot::drawBoxPlots(canvas, sets, scale, {0, 0, 300, 200});

    std::vector<std::string> labels;
    for (const RecordedOp &op : canvas.of(Kind::TextOut))
        labels.push_back(op.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "5", "10", "15", "20", "A", "B"}));

    // One box per row, sky blue, its edges at Q1 and Q3 on the shared scale (the first row's box spans a
    // quarter to three quarters of the plot, the second's is narrower and centred under its median).
    const auto boxes = canvas.of(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 3u); // the frame, then the two boxes
    const auto &a = boxes[1].args, &b = boxes[2].args;
    EXPECT_EQ(boxes[1].brush.color, plot::clSkyBlue);
    EXPECT_LT(a[0], b[0]);
    EXPECT_GT(a[2], b[2]);
    EXPECT_LT(a[1], b[1]) << "the first row is above the second";
    // The outliers of the second row as circles, left and right of everything else.
    const auto circles = canvas.of(Kind::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_LT(circles[0].args[0], a[0]);
    EXPECT_GT(circles[1].args[2], a[2]);
    // The mean's "+" is red.
    std::size_t red = 0;
    for (const RecordedOp &op : canvas.of(Kind::LineTo))
        red += op.pen.color == plot::clRed;
    EXPECT_EQ(red, 4u);
}

// A quarter of a million outliers in two rows (spread out, and all on one value): no more circles than the
// plot has columns, each where that value's circle alone lands, and every value's column marked.
TEST(BoxPlots, ManyOutliersDrawOneCirclePerColumn) {
    const plot::BoxScale scale{0, 40, 10};
    const plot::ChartRect rect{0, 0, 400, 200};
    std::vector<double> spread, same(250000, 35.0);
    for (int i = 0; i < 250000; ++i)
        spread.push_back(20.0 + 20.0 * i / 250000);
    const auto circlesOf = [&](const std::vector<double> &a, const std::vector<double> &b) {
        RecordingCanvas canvas;
        plot::drawBoxPlots(canvas, {{"A", 5, 6, 7, 8, 4, 9, a}, {"B", 5, 6, 7, 8, 4, 9, b}}, scale, rect);
        std::set<std::vector<int>> circles;
        for (const RecordedOp &op : canvas.of(Kind::Ellipse))
            circles.insert({op.args[0], op.args[1], op.args[2], op.args[3]});
        return std::pair{canvas.of(Kind::Ellipse).size(), circles};
    };
    const auto [count, circles] = circlesOf(spread, same);
    EXPECT_LE(count, static_cast<std::size_t>(rect.width) + 1) << "one circle per column at most";
    EXPECT_EQ(count, circles.size()) << "no circle drawn twice";
    // Where single outliers land: the ends, and values through the range.
    std::set<std::vector<int>> alone;
    for (std::size_t i = 0; i < spread.size(); i += 4999)
        alone.merge(circlesOf({spread[i]}, {}).second);
    alone.merge(circlesOf({spread.back()}, {35.0}).second);
    for (const std::vector<int> &c : alone)
        EXPECT_EQ(circles.count(c), 1u) << c[0] << "," << c[1];
    // Every circle of the many is one a single value draws: the same as the columns the values cover.
    std::set<std::vector<int>> every;
    for (double v = 20.0; v <= 40.0; v += 0.01)
        every.merge(circlesOf({v}, {}).second);
    every.merge(circlesOf({}, {35.0}).second);
    for (const std::vector<int> &c : circles)
        EXPECT_EQ(every.count(c), 1u) << c[0] << "," << c[1];
}

TEST(BoxPlots, OnAPrinterPageTheyGrowWithTheText) {
    // 9 points at 600 dpi: text 75 pixels high. The labels stay inside the frame and the box is not flat.
    RecordingCanvas canvas(25, 75);
    const plot::BoxScale scale{0, 20, 5};
    const plot::BoxPlotData set{"A", 5, 10, 15, 9, 0, 20, {19.5}};
    const plot::ChartRect rect{100, 100, 4000, 1500};
    plot::drawBoxPlots(canvas, {set}, scale, rect);
    for (const RecordedOp &label : canvas.of(Kind::TextOut)) {
        EXPECT_LE(label.args[1] + 75, rect.top + rect.height) << label.text;
        EXPECT_LE(label.args[0] + canvas.TextWidth(label.text), rect.left + rect.width) << label.text;
    }
    const auto boxes = canvas.of(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GE(boxes[1].args[3] - boxes[1].args[1], 2 * 75) << "the box as high as two lines of text";
    const auto circles = canvas.of(Kind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_GE(circles[0].args[2] - circles[0].args[0], 75 / 2);
}

TEST(BoxPlots, EachBoxInItsOwnFill) {
    RecordingCanvas canvas;
    std::vector<plot::BoxPlotData> sets(2);
    sets[0] = {"A", 5, 10, 15, 9, 0, 20, {}, 0x00B4E9};
    sets[1] = {"B", 8, 9, 10, 10, 6, 12, {}};
    plot::drawBoxPlots(canvas, sets, {0, 20, 5}, {0, 0, 300, 200});
    const auto boxes = canvas.of(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].brush.color, 0x00B4E9u);
    EXPECT_EQ(boxes[2].brush.color, plot::clSkyBlue) << "sky blue unless told";
}

TEST(BoxPlots, LabelsKeepClearOfTheFrame) {
    // Screen metrics of the program's 9-point font: "0" 8 pixels wide, 13 high.
    struct Case {
        const char *name;
        plot::BoxScale scale;
        std::string setName;
        plot::ChartRect rect;
    };
    const Case cases[] = {
        {"five digits at the right end", {0, 20000, 5000}, "A", {0, 0, 400, 150}},
        {"no name: the first label at the left end", {140, 180, 10}, "", {10, 20, 400, 150}},
        {"a printer page", {0, 20000, 5000}, "", {100, 100, 4000, 1500}},
    };
    for (const Case &c : cases) {
        const bool printer = c.rect.width > 1000;
        RecordingCanvas canvas(printer ? 25 : 8, printer ? 75 : 13);
        plot::drawBoxPlots(canvas, {{c.setName, 5000, 10000, 15000, 9000, 0, 20000, {}}}, c.scale, c.rect);
        const int clear = printer ? 12 : 4; // at least this far from the frame's lines
        for (const RecordedOp &label : canvas.of(Kind::TextOut)) {
            if (label.text.empty())
                continue;
            EXPECT_GE(label.args[0], c.rect.left + clear) << c.name << ": " << label.text;
            EXPECT_LE(label.args[0] + canvas.TextWidth(label.text), c.rect.left + c.rect.width - 1 - clear)
                << c.name << ": " << label.text;
            EXPECT_LE(label.args[1] + canvas.TextHeight(label.text), c.rect.top + c.rect.height - 1 - clear)
                << c.name << ": " << label.text;
        }
    }
}

TEST(BoxPlots, LongNamesAreCutWithAnEllipsis) {
    RecordingCanvas canvas(8, 13);
    const std::string longName = "2024_class_1_heights_measured_in_april_final_version";
    plot::drawBoxPlots(canvas, {{longName, 5, 10, 15, 9, 0, 20, {}}, {"B", 8, 9, 10, 10, 6, 12, {}}},
                       {0, 20, 5}, {0, 0, 600, 200});
    const auto texts = canvas.of(Kind::TextOut);
    const auto cut = std::find_if(texts.begin(), texts.end(),
                                  [](const RecordedOp &op) { return op.text.rfind("2024", 0) == 0; });
    ASSERT_NE(cut, texts.end());
    EXPECT_EQ(cut->text.substr(cut->text.size() - 3), "\u2026");
    EXPECT_LE(canvas.TextWidth(cut->text), 600 / 6);
    EXPECT_TRUE(canvas.textOut("B")) << "a short name stays whole";
    // The plot keeps most of the width.
    const RecordedOp *zero = canvas.textOut("0");
    const RecordedOp *twenty = canvas.textOut("20");
    ASSERT_TRUE(zero && twenty);
    EXPECT_GT(twenty->args[0] - zero->args[0], 600 * 2 / 3);
}

TEST(ElidedText, CutsWholeCharacters) {
    RecordingCanvas canvas; // 3 pixels a CP932 byte: a kanji 6, "…" 6
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    for (const Case &c :
         {Case{"abc", 9, "abc"}, Case{"abcdef", 12, "ab\u2026"}, Case{"一組二組", 18, "一組\u2026"},
          Case{"一組二組", 17, "一\u2026"}, Case{"一組二組", 3, "\u2026"}})
        EXPECT_EQ(plot::elidedText(canvas, c.text, c.width), c.expected) << c.text << " in " << c.width;
}
