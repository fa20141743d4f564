// The chart frame both renderers share: title line, axes, boundary labels, unit captions, Y scale, markers,
// the canvas state left behind and the drawing left when a division fails.
#include "ChartCases.h"
#include "RecordingCanvas.h"

#include "plot/Charts.h"
#include "runtime/Messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

using namespace chartcases;
using ::testing::ElementsAreArray;
using Kind = RecordedOp::Kind;

namespace {

// The ends of the canvas's coordinate range, used to place a rectangle whose right side would pass
// the upper one.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Walks the operations once, so the result keeps the order of drawing even when several kinds are
// asked for, and a MoveTo stays in front of its LineTo.
std::vector<std::string> strsOf(const RecordingCanvas &canvas, std::initializer_list<Kind> kinds) {
    std::vector<std::string> out;
    for (const RecordedOp &op : canvas.ops)
        for (Kind k : kinds)
            if (op.kind == k)
                out.push_back(op.str());
    return out;
}

// The axes: the first MoveTo and the two LineTo after it.
std::vector<std::string> axesOf(const RecordingCanvas &canvas) {
    // This relies on the axes being the first lines of the chart: the border before them is a
    // Rectangle and the title a TextOut. The min keeps the range valid when a drawing stopped
    // before three lines.
    const auto lines = strsOf(canvas, {Kind::MoveTo, Kind::LineTo});
    return {lines.begin(), lines.begin() + std::min<std::size_t>(3, lines.size())};
}

// Texts drawn at the top of the boundary labels' row, in order.
std::vector<std::string> labelTexts(const RecordingCanvas &canvas, int top) {
    // The row is matched by its exact y, so the captions two pixels higher stay out. In the paint
    // box the row is 209, or 210 below a title line.
    std::vector<std::string> out;
    for (const RecordedOp &op : canvas.of(Kind::TextOut))
        if (op.args[1] == top)
            out.push_back(op.text);
    return out;
}

} // namespace

// ---- Title line ----

struct TitleCase {
    // Also becomes the last part of the test's name, so it must be unique within the suite and
    // made of letters, digits and underscores.
    const char *name;
    plot::ChartRect rect;
    std::string startText;
    std::string widthText;
    int titleWidth;                // 0: the canvas's own measure (3 pixels a byte)
    std::string title;             // expected TextOut of the title, empty when there is none
    std::vector<std::string> axes; // the plot area below the title shows in the axes
};

// GoogleTest finds this overload through the parameter's type and prints the name in a failure
// instead of the struct's raw bytes.
static void PrintTo(const TitleCase &c, std::ostream *os) {
    *os << c.name;
}

class TitleCases : public ::testing::TestWithParam<TitleCase> {};

// The recording canvas counts two bytes for a kanji, so the first title is 20 bytes or 60 pixels
// wide and starts at 144.5 - 30, truncated to 114. The axes stand at 15 % and 90 % of the width
// and at 10 % and 90 % of the plot area's height: without a title 22 and 202, below one 23 + 20 =
// 43 and 23 + 181 = 204. In OffsetRect the same figures move by (10, 20).
INSTANTIATE_TEST_SUITE_P(
    Frame, TitleCases,
    ::testing::Values(
        // A 12-pixel text: top at 5 % of 225 (y 11); the plot area becomes Top 23, Height 202.
        TitleCase{"OnPaintBox",
                  kPaintBox,
                  "0",
                  "10",
                  0,
                  "TextOut(114,11,階級の最小値=0 幅=10)",
                  {"MoveTo(43,43)", "LineTo(43,204)", "LineTo(260,204)"}},
        TitleCase{"OffsetRect",
                  {10, 20, 289, 225},
                  "0",
                  "10",
                  0,
                  "TextOut(124,31,階級の最小値=0 幅=10)",
                  {"MoveTo(53,63)", "LineTo(53,224)", "LineTo(270,224)"}},
        // Odd width on an even rectangle: 144 - 50.5 truncates to 93.
        TitleCase{"OddWidth",
                  {0, 0, 288, 225},
                  "0",
                  "10",
                  101,
                  "TextOut(93,11,階級の最小値=0 幅=10)",
                  {"MoveTo(43,43)", "LineTo(43,204)", "LineTo(259,204)"}},
        TitleCase{"EvenWidth",
                  {0, 0, 288, 225},
                  "0",
                  "10",
                  100,
                  "TextOut(94,11,階級の最小値=0 幅=10)",
                  {"MoveTo(43,43)", "LineTo(43,204)", "LineTo(259,204)"}},
        // Wider than the rectangle: -25.5 truncates toward zero.
        TitleCase{"WiderThanRect",
                  {0, 0, 100, 225},
                  "0",
                  "10",
                  151,
                  "TextOut(-25,11,階級の最小値=0 幅=10)",
                  {"MoveTo(15,43)", "LineTo(15,204)", "LineTo(90,204)"}},
        // Only the lower bound decides whether there is a title line.
        TitleCase{"EmptyWidthText",
                  kPaintBox,
                  "5",
                  "",
                  0,
                  "TextOut(117,11,階級の最小値=5 幅=)",
                  {"MoveTo(43,43)", "LineTo(43,204)", "LineTo(260,204)"}},
        TitleCase{"OnlyWidthText",
                  kPaintBox,
                  "",
                  "10",
                  0,
                  "",
                  {"MoveTo(43,22)", "LineTo(43,202)", "LineTo(260,202)"}}),
    [](const ::testing::TestParamInfo<TitleCase> &info) { return std::string(info.param.name); });

TEST_P(TitleCases, TitleAndPlotArea) {
    const TitleCase &c = GetParam();
    RecordingCanvas canvas;
    plot::ChartParams p = fourClasses();
    p.startText = c.startText;
    p.widthText = c.widthText;
    // The width is stored for one exact string, so this must spell the title just as the renderer
    // does; a different spelling would fall back to 3 pixels a byte.
    if (c.titleWidth)
        canvas.setTextWidth(std::string("階級の最小値=") + c.startText + " 幅=" + c.widthText, c.titleWidth);
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, p, c.rect, fourCounts()), "");
    // The checks below index the first two operations, so a shorter recording has to end the test
    // here.
    ASSERT_GE(canvas.ops.size(), 2u);
    // The border takes the whole rectangle whatever the title.
    EXPECT_EQ(canvas.ops[0].str(), "Rectangle(" + std::to_string(c.rect.left) + "," +
                                       std::to_string(c.rect.top) + "," +
                                       std::to_string(c.rect.left + c.rect.width) + "," +
                                       std::to_string(c.rect.top + c.rect.height) + ")");
    // With no title the axes follow the border directly, which also shows that no empty text is
    // drawn in its place.
    if (c.title.empty())
        EXPECT_EQ(canvas.ops[1].kind, Kind::MoveTo);
    else
        EXPECT_EQ(canvas.ops[1].str(), c.title);
    EXPECT_THAT(axesOf(canvas), ElementsAreArray(c.axes));
}

// Everything below the title is placed in the reduced plot area, not in the whole rectangle. The
// same items without a title are at 209 for the labels, 207 and 9 for the captions and 4 and 15
// for the marker names.
TEST(Frame, PlacesBelowATitleLine) {
    RecordingCanvas canvas;
    plot::ChartParams p = fourClasses();
    p.startText = "0";
    p.widthText = "10";
    p.xUnit = "cm";
    p.yUnit = "人";
    p.showStats = true;
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, p, kPaintBox, fourCounts()), "");
    // Top 23, Height 202: labels at 23 + 187, captions at 23 + 185 and 23 + 8, markers from 204 up to 43.
    EXPECT_EQ(labelTexts(canvas, 210), (std::vector<std::string>{"0", "10", "20", "30", "40"}));
    EXPECT_EQ(canvas.textOut("(cm)")->str(), "TextOut(257,208,(cm))");
    EXPECT_EQ(canvas.textOut("(人)")->str(), "TextOut(31,31,(人))");
    const auto lines = strsOf(canvas, {Kind::MoveTo, Kind::LineTo});
    // The markers are the last lines of the chart, so the final four line operations are the
    // mean's pair and then the median's.
    EXPECT_THAT(std::vector<std::string>(lines.end() - 4, lines.end()),
                ElementsAreArray({"MoveTo(168,204)", "LineTo(168,43)", "MoveTo(174,204)", "LineTo(174,43)"}));
    EXPECT_EQ(canvas.textOut("平均値")->args[1], 27);
    EXPECT_EQ(canvas.textOut("中央値")->args[1], 37);
}

// ---- Class-boundary labels ----

struct StrideCase {
    // Serves as the test's name, under the same limits as in TitleCase.
    const char *name;
    int classCount;
    double classStart;
    double classWidth;
    // Empty when the canvas's own measure will do. It may name a label that the stride then leaves
    // out, since the widths of all the boundaries count, not just those of the labels drawn.
    std::string widest; // a label given a width of its own
    int widestWidth;
    std::vector<std::string> labels;
};

static void PrintTo(const StrideCase &c, std::ostream *os) {
    *os << c.name;
}

class StrideCases : public ::testing::TestWithParam<StrideCase> {};

// The stride is the widest label's width divided by the slot width in whole numbers, plus one.
// With slots of 17 pixels a width of 16 gives 0 + 1, so every boundary is labelled; 17 gives 1 + 1
// = 2 and 34 gives 2 + 1 = 3. In OnePixelSlots 9 / 1 + 1 = 10. Labels start at boundary 0, so the
// last boundary gets one only when the stride divides the class count.
INSTANTIATE_TEST_SUITE_P(
    Frame, StrideCases,
    ::testing::Values(
        // Width 289, 10 classes: slot width 17.
        StrideCase{
            "NarrowerThanSlot", 10, 0, 1, "10", 16, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        StrideCase{"AsWideAsSlot", 10, 0, 1, "10", 17, {"0", "2", "4", "6", "8", "10"}},
        StrideCase{"TwiceTheSlot", 10, 0, 1, "10", 34, {"0", "3", "6", "9"}},
        // The widest label need not be the last one; boundary 0 always has its label.
        StrideCase{"WidestInTheMiddle", 10, 0, 1, "5", 40, {"0", "3", "6", "9"}},
        // Boundaries computed in extended precision and written with 15 digits.
        StrideCase{"Decimals", 4, 1.5, 0.1, "", 0, {"1.5", "1.6", "1.7", "1.8", "1.9"}},
        StrideCase{"NegativeStart", 3, -5, 2.5, "", 0, {"-5", "-2.5", "0", "2.5"}},
        // 186 classes still leave 1 pixel a slot: "100" and up are 9 pixels wide, so every tenth.
        StrideCase{"OnePixelSlots",
                   186,
                   0,
                   1,
                   "",
                   0,
                   {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120", "130",
                    "140", "150", "160", "170", "180"}}),
    [](const ::testing::TestParamInfo<StrideCase> &info) { return std::string(info.param.name); });

TEST_P(StrideCases, LabelledBoundaries) {
    const StrideCase &c = GetParam();
    RecordingCanvas canvas;
    if (!c.widest.empty())
        canvas.setTextWidth(c.widest, c.widestWidth);
    plot::ChartParams p = fourClasses();
    p.classCount = c.classCount;
    p.classStart = c.classStart;
    p.classWidth = c.classWidth;
    // One entry more than there are classes, because the first class's frequency is entry 1. The
    // values do not affect the boundary labels.
    plot::Frequencies counts(static_cast<std::size_t>(c.classCount) + 1, 1);
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, p, kPaintBox, counts), "");
    EXPECT_THAT(labelTexts(canvas, 209), ElementsAreArray(c.labels));
}

// With "10" at 16 pixels, one below the slot width of 17, every boundary keeps its label. The
// places follow the fractional slot width of about 17.08 and not the whole one: from 7 to 8 the
// step is 18 pixels, 178 to 196. The last boundary is at 231, and half of 16 before it is 223.
TEST(Frame, BoundaryLabelsAreCentredOnTheirBoundaries) {
    RecordingCanvas canvas; // "0" to "9" 3 pixels wide, "10" 16
    canvas.setTextWidth("10", 16);
    plot::ChartParams p = fourClasses();
    p.classCount = 10;
    p.classWidth = 1;
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, p, kPaintBox, plot::Frequencies(11, 2)), "");
    std::vector<std::string> labels;
    for (const RecordedOp &op : canvas.of(Kind::TextOut))
        if (op.args[1] == 209)
            labels.push_back(op.str());
    EXPECT_THAT(labels, ElementsAreArray({"TextOut(59,209,0)", "TextOut(76,209,1)", "TextOut(93,209,2)",
                                          "TextOut(110,209,3)", "TextOut(127,209,4)", "TextOut(144,209,5)",
                                          "TextOut(161,209,6)", "TextOut(178,209,7)", "TextOut(196,209,8)",
                                          "TextOut(213,209,9)", "TextOut(223,209,10)"}));
}

// ---- Unit captions ----

TEST(Frame, UnitCaptionsOnlyForUnitsGiven) {
    // Each axis's unit decides on its own caption, so the rows cover both units, one of each and
    // none. The X caption comes first in the drawing and therefore in the lists.
    struct Row {
        const char *xUnit;
        const char *yUnit;
        std::vector<std::string> captions;
    };
    const Row rows[] = {{"cm", "人", {"TextOut(257,207,(cm))", "TextOut(31,9,(人))"}},
                        {"kg", "", {"TextOut(257,207,(kg))"}},
                        {"", "回", {"TextOut(31,9,(回))"}},
                        {"", "", {}}};
    for (const Row &row : rows) {
        // Both renderers must place the captions alike, since these belong to the frame they
        // share.
        for (Renderer render : {plot::drawHistogram, plot::drawPolygon}) {
            RecordingCanvas canvas;
            plot::ChartParams p = fourClasses();
            p.xUnit = row.xUnit;
            p.yUnit = row.yUnit;
            ASSERT_EQ(drawChart(render, canvas, p, kPaintBox, fourCounts()), "");
            std::vector<std::string> captions;
            for (const RecordedOp &op : canvas.of(Kind::TextOut))
                if (op.text.find('(') != std::string::npos)
                    captions.push_back(op.str());
            EXPECT_THAT(captions, ElementsAreArray(row.captions)) << row.xUnit << "/" << row.yUnit;
        }
    }
}

// ---- Y scale ----

struct ScaleCase {
    // Serves as the test's name, under the same limits as in TitleCase.
    const char *name;
    int yStep;
    plot::Frequencies counts;
    std::vector<std::string> ops; // grid lines and labels, drawn with the dotted grey pen
};

static void PrintTo(const ScaleCase &c, std::ostream *os) {
    *os << c.name;
}

class ScaleCases : public ::testing::TestWithParam<ScaleCase> {};

// The scale has the whole part of maximum / step, plus one, steps above 0, and its top lies 2
// above the last of them. For a maximum of 12 and a step of 5 that is 2 + 1 = 3 steps, up to 15,
// and a top of 17. The value 15 then lies 15 / 17 of the 180 rows above 202, on row 43. The value
// 0 has a label but no grid line, as the X axis is already there. A label ends one space's width
// before x 43 and starts half a text height above its line.
INSTANTIATE_TEST_SUITE_P(
    Frame, ScaleCases,
    ::testing::Values(
        ScaleCase{"FourClasses",
                  5,
                  {0, 3, 7, 12, 5},
                  {"TextOut(37,196,0)", "MoveTo(43,149)", "LineTo(260,149)", "TextOut(37,143,5)",
                   "MoveTo(43,96)", "LineTo(260,96)", "TextOut(34,90,10)", "MoveTo(43,43)", "LineTo(260,43)",
                   "TextOut(34,37,15)"}},
        // A maximum on a multiple of the step still gets one more step.
        ScaleCase{"MaximumOnAStep",
                  5,
                  {0, 10, 2},
                  {"TextOut(37,196,0)", "MoveTo(43,149)", "LineTo(260,149)", "TextOut(37,143,5)",
                   "MoveTo(43,96)", "LineTo(260,96)", "TextOut(34,90,10)", "MoveTo(43,43)", "LineTo(260,43)",
                   "TextOut(34,37,15)"}},
        // Step above the maximum: one step, scale top 22.
        ScaleCase{"StepAboveMaximum",
                  20,
                  {0, 3, 1},
                  {"TextOut(37,196,0)", "MoveTo(43,38)", "LineTo(260,38)", "TextOut(34,32,20)"}},
        // Every frequency 0: scale top 3.
        ScaleCase{"AllZero",
                  1,
                  {0, 0, 0},
                  {"TextOut(37,196,0)", "MoveTo(43,142)", "LineTo(260,142)", "TextOut(37,136,1)"}}),
    [](const ::testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

TEST_P(ScaleCases, GridLinesAndLabels) {
    const ScaleCase &c = GetParam();
    RecordingCanvas canvas;
    plot::ChartParams p = fourClasses();
    p.yStep = c.yStep;
    // The count follows from the list, whose entry 0 belongs to no class, so a case cannot
    // disagree with itself.
    p.classCount = static_cast<int>(c.counts.size()) - 1;
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, p, kPaintBox, c.counts), "");
    std::vector<std::string> scale;
    for (const RecordedOp &op : canvas.ops)
        if (op.pen.style == plot::PenStyle::psDot) {
            EXPECT_EQ(op.pen.color, plot::clMedGray) << op;
            scale.push_back(op.str());
        }
    EXPECT_THAT(scale, ElementsAreArray(c.ops));
}

// ---- Markers ----

struct MarkerCase {
    // Serves as the test's name, under the same limits as in TitleCase.
    const char *name;
    double mean;
    double median;
    // The last six operations of the chart: both lines first, then both names.
    std::vector<std::string> ops;
};

static void PrintTo(const MarkerCase &c, std::ostream *os) {
    *os << c.name;
}

class MarkerCases : public ::testing::TestWithParam<MarkerCase> {};

// The four classes of width 10 are about 37.57 pixels wide each and begin near x 80.92. A mean of
// 23.4 is therefore at 80.92 + 2.34 * 37.57 = 168.8, drawn at 168, and its name, 12 pixels wide,
// starts at 162.8, drawn at 162. The name is placed from the unrounded position, which is why
// LeftOfTheRectangle gives -2.
INSTANTIATE_TEST_SUITE_P(
    Frame, MarkerCases,
    ::testing::Values(MarkerCase{"WithinClasses",
                                 23.4,
                                 25,
                                 {"MoveTo(168,202)", "LineTo(168,22)", "MoveTo(174,202)", "LineTo(174,22)",
                                  "TextOut(162,4,平均値)", "TextOut(168,15,中央値)"}},
                      // The half width is subtracted before truncation: 3.53 - 6 gives -2, not 3 - 6.
                      MarkerCase{"LeftOfTheRectangle",
                                 -20.6,
                                 0,
                                 {"MoveTo(3,202)", "LineTo(3,22)", "MoveTo(80,202)", "LineTo(80,22)",
                                  "TextOut(-2,4,平均値)", "TextOut(74,15,中央値)"}},
                      // Positions are not clamped to the rectangle ...
                      MarkerCase{"BeyondTheRectangle",
                                 100,
                                 40,
                                 {"MoveTo(456,202)", "LineTo(456,22)", "MoveTo(231,202)", "LineTo(231,22)",
                                  "TextOut(450,4,平均値)", "TextOut(225,15,中央値)"}},
                      // ... only to the canvas's 32-bit coordinates.
                      MarkerCase{"BeyondThirtyTwoBits",
                                 1e12,
                                 -1e12,
                                 {"MoveTo(2147483647,202)", "LineTo(2147483647,22)",
                                  "MoveTo(-2147483648,202)", "LineTo(-2147483648,22)",
                                  "TextOut(2147483647,4,平均値)", "TextOut(-2147483648,15,中央値)"}}),
    [](const ::testing::TestParamInfo<MarkerCase> &info) { return std::string(info.param.name); });

TEST_P(MarkerCases, LinesAndLabels) {
    const MarkerCase &c = GetParam();
    RecordingCanvas canvas(3);
    // The size 7 font gets a width of its own to show that the names are measured after the marker
    // font is set. At 3 pixels a byte the name would be 18 pixels wide and start 3 pixels further
    // left.
    canvas.setByteWidthForSize(7, 2); // "平均値" is 12 pixels wide in the marker font
    plot::ChartParams p = fourClasses();
    p.showStats = true;
    p.meanValue = c.mean;
    p.medianValue = c.median;
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, p, kPaintBox, fourCounts()), "");
    const auto &ops = canvas.ops;
    // The subtraction below is unsigned, so fewer than six operations would wrap round to a huge
    // index.
    ASSERT_GE(ops.size(), 6u);
    std::vector<std::string> tail;
    for (std::size_t i = ops.size() - 6; i < ops.size(); ++i)
        tail.push_back(ops[i].str());
    EXPECT_THAT(tail, ElementsAreArray(c.ops));

    // Counted from the end, these are the two LineTo operations; the MoveTo before each of them
    // draws nothing, so its pen is not checked.
    const RecordedOp &meanLine = ops[ops.size() - 5];
    const RecordedOp &medianLine = ops[ops.size() - 3];
    EXPECT_EQ(meanLine.pen.style, plot::PenStyle::psDot);
    EXPECT_EQ(meanLine.pen.color, plot::clRed);
    EXPECT_EQ(medianLine.pen.style, plot::PenStyle::psDot);
    EXPECT_EQ(medianLine.pen.color, plot::clBlue);
    const RecordedOp &meanLabel = ops[ops.size() - 2];
    const RecordedOp &medianLabel = ops[ops.size() - 1];
    EXPECT_EQ(meanLabel.font.size, 7);
    EXPECT_EQ(meanLabel.font.color, plot::clRed);
    EXPECT_EQ(medianLabel.font.size, 7);
    EXPECT_EQ(medianLabel.font.color, plot::clBlue);
    // The bars were filled in another colour, so this shows that the brush is white again by the
    // time the names are drawn.
    EXPECT_EQ(meanLabel.brush.color, plot::clWhite);
    EXPECT_EQ(meanLabel.brush.style, plot::BrushStyle::bsSolid);
}

// A position is first converted to a 64-bit integer and then limited to 32 bits. 1e12 still fits
// the first step, as in BeyondThirtyTwoBits, while 1e300 does not and raises the invalid operation
// error. The pen is blue already, so the error comes between setting the median's pen and its
// MoveTo. Neither name is drawn, since both follow the second line.
TEST(Frame, MarkerBeyondTheSixtyFourBitRangeStopsAfterTheMeanLine) {
    RecordingCanvas canvas;
    plot::ChartParams p = fourClasses();
    p.showStats = true;
    p.medianValue = 1e300;
    EXPECT_EQ(drawChart(plot::drawHistogram, canvas, p, kPaintBox, fourCounts()), msg::InvalidOp);
    EXPECT_EQ(canvas.ops.back().str(), "LineTo(168,22)");
    EXPECT_EQ(canvas.pen.color, plot::clBlue);
}

// Sums beyond the range must stop at its end and not wrap round to negative numbers. The right
// side, 2147483547 + 289, and the end of the X axis, + 260, both become 2147483647, while the
// axis's left end, + 43, still fits as 2147483590. The vertical sums start near the lower end and
// stay in range.
TEST(Frame, RectangleAtTheEdgeOfThirtyTwoBits) {
    RecordingCanvas canvas;
    const plot::ChartRect rect{kIntMax - 100, kIntMin + 5, 289, 225};
    ASSERT_EQ(drawChart(plot::drawHistogram, canvas, fourClasses(), rect, fourCounts()), "");
    EXPECT_EQ(canvas.ops[0].str(), "Rectangle(2147483547,-2147483643,2147483647,-2147483418)");
    EXPECT_THAT(axesOf(canvas),
                ElementsAreArray({"MoveTo(2147483590,-2147483621)", "LineTo(2147483590,-2147483441)",
                                  "LineTo(2147483647,-2147483441)"}));
}

// ---- State left on the canvas ----

struct StateCase {
    // Serves as the test's name, under the same limits as in TitleCase.
    const char *name;
    Renderer render;
    // Whether the mean and median are drawn; it decides which pen and font the canvas is left
    // with.
    bool markers;
};

static void PrintTo(const StateCase &c, std::ostream *os) {
    *os << c.name;
}

class StateCases : public ::testing::TestWithParam<StateCase> {};

INSTANTIATE_TEST_SUITE_P(Frame, StateCases,
                         ::testing::Values(StateCase{"HistogramWithMarkers", plot::drawHistogram, true},
                                           StateCase{"HistogramWithoutMarkers", plot::drawHistogram, false},
                                           StateCase{"PolygonWithMarkers", plot::drawPolygon, true},
                                           StateCase{"PolygonWithoutMarkers", plot::drawPolygon, false}),
                         [](const ::testing::TestParamInfo<StateCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_P(StateCases, CanvasOnReturn) {
    const StateCase &c = GetParam();
    RecordingCanvas canvas;
    // A colour the charts do not use themselves, so finding it on a text means it was kept from
    // the caller.
    const plot::Color entryText = 0x123456;
    canvas.font.color = entryText;
    canvas.font.size = 12;
    // Pen and brush differ from the chart's starting state in every field, so any setting the
    // renderer failed to reset would show in the border.
    canvas.pen = {plot::PenStyle::psDot, plot::clRed};
    canvas.brush = {plot::clBlue, plot::BrushStyle::bsClear};
    plot::ChartParams p = fourClasses();
    p.showStats = c.markers;
    p.startText = "0";
    p.widthText = "10";
    p.xUnit = "cm";
    p.yUnit = "人";
    ASSERT_EQ(drawChart(c.render, canvas, p, kPaintBox, fourCounts()), "");

    // The border is drawn in the initial state, whatever the canvas held.
    const RecordedOp &border = canvas.ops.front();
    EXPECT_EQ(border.pen.style, plot::PenStyle::psSolid);
    EXPECT_EQ(border.pen.color, plot::clBlack);
    EXPECT_EQ(border.brush.color, plot::clWhite);
    EXPECT_EQ(border.brush.style, plot::BrushStyle::bsSolid);
    // Title, labels and captions keep the font colour the canvas came with, in 9 points.
    for (const RecordedOp &op : canvas.of(Kind::TextOut)) {
        // The marker names have a size and colours of their own, which MarkerCases checks.
        if (op.text == "平均値" || op.text == "中央値")
            continue;
        EXPECT_EQ(op.font.color, entryText) << op;
        EXPECT_EQ(op.font.size, 9) << op;
        EXPECT_EQ(op.brush.color, plot::clWhite) << op;
    }

    EXPECT_EQ(canvas.brush.color, plot::clWhite);
    EXPECT_EQ(canvas.brush.style, plot::BrushStyle::bsSolid);
    EXPECT_EQ(canvas.pen.style, plot::PenStyle::psSolid);
    // Markers end with pen and font colour at clNone and the font at 7 points. Without them the
    // pen is black and the caller's font colour survives, but the size does not: 12 has become 9.
    EXPECT_EQ(canvas.pen.color, c.markers ? plot::clNone : plot::clBlack);
    EXPECT_EQ(canvas.font.size, c.markers ? 7 : 9);
    EXPECT_EQ(canvas.font.color, c.markers ? plot::clNone : entryText);
}

// A chart does not set the font colour for its labels, so the clNone left by the markers carries
// over into the next chart on the same canvas. TextAfterAChartWithMarkersIsBlack checks what that
// looks like in pixels.
TEST(Frame, ChartAfterAChartWithMarkersDrawsItsTextInNoColour) {
    RecordingCanvas canvas;
    plot::ChartParams p = fourClasses();
    p.showStats = true;
    plot::drawHistogram(canvas, p, kPaintBox, fourCounts());
    // Clears the recording but not the pen, brush and font, which are what this test is about.
    canvas.ops.clear();
    p.showStats = false;
    plot::drawPolygon(canvas, p, kPaintBox, fourCounts());
    const auto texts = canvas.of(Kind::TextOut);
    // With no texts the loop below would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (const RecordedOp &op : texts)
        EXPECT_EQ(op.font.color, plot::clNone) << op;
}

// ---- Division errors: what is drawn stays ----

struct FailureCase {
    // Serves as the test's name, under the same limits as in TitleCase.
    const char *name;
    plot::ChartParams para;
    plot::Frequencies counts;
    std::string message;
    // The complete recording, so an operation drawn after the error is noticed as well as one that
    // is lacking.
    std::vector<std::string> drawn;
};

// Both units are given so that the captions show in the recording how far the drawing came. With
// startText left empty there is no title line, although widthText is set.
static plot::ChartParams modified(int classCount, int yStep, const char *startText = "") {
    plot::ChartParams p = fourClasses();
    p.classCount = classCount;
    p.classWidth = 1;
    p.yStep = yStep;
    p.startText = startText;
    p.widthText = "1";
    p.xUnit = "cm";
    p.yUnit = "人";
    return p;
}

static void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class FailureCases : public ::testing::TestWithParam<FailureCase> {};

// The cases are ordered by how far the drawing gets. A slot width of 0 fails in the division that
// gives the label stride, after the axes but before any label; 186 classes, one fewer, still work
// in OnePixelSlots. Step 0 fails in maximum / step: 3 / 0 is a division by zero, while 0 / 0 is an
// invalid operation, hence the two messages. Two classes need three frequencies, and the missing
// one is noticed only when the Y scale looks for the maximum, after the captions.
INSTANTIATE_TEST_SUITE_P(
    Frame, FailureCases,
    ::testing::Values(
        // 187 classes on 289 pixels: slot width 0.
        FailureCase{"SlotWidthZero",
                    modified(187, 5),
                    plot::Frequencies(188, 1),
                    msg::ZeroDivide,
                    {"Rectangle(0,0,289,225)", "MoveTo(43,22)", "LineTo(43,202)", "LineTo(260,202)"}},
        FailureCase{"SlotWidthZeroWithTitle",
                    modified(187, 5, "0"),
                    plot::Frequencies(188, 1),
                    msg::ZeroDivide,
                    {"Rectangle(0,0,289,225)", "TextOut(116,11,階級の最小値=0 幅=1)", "MoveTo(43,43)",
                     "LineTo(43,204)", "LineTo(260,204)"}},
        // A class count of -1: the division by k + 1 comes before any frequency is read.
        FailureCase{"ClassCountMinusOne",
                    modified(-1, 5),
                    {},
                    msg::ZeroDivide,
                    {"Rectangle(0,0,289,225)", "MoveTo(43,22)", "LineTo(43,202)", "LineTo(260,202)"}},
        // Step 0 stops after the unit captions.
        FailureCase{"StepZero",
                    modified(2, 0),
                    {0, 3, 1},
                    msg::ZeroDivide,
                    {"Rectangle(0,0,289,225)", "MoveTo(43,22)", "LineTo(43,202)", "LineTo(260,202)",
                     "TextOut(104,209,0)", "TextOut(167,209,1)", "TextOut(230,209,2)",
                     "TextOut(257,207,(cm))", "TextOut(31,9,(人))"}},
        FailureCase{"StepZeroAllFrequenciesZero",
                    modified(2, 0),
                    {0, 0, 0},
                    msg::InvalidOp,
                    {"Rectangle(0,0,289,225)", "MoveTo(43,22)", "LineTo(43,202)", "LineTo(260,202)",
                     "TextOut(104,209,0)", "TextOut(167,209,1)", "TextOut(230,209,2)",
                     "TextOut(257,207,(cm))", "TextOut(31,9,(人))"}},
        // Fewer frequencies than classes: a range check error rather than a read beyond the array.
        FailureCase{"TooFewFrequencies",
                    modified(2, 5),
                    {0, 3},
                    msg::RangeError,
                    {"Rectangle(0,0,289,225)", "MoveTo(43,22)", "LineTo(43,202)", "LineTo(260,202)",
                     "TextOut(104,209,0)", "TextOut(167,209,1)", "TextOut(230,209,2)",
                     "TextOut(257,207,(cm))", "TextOut(31,9,(人))"}}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST_P(FailureCases, StopsWithTheErrorAndKeepsTheDrawing) {
    const FailureCase &c = GetParam();
    // The error arises in the shared frame, before any bar or polygon line, so both renderers must
    // leave the same drawing.
    for (Renderer render : {plot::drawHistogram, plot::drawPolygon}) {
        RecordingCanvas canvas;
        EXPECT_EQ(drawChart(render, canvas, c.para, kPaintBox, c.counts), c.message);
        EXPECT_THAT(canvas.strs(), ElementsAreArray(c.drawn));
        // Stopped before the Y scale: the initial pen and font are still set.
        EXPECT_EQ(canvas.pen.style, plot::PenStyle::psSolid);
        // The Y scale would have set the dotted grey pen, so a black one confirms that it was not
        // begun.
        EXPECT_EQ(canvas.pen.color, plot::clBlack);
        EXPECT_EQ(canvas.font.size, 9);
    }
}
