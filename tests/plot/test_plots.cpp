// The histogram and the frequency polygon on the paint box's area, as exact operation lists.
#include "ChartCases.h"
#include "RecordingCanvas.h"

#include "plot/Charts.h"
#include "runtime/Messages.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace chartcases;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Kind = RecordedOp::Kind;

namespace {

// Everything up to the plot for the four-class example with units "cm" and "人", no title line.
std::vector<std::string> fourClassFrame() {
    return {"Rectangle(0,0,289,225)",
            // axes
            "MoveTo(43,22)", "LineTo(43,202)", "LineTo(260,202)",
            // class boundaries 0 .. 40, tops at 93 % of the height
            "TextOut(79,209,0)", "TextOut(115,209,10)", "TextOut(153,209,20)", "TextOut(190,209,30)",
            "TextOut(228,209,40)",
            // unit captions
            "TextOut(257,207,(cm))", "TextOut(31,9,(人))",
            // Y scale: labels centred on y 202, 149, 96, 43, grid lines above the axis only
            "TextOut(37,196,0)", "MoveTo(43,149)", "LineTo(260,149)", "TextOut(37,143,5)", "MoveTo(43,96)",
            "LineTo(260,96)", "TextOut(34,90,10)", "MoveTo(43,43)", "LineTo(260,43)", "TextOut(34,37,15)"};
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

plot::ChartParams withUnits(plot::ChartParams p) {
    p.xUnit = "cm";
    p.yUnit = "人";
    return p;
}

} // namespace

TEST(Histogram, FourClassesOnPaintBox) {
    RecordingCanvas canvas;
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, withUnits(fourClasses()), kPaintBox, fourCounts()), "");
    EXPECT_THAT(canvas.strs(),
                ElementsAreArray(
                    concat(fourClassFrame(), {"FillRect(80,170,118,202)", "Rectangle(80,170,118,202)",
                                              "FillRect(118,128,156,202)", "Rectangle(118,128,156,202)",
                                              "FillRect(156,75,193,202)", "Rectangle(156,75,193,202)",
                                              "FillRect(193,149,231,202)", "Rectangle(193,149,231,202)"})));
}

TEST(Histogram, BarsAreSkyBlueWithBlackOutlines) {
    RecordingCanvas canvas;
    plot::drawHistogram(canvas, fourClasses(), kPaintBox, fourCounts());
    const auto fills = canvas.of(Kind::FillRect);
    ASSERT_EQ(fills.size(), 4u);
    for (const RecordedOp &op : fills) {
        EXPECT_EQ(op.brush.color, plot::clSkyBlue);
        EXPECT_EQ(op.brush.style, plot::BrushStyle::bsSolid);
    }
    // The first fill comes before any pen colour of the plot: the Y scale's grey is still set.
    EXPECT_EQ(fills[0].pen.color, plot::clMedGray);
    const auto rects = canvas.of(Kind::Rectangle);
    ASSERT_EQ(rects.size(), 5u);
    for (std::size_t i = 1; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i].pen.color, plot::clBlack);
        EXPECT_EQ(rects[i].pen.style, plot::PenStyle::psSolid);
        EXPECT_EQ(rects[i].brush.color, plot::clSkyBlue);
    }
}

TEST(Polygon, FourClassesOnPaintBox) {
    RecordingCanvas canvas; // a blank is 3 pixels wide: the circle radius
    ASSERT_EQ(drawChart(plot::drawPolygon, canvas, withUnits(fourClasses()), kPaintBox, fourCounts()), "");
    EXPECT_THAT(
        canvas.strs(),
        ElementsAreArray(concat(fourClassFrame(), {"MoveTo(62,202)", "LineTo(99,170)", "LineTo(137,128)",
                                                   "LineTo(174,75)", "LineTo(212,149)", "LineTo(249,202)",
                                                   "Ellipse(59,199,65,205)", "Ellipse(96,167,102,173)",
                                                   "Ellipse(134,125,140,131)", "Ellipse(171,72,177,78)",
                                                   "Ellipse(209,146,215,152)", "Ellipse(246,199,252,205)"})));
    for (const RecordedOp &op : canvas.of(Kind::Ellipse)) {
        EXPECT_EQ(op.pen.color, plot::clBlack);
        EXPECT_EQ(op.pen.style, plot::PenStyle::psSolid);
        EXPECT_EQ(op.brush.color, plot::clSkyBlue);
        EXPECT_EQ(op.brush.style, plot::BrushStyle::bsSolid);
    }
}

TEST(Polygon, CircleRadiusIsTheWidthOfABlankInTheChartFont) {
    RecordingCanvas canvas(5);
    canvas.setByteWidthForSize(7, 1); // a radius measured in the marker font would show as 1
    plot::drawPolygon(canvas, fourClasses(), kPaintBox, fourCounts());
    const auto circles = canvas.of(Kind::Ellipse);
    ASSERT_EQ(circles.size(), 6u);
    EXPECT_EQ(circles[1].str(), "Ellipse(94,165,104,175)");
}

struct PlotCase {
    const char *name;
    plot::ChartParams para;
    plot::Frequencies counts;
    std::vector<std::string> bars;    // FillRect / Rectangle arguments of the histogram
    std::vector<std::string> polygon; // MoveTo / LineTo of the polygon's line
};

static void PrintTo(const PlotCase &c, std::ostream *os) {
    *os << c.name;
}

class PlotCases : public ::testing::TestWithParam<PlotCase> {};

static plot::ChartParams classes(int k, int yStep) {
    plot::ChartParams p = fourClasses();
    p.classCount = k;
    p.yStep = yStep;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Plots, PlotCases,
    ::testing::Values(
        // One class: the bar takes the single slot; the polygon ends beyond the X axis (x 260).
        PlotCase{"OneClass",
                 classes(1, 5),
                 {0, 4},
                 {"FillRect(137,99,231,202)", "Rectangle(137,99,231,202)"},
                 {"MoveTo(90,202)", "LineTo(184,99)", "LineTo(278,202)"}},
        // A class with frequency 0: no height, its vertex on the X axis.
        PlotCase{"ZeroFrequency",
                 classes(4, 5),
                 {0, 3, 0, 12, 5},
                 {"FillRect(80,170,118,202)", "Rectangle(80,170,118,202)", "FillRect(118,202,156,202)",
                  "Rectangle(118,202,156,202)", "FillRect(156,75,193,202)", "Rectangle(156,75,193,202)",
                  "FillRect(193,149,231,202)", "Rectangle(193,149,231,202)"},
                 {"MoveTo(62,202)", "LineTo(99,170)", "LineTo(137,202)", "LineTo(174,75)", "LineTo(212,149)",
                  "LineTo(249,202)"}},
        // Two classes: the end vertex lies at about 90.8 % of the width.
        PlotCase{"TwoClasses",
                 classes(2, 1),
                 {0, 1, 2},
                 {"FillRect(105,166,168,202)", "Rectangle(105,166,168,202)", "FillRect(168,130,231,202)",
                  "Rectangle(168,130,231,202)"},
                 {"MoveTo(74,202)", "LineTo(137,166)", "LineTo(199,130)", "LineTo(262,202)"}}),
    [](const ::testing::TestParamInfo<PlotCase> &info) { return std::string(info.param.name); });

// The plot's operations of the given kinds: everything after the frame's last text.
static std::vector<std::string> plotOps(const RecordingCanvas &canvas, std::initializer_list<Kind> kinds) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < canvas.ops.size(); ++i)
        if (canvas.ops[i].kind == Kind::TextOut)
            start = i + 1;
    std::vector<std::string> out;
    for (std::size_t i = start; i < canvas.ops.size(); ++i)
        if (std::find(kinds.begin(), kinds.end(), canvas.ops[i].kind) != kinds.end())
            out.push_back(canvas.ops[i].str());
    return out;
}

TEST_P(PlotCases, BarsAndPolygonLine) {
    const PlotCase &c = GetParam();
    RecordingCanvas hist;
    ASSERT_EQ(drawChart(plot::drawHistogram, hist, c.para, kPaintBox, c.counts), "");
    EXPECT_THAT(plotOps(hist, {Kind::FillRect, Kind::Rectangle, Kind::MoveTo, Kind::LineTo, Kind::Ellipse}),
                ElementsAreArray(c.bars));

    RecordingCanvas poly;
    ASSERT_EQ(drawChart(plot::drawPolygon, poly, c.para, kPaintBox, c.counts), "");
    EXPECT_THAT(plotOps(poly, {Kind::FillRect, Kind::Rectangle, Kind::MoveTo, Kind::LineTo}),
                ElementsAreArray(c.polygon));
    EXPECT_EQ(poly.of(Kind::Ellipse).size(), c.counts.size() + 1);
}

TEST(Plots, MarkersComeAfterThePlotAndOverIt) {
    for (Renderer render : {plot::drawHistogram, plot::drawPolygon}) {
        RecordingCanvas canvas(3);
        canvas.setByteWidthForSize(7, 2);
        plot::ChartParams p = fourClasses();
        p.showStats = true;
        ASSERT_EQ(drawChart(render, canvas, p, kPaintBox, fourCounts()), "");
        const auto &ops = canvas.ops;
        ASSERT_GE(ops.size(), 6u);
        const std::vector<std::string> tail{ops[ops.size() - 6].str(), ops[ops.size() - 5].str(),
                                            ops[ops.size() - 4].str(), ops[ops.size() - 3].str(),
                                            ops[ops.size() - 2].str(), ops[ops.size() - 1].str()};
        EXPECT_THAT(tail, ElementsAre("MoveTo(168,202)", "LineTo(168,22)", "MoveTo(174,202)",
                                      "LineTo(174,22)", "TextOut(162,4,平均値)", "TextOut(168,15,中央値)"));
        const RecordedOp &beforeMarkers = ops[ops.size() - 7];
        EXPECT_EQ(beforeMarkers.kind, render == plot::drawHistogram ? Kind::Rectangle : Kind::Ellipse);
    }
}

// The detailed table's two charts: shares of the total on a scale of shares, on the same frame.
TEST(ShareCharts, RelativePolygonAndCumulativeLineOnTheFourClasses) {
    const auto lines = [](const RecordingCanvas &canvas) {
        std::vector<std::string> out;
        for (const std::string &s : canvas.strs())
            if (s.rfind("MoveTo(", 0) == 0 || s.rfind("LineTo(", 0) == 0 || s.rfind("TextOut(", 0) == 0)
                out.push_back(s);
        return out;
    };
    // 3, 7, 12, 5 of 27: the highest share 0.44 gives grid lines 0.1 .. 0.5 (top 0.51).
    RecordingCanvas relative;
    ASSERT_EQ(drawChart(plot::drawRelativePolygon, relative, fourClasses(), kPaintBox, fourCounts()), "");
    const std::vector<std::string> r = lines(relative);
    const std::vector<std::string> polygonLine{"MoveTo(62,202)", "LineTo(99,163)",  "LineTo(137,110)",
                                               "LineTo(174,45)", "LineTo(212,137)", "LineTo(249,202)"};
    EXPECT_TRUE(std::search(r.begin(), r.end(), polygonLine.begin(), polygonLine.end()) != r.end())
        << ::testing::PrintToString(r);
    for (const char *label : {",0)", ",0.1)", ",0.2)", ",0.3)", ",0.4)", ",0.5)"})
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const std::string &s) { return s.ends_with(label); }))
            << label;

    // Cumulative 3, 10, 22, 27: from (B(0), 0) to (B(4), 1) at the class boundaries; grid 0.2 .. 1.
    RecordingCanvas cumulative;
    ASSERT_EQ(drawChart(plot::drawCumulative, cumulative, fourClasses(), kPaintBox, fourCounts()), "");
    const std::vector<std::string> c = lines(cumulative);
    const std::vector<std::string> cumulativeLine{"MoveTo(80,202)", "LineTo(118,182)", "LineTo(156,137)",
                                                  "LineTo(193,58)", "LineTo(231,26)"};
    EXPECT_TRUE(std::search(c.begin(), c.end(), cumulativeLine.begin(), cumulativeLine.end()) != c.end())
        << ::testing::PrintToString(c);
    for (const char *label : {",0.2)", ",0.4)", ",0.6)", ",0.8)", ",1)"})
        EXPECT_TRUE(std::any_of(c.begin(), c.end(), [&](const std::string &s) { return s.ends_with(label); }))
            << label;

    // No value in the classes: the lines lie on the axis, nothing divides by zero.
    for (auto render : {plot::drawRelativePolygon, plot::drawCumulative}) {
        RecordingCanvas empty;
        ASSERT_EQ(drawChart(render, empty, fourClasses(), kPaintBox, {0, 0, 0, 0, 0}), "");
        for (const RecordedOp &op : empty.of(Kind::Ellipse))
            EXPECT_EQ(op.args[1] + 3, 202);
    }
}

// A share has no unit: the Y unit gives way to the scale's own caption on both share charts, the X unit
// stays.
TEST(ShareCharts, TheCaptionTakesTheYUnitsPlace) {
    for (const auto &[render, caption] :
         {std::pair<Renderer, const char *>{plot::drawRelativePolygon, "相対度数"},
          std::pair<Renderer, const char *>{plot::drawCumulative, "累積相対度数"}}) {
        SCOPED_TRACE(caption);
        RecordingCanvas canvas;
        ASSERT_EQ(drawChart(render, canvas, withUnits(fourClasses()), kPaintBox, fourCounts()), "");
        const std::vector<std::string> ops = canvas.strs();
        EXPECT_THAT(ops, ::testing::Contains(std::string("TextOut(31,9,") + caption + ")"));
        EXPECT_THAT(ops, ::testing::Contains("TextOut(257,207,(cm))"));
        EXPECT_THAT(ops, ::testing::Not(::testing::Contains(::testing::HasSubstr("(人)"))));
    }
}

// The relative polygon's scale steps 1, 2 or 5 times a power of ten, one step beyond the highest share and
// never beyond 1, so that a low peak still reaches high up the axis.
TEST(ShareCharts, TheRelativeScaleStepsOneTwoFive) {
    struct Case {
        const char *name;
        plot::Frequencies counts;
        std::vector<std::string> labels; // the scale's labels from the bottom
        int peakY;                       // the highest vertex
    };
    // 14 classes of 7 and one of 2 in 100: peak 0.07, steps of 0.02 to 0.08 (top 0.082), the peak at
    // 202.5 - 0.07 / 0.082 x 180 = 48.84.
    plot::Frequencies lowPeak(16, 7);
    lowPeak[0] = 0;
    lowPeak[15] = 2;
    const Case cases[] = {
        {"low peak 0.07", lowPeak, {"0", "0.02", "0.04", "0.06", "0.08"}, 48},
        {"peak 12 of 27", fourCounts(), {"0", "0.1", "0.2", "0.3", "0.4", "0.5"}, 45},
        // everything in one class: 0.2 steps, stopping at 1 (top 1.02), the peak at 202.5 - 1 / 1.02 x 180
        {"all in one class", {0, 0, 9, 0, 0}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, 26},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        plot::ChartParams para = fourClasses();
        para.classCount = static_cast<std::int32_t>(c.counts.size()) - 1;
        RecordingCanvas canvas;
        ASSERT_EQ(drawChart(plot::drawRelativePolygon, canvas, para, kPaintBox, c.counts), "");
        // The scale's labels are the texts drawn right-aligned left of the Y axis at x 43.
        std::vector<std::string> labels;
        for (const RecordedOp &op : canvas.of(Kind::TextOut))
            if (op.args[0] + canvas.TextWidth(op.text + " ") == 43)
                labels.push_back(op.text);
        EXPECT_THAT(labels, ElementsAreArray(c.labels));
        int peak = 1000;
        for (const RecordedOp &op : canvas.of(Kind::Ellipse))
            peak = std::min(peak, op.args[1] + 3);
        EXPECT_EQ(peak, c.peakY);
    }
}

// Width 289 and 10 classes: 17-pixel slots. The histogram labels every boundary while the widest label is
// narrower than a slot, so a 16-pixel "10" leaves 1 pixel between neighbours and "9" and "10" read as
// "910"; the share charts also keep a blank (3 pixels) between them.
TEST(ShareCharts, TheirBoundaryLabelsStayABlankApart) {
    const std::vector<std::string> every{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::vector<std::string> everyOther{"0", "2", "4", "6", "8", "10"};
    const struct {
        Renderer render;
        int widest;
        std::vector<std::string> labels;
    } cases[] = {{plot::drawHistogram, 16, every},
                 {plot::drawRelativePolygon, 13, every},
                 {plot::drawRelativePolygon, 14, everyOther},
                 {plot::drawCumulative, 13, every},
                 {plot::drawCumulative, 16, everyOther}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.widest);
        RecordingCanvas canvas;
        canvas.setTextWidth("10", c.widest);
        plot::ChartParams p = fourClasses();
        p.classCount = 10;
        p.classWidth = 1;
        ASSERT_EQ(drawChart(c.render, canvas, p, kPaintBox, plot::Frequencies(11, 2)), "");
        std::vector<std::string> labels;
        for (const RecordedOp &op : canvas.of(Kind::TextOut))
            if (op.args[1] == 209)
                labels.push_back(op.text);
        EXPECT_THAT(labels, ElementsAreArray(c.labels));
    }
}
