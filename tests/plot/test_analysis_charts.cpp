// The analysis charts on a recording canvas: the box plot and the histogram under it share their columns,
// and the overlaid polygons keep each data set's colour, line and share apart, with a legend.
#include "RecordingCanvas.h"

#include "plot/AnalysisCharts.h"
#include "plot/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

using Kind = RecordedOp::Kind;

namespace {

// The column of a TextOut's centre (labels are centred on their value).
int labelCentre(const RecordingCanvas &canvas, const RecordedOp &label) {
    return label.args[0] + const_cast<RecordingCanvas &>(canvas).TextWidth(label.text) / 2;
}

// Every TextOut of the text, in order.
std::vector<RecordedOp> textsOf(const RecordingCanvas &canvas, const std::string &text) {
    std::vector<RecordedOp> out;
    for (const RecordedOp &op : canvas.of(Kind::TextOut))
        if (op.text == text)
            out.push_back(op);
    return out;
}

} // namespace

TEST(BoxPlotOverHistogram, TheBoxAndTheBarsShareTheirColumns) {
    RecordingCanvas canvas;
    // Q1 = 10 and Q3 = 20 lie on class boundaries: the box's edges are the bars' edges.
    const plot::BoxPlotData set{"組", 10, 15, 20, 15, 0, 30, {}};
    const plot::ClassCounts classes{{0, 10, 20, 30, 40}, {3, 7, 12, 1}};
    const plot::BoxScale scale = plot::stackedScale(0, 30, &classes);
    EXPECT_EQ(static_cast<double>(scale.high), 40.0) << "the scale holds the last class";
    plot::drawBoxPlotOverHistogram(canvas, set, scale, &classes, {0, 0, 500, 400});

    const auto rects = canvas.of(Kind::Rectangle);
    std::vector<RecordedOp> bars, boxes;
    for (const RecordedOp &r : rects)
        if (r.brush.color == plot::clSkyBlue)
            (r.args[1] < 130 ? boxes : bars).push_back(r);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(bars.size(), 4u);
    // Rectangles exclude their right edge, so a box ending at x draws to x + 1, as a bar ending there does.
    EXPECT_EQ(boxes[0].args[0], bars[1].args[0]);
    EXPECT_EQ(boxes[0].args[2], bars[2].args[0] + 1);
    EXPECT_EQ(boxes[0].args[2], bars[1].args[2]);
    // The tallest bar (12) reaches highest; the bars stand on one axis.
    EXPECT_LT(bars[2].args[1], bars[1].args[1]);
    EXPECT_LT(bars[1].args[1], bars[0].args[1]);
    EXPECT_EQ(bars[0].args[3], bars[3].args[3]);
    // Both scales label the value 20 in the same column (the box plot's steps, the histogram's boundaries).
    const auto twenties = textsOf(canvas, "20");
    ASSERT_EQ(twenties.size(), 2u);
    EXPECT_EQ(labelCentre(canvas, twenties[0]), labelCentre(canvas, twenties[1]));
    EXPECT_NE(canvas.textOut("度数"), nullptr);
}

TEST(BoxPlotOverHistogram, WithoutClassesTheBoxPlotIsAlone) {
    RecordingCanvas alone, reference;
    const plot::BoxPlotData set{"", 2, 5, 7, 5, 1, 9, {20}};
    const plot::BoxScale scale = plot::stackedScale(1, 20, nullptr);
    plot::drawBoxPlotOverHistogram(alone, set, scale, nullptr, {0, 0, 400, 300});
    plot::drawBoxPlots(reference, {set}, scale, {0, 0, 400, 300});
    EXPECT_EQ(alone.strs(), reference.strs());
    EXPECT_EQ(alone.textOut("度数"), nullptr);
}

TEST(SeriesStyles, OkabeItoColoursAndLinesThatDifferFromTheirNeighbours) {
    const char *expected[] = {"E69F00", "56B4E9", "009E73", "F0E442", "0072B2", "D55E00", "CC79A7", "000000"};
    for (std::size_t i = 0; i < plot::kMaxSeries; ++i) {
        const plot::Color c = plot::seriesStyle(i).color;
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", plot::colorRed(c), plot::colorGreen(c),
                      plot::colorBlue(c));
        EXPECT_EQ(std::string(hex), expected[i]) << "series " << i;
        if (i > 0) {
            EXPECT_NE(plot::seriesStyle(i).style, plot::seriesStyle(i - 1).style) << "series " << i;
        }
        EXPECT_NE(plot::seriesStyle(i).style, plot::PenStyle::psClear);
    }
    // The boxes halfway to white: black gives grey, on which the black median line shows.
    EXPECT_EQ(plot::boxFill(7), 0x808080u);
    EXPECT_EQ(plot::boxFill(0), 0x80CFF3u) << "E69F00 halfway to white is F3CF80";
}

TEST(RelativePolygons, EachSeriesInItsColourAtItsSharesWithALegend) {
    RecordingCanvas canvas;
    // Classes 0-10-20-30. A: 3 of its 5 values in the middle class; B: all of them in the first.
    const std::vector<long double> boundaries{0, 10, 20, 30};
    const std::vector<plot::PolygonSeries> series{{"A組", {1, 3, 1}, 5}, {"B組", {3, 0, 0}, 3}};
    plot::drawRelativePolygons(canvas, boundaries, series, {0, 0, 600, 400});

    // The legend names both, one above the other, right of the plot.
    const RecordedOp *a = canvas.textOut("A組");
    const RecordedOp *b = canvas.textOut("B組");
    ASSERT_TRUE(a && b);
    EXPECT_LT(a->args[1], b->args[1]);
    // The share scale reaches 1 (B's whole set in one class); its label 0.6 marks where A's peak lies.
    const RecordedOp *half = canvas.textOut("0.6");
    const RecordedOp *one = canvas.textOut("1");
    ASSERT_TRUE(half && one);
    // The polygons' strokes by colour, the legend's samples (left of the names) apart.
    std::map<plot::Color, std::vector<RecordedOp>> lines;
    std::size_t samples = 0;
    for (const RecordedOp &op : canvas.of(Kind::LineTo)) {
        if (op.args[0] >= a->args[0] - 20)
            ++samples;
        else
            lines[op.pen.color].push_back(op);
    }
    EXPECT_EQ(samples, 4u) << "a sample of two strokes per series";
    const plot::SeriesStyle styleA = plot::seriesStyle(0), styleB = plot::seriesStyle(1);
    ASSERT_FALSE(lines[styleA.color].empty());
    ASSERT_FALSE(lines[styleB.color].empty());
    for (const RecordedOp &op : lines[styleB.color])
        EXPECT_EQ(op.pen.style, styleB.style);
    const auto topOf = [](const std::vector<RecordedOp> &ops) {
        int top = 1 << 30;
        for (const RecordedOp &op : ops)
            top = std::min(top, op.args[1]);
        return top;
    };
    const int textHeight = canvas.TextHeight("0");
    EXPECT_EQ(topOf(lines[styleA.color]), half->args[1] + textHeight / 2);
    EXPECT_EQ(topOf(lines[styleB.color]), one->args[1] + textHeight / 2);
    // Each polygon: from 0 half a class before the first class to 0 half a class after the last, through
    // the three class marks, two strokes side by side per segment.
    EXPECT_EQ(lines[styleA.color].size(), 2u * 4u);
}

TEST(TextTable, ColumnsAsWideAsTheirTextsNumbersRightAligned) {
    RecordingCanvas canvas; // 3 pixels a byte, 12 high: padding 1 byte's half, at least 2
    const int bottom =
        plot::drawTextTable(canvas, {{"項目", "A"}, {"平均値", "3.5"}, {"範囲", "12"}}, 10, 20);
    const int pad = 2, rowHeight = 12 + 2 * pad;
    EXPECT_EQ(bottom, 20 + 3 * rowHeight);
    // The label column fits "平均値" (6 bytes), the value column "3.5" (3 bytes).
    const RecordedOp *three = canvas.textOut("3.5");
    const RecordedOp *twelve = canvas.textOut("12");
    ASSERT_TRUE(three && twelve);
    const int valueLeft = 10 + 18 + 2 * pad;
    EXPECT_EQ(three->args[0], valueLeft + pad);
    EXPECT_EQ(twelve->args[0] + 6, three->args[0] + 9) << "right-aligned";
    EXPECT_EQ(canvas.textOut("平均値")->args[0], 10 + pad);
}

TEST(AxisLabels, EveryKthBoundaryWithOneKThroughout) {
    // Boundaries 750 .. 3000: "750" is narrower than the rest, which let a greedy skip label 750 and 1000
    // and then only every other. At each width the labelled boundaries are every k-th from the first.
    std::vector<long double> boundaries;
    for (int b = 750; b <= 3000; b += 250)
        boundaries.push_back(b);
    for (int width = 300; width <= 700; width += 5) {
        RecordingCanvas canvas(8, 13);
        plot::drawRelativePolygons(canvas, boundaries, {}, {0, 0, width, 300});
        std::vector<std::size_t> shown;
        for (const RecordedOp &op : canvas.of(Kind::TextOut))
            for (std::size_t i = 0; i < boundaries.size(); ++i)
                if (op.args[1] > 250 && op.text == std::to_string(static_cast<int>(boundaries[i])))
                    shown.push_back(i);
        ASSERT_GE(shown.size(), 2u) << width;
        const std::size_t k = shown[1] - shown[0];
        EXPECT_EQ(shown[0], 0u) << width;
        for (std::size_t j = 1; j < shown.size(); ++j)
            EXPECT_EQ(shown[j] - shown[j - 1], k) << width << ": label " << boundaries[shown[j]];
        EXPECT_GT(shown.back() + k, boundaries.size() - 1) << width << ": every k-th up to the last";
    }
}

TEST(RelativePolygons, ASeriesKeepsTheStyleItIsGiven) {
    RecordingCanvas canvas;
    // The sets of palette slots 2 and 0, in this order, as after the comparison's first set was removed.
    const std::vector<plot::PolygonSeries> series{{"C", {1, 1}, 2, 2}, {"D", {2, 0}, 2, 0}};
    plot::drawRelativePolygons(canvas, {0, 10, 20}, series, {0, 0, 400, 300});
    std::set<plot::Color> colours;
    for (const RecordedOp &op : canvas.of(Kind::LineTo))
        colours.insert(op.pen.color);
    EXPECT_TRUE(colours.count(plot::seriesStyle(2).color));
    EXPECT_TRUE(colours.count(plot::seriesStyle(0).color));
    EXPECT_FALSE(colours.count(plot::seriesStyle(1).color));
}

TEST(Comparison, TheBoxPlotsAndThePolygonsShareTheirColumns) {
    // Names and a legend of different widths; classes from 140 to 180, a value below them.
    plot::Comparison c;
    c.sets = {{"heights", 150, 155, 160, 155, 141, 170, {}, plot::boxFill(0)},
              {"組2", 145, 150, 158, 151, 139.5, 176, {}, plot::boxFill(1)}};
    c.minimum = 139.5;
    c.maximum = 176;
    for (long double b = 140; b <= 180; b += 5)
        c.boundaries.push_back(b);
    c.series = {{"heights", {2, 5, 9, 12, 8, 3, 1, 0}, 40, 0}, {"組2", {4, 6, 8, 9, 5, 2, 1, 2}, 38, 1}};
    const plot::BoxScale scale = plot::comparisonScale(c);
    EXPECT_LE(static_cast<double>(scale.low), 137.5) << "room for the polygons' closing at 0";
    EXPECT_GE(static_cast<double>(scale.high), 182.5);

    for (int width : {705, 500}) {
        RecordingCanvas boxes(8, 13), polygons(8, 13);
        plot::drawComparisonBoxPlots(boxes, c, {0, 0, width, 300});
        plot::drawComparisonPolygons(polygons, c, {0, 0, width, 376});
        EXPECT_EQ(levelAxis(boxes), levelAxis(polygons)) << width;
        // A value labelled on both axes lies in one column.
        const RecordedOp *upper = boxes.textOut("150");
        const RecordedOp *lower = polygons.textOut("150");
        ASSERT_TRUE(upper && lower) << width;
        EXPECT_EQ(labelCentre(boxes, *upper), labelCentre(polygons, *lower)) << width;
        // Each box in its set's colour.
        std::vector<plot::Color> fills;
        for (const RecordedOp &r : boxes.of(Kind::Rectangle))
            if (r.brush.color != plot::clWhite)
                fills.push_back(r.brush.color);
        EXPECT_EQ(fills, (std::vector<plot::Color>{plot::boxFill(0), plot::boxFill(1)}));
    }
}

TEST(AnalysisCharts, LargeMagnitudesDrawInsideTheirArea) {
    // One value at 1e20 whose classes start there 1 wide: the boundaries coincide (1e20 + 1 is 1e20).
    const plot::ClassCounts classes{{1e20L, 1e20L}, {0}};
    const plot::BoxPlotData set{"", 1e20, 1e20, 1e20, 1e20, 1e20, 1e20, {}};
    RecordingCanvas stacked;
    plot::drawBoxPlotOverHistogram(stacked, set, plot::stackedScale(1e20, 1e20, &classes), &classes,
                                   {0, 0, 400, 300});
    EXPECT_EQ(stacked.outside(0, 0, 400, 300), std::vector<std::string>{});
    std::size_t boxes = 0;
    for (const RecordedOp &r : stacked.of(Kind::Rectangle))
        boxes += r.brush.color == plot::clSkyBlue;
    EXPECT_EQ(boxes, 1u) << "the box is drawn";

    // Polygons on coinciding classes, on a scale of their own and on the comparison's.
    plot::Comparison c;
    c.sets = {set};
    c.minimum = c.maximum = 1e20;
    c.boundaries = classes.boundaries;
    c.series = {{"A", {0}, 1, 0}};
    RecordingCanvas own, shared;
    plot::drawRelativePolygons(own, c.boundaries, c.series, {0, 0, 400, 300});
    plot::drawComparisonPolygons(shared, c, {0, 0, 400, 300});
    EXPECT_EQ(own.outside(0, 0, 400, 300), std::vector<std::string>{});
    EXPECT_EQ(shared.outside(0, 0, 400, 300), std::vector<std::string>{});
}

TEST(TextTable, AWideTableTakesSmallerTypeToFitItsWidth) {
    RecordingCanvas canvas; // 3 pixels a byte at 9 points, 2 at 6, 1 at 4
    canvas.setByteWidthForSize(6, 2);
    canvas.setByteWidthForSize(5, 2);
    canvas.setByteWidthForSize(4, 1);
    canvas.font.size = 9;
    const std::vector<std::vector<std::string>> rows{{"項目", "組1", "組2"},
                                                     {"平均値", "1.66666666666667", "2.66666666666667"}};
    struct Case {
        int maxWidth;
        int size; // the type the table is drawn in
    };
    // 127 pixels wide at 9 points (and at 8 and 7, measured as 9 here), 89 at 6, 51 at 4.
    for (const Case &c : {Case{0, 9}, Case{200, 9}, Case{127, 9}, Case{126, 6}, Case{89, 6}, Case{60, 4}}) {
        RecordingCanvas drawn = canvas;
        plot::drawTextTable(drawn, rows, 10, 20, c.maxWidth);
        const auto cells = drawn.of(Kind::Rectangle);
        ASSERT_FALSE(cells.empty());
        for (const RecordedOp &text : drawn.of(Kind::TextOut))
            EXPECT_EQ(text.font.size, c.size) << c.maxWidth << ": " << text.text;
        if (c.maxWidth > 0) {
            EXPECT_LE(cells.back().args[2] - 10, c.maxWidth) << c.maxWidth;
        }
    }
}
