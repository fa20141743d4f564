// Box plots on a recording canvas: the shared scale's steps, and each row's parts where its values put them.
#include "RecordingCanvas.h"

#include "plot/BoxPlots.h"

#include <gtest/gtest.h>

using Kind = RecordedOp::Kind;

TEST(BoxScale, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double min, max;
        long double low, high, step;
    };
    for (const Case &c : {Case{2, 12, 2, 12, 2}, Case{0.12, 0.31, 0.1L, 0.35L, 0.05L}, Case{144.1, 182.9, 140, 190, 10},
                          Case{-7, 2, -8, 2, 2}, Case{5, 5, 4, 6, 0.5L}}) {
        const plot::BoxScale s = plot::boxScaleFor(c.min, c.max);
        EXPECT_NEAR(static_cast<double>(s.low), static_cast<double>(c.low), 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(static_cast<double>(s.high), static_cast<double>(c.high), 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(static_cast<double>(s.step), static_cast<double>(c.step), 1e-12) << c.min << " " << c.max;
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
