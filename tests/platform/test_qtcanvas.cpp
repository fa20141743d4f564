// The canvas over QPainter keeps the pixel conventions the chart and table drawing rely on.
#include "platform/QtCanvas.h"

#include "../plot/ChartCases.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Extreme coordinates for the overflow test near the end of the scale 1 tests.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
// Opaque colours, so they can be compared directly with what pixel() returns for an RGB32 image.
// The last one is the value expected for clSkyBlue.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kSky = qRgb(166, 202, 240);

// The fill is needed because a new QImage holds undefined pixels, and everything that is not white
// counts as painted.
QImage blank(int w = 12, int h = 12) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Collects the coordinates of all pixels that are not white. Anything drawn in white goes
// unnoticed, so tests that care about a fill use another colour.
Pixels painted(const QImage &img) {
    Pixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != kWhite)
                out.insert({x, y});
    return out;
}

// Tests compare these strings instead of the sets, so a failure lists the coordinates. The set is
// sorted, so equal sets give equal strings.
std::string show(const Pixels &pixels) {
    std::string s;
    for (const auto &[x, y] : pixels)
        s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return s;
}

// Runs `draw` on a canvas over the image, either with a painter per operation or through one painter.
template <class F> void drawOn(QImage &img, bool throughPainter, F &&draw) {
    if (throughPainter) {
        QPainter p(&img);
        // Declared after the painter, so the canvas goes first and the painter ends when the
        // branch is left. Callers can read the image as soon as drawOn returns.
        platform::QtCanvas canvas(&p);
        draw(canvas);
    } else {
        platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
        draw(canvas);
    }
}

// One line to draw and the exact pixels it must leave; the end point is not among them.
struct LineCase {
    const char *name;
    plot::PenStyle style;
    QPoint from;
    QPoint to;
    Pixels expected;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << c.name;
}

// The two upward dotted rows show the end rule. From 10 up to 1, dots fall on 10, 8, 6, 4 and 2;
// when the line ends at 2 instead, that dot is the end point and is left out. A line without
// length paints nothing.
const LineCase kLines[] = {
    {"Right", plot::PenStyle::psSolid, {2, 2}, {6, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
    {"Left", plot::PenStyle::psSolid, {6, 2}, {2, 2}, {{6, 2}, {5, 2}, {4, 2}, {3, 2}}},
    {"Down", plot::PenStyle::psSolid, {2, 2}, {2, 6}, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
    {"Up", plot::PenStyle::psSolid, {2, 6}, {2, 2}, {{2, 6}, {2, 5}, {2, 4}, {2, 3}}},
    {"DownRight", plot::PenStyle::psSolid, {2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    {"UpLeft", plot::PenStyle::psSolid, {6, 6}, {2, 2}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}},
    {"UpRight", plot::PenStyle::psSolid, {2, 6}, {6, 2}, {{2, 6}, {3, 5}, {4, 4}, {5, 3}}},
    {"OnePixel", plot::PenStyle::psSolid, {3, 3}, {4, 3}, {{3, 3}}},
    {"NoLength", plot::PenStyle::psSolid, {3, 3}, {3, 3}, {}},
    // Dots start at the start point whatever the direction.
    {"DottedRight", plot::PenStyle::psDot, {1, 1}, {9, 1}, {{1, 1}, {3, 1}, {5, 1}, {7, 1}}},
    {"DottedLeft", plot::PenStyle::psDot, {10, 1}, {2, 1}, {{10, 1}, {8, 1}, {6, 1}, {4, 1}}},
    {"DottedUp", plot::PenStyle::psDot, {1, 10}, {1, 1}, {{1, 10}, {1, 8}, {1, 6}, {1, 4}, {1, 2}}},
    {"DottedUpEndOnADot", plot::PenStyle::psDot, {1, 10}, {1, 2}, {{1, 10}, {1, 8}, {1, 6}, {1, 4}}},
    {"ClearPen", plot::PenStyle::psClear, {2, 2}, {6, 2}, {}},
};

class Lines : public ::testing::TestWithParam<std::tuple<LineCase, bool>> {};

// Runs each line twice, on the device and through a painter. The names have to be unique and made
// of letters, digits or underscores, as in "RightOnDevice".
INSTANTIATE_TEST_SUITE_P(QtCanvas, Lines, ::testing::Combine(::testing::ValuesIn(kLines), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<LineCase, bool>> &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "ThroughPainter" : "OnDevice");
                         });

TEST_P(Lines, LineToLeavesItsEndPointUnpainted) {
    const auto &[c, throughPainter] = GetParam();
    QImage img = blank();
    drawOn(img, throughPainter, [&](platform::QtCanvas &canvas) {
        canvas.pen.style = c.style;
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());
        // The pen moves to the end point although that pixel stays blank. The next LineTo starts
        // there and paints it, which is what closes the corners of a polyline.
        EXPECT_EQ(canvas.PenX(), c.to.x());
        EXPECT_EQ(canvas.PenY(), c.to.y());
    });
    EXPECT_EQ(show(painted(img)), show(c.expected));
    // The sets hold positions only, so the colour is checked separately; the pen is black unless a
    // test changes it.
    for (const auto &[x, y] : c.expected)
        EXPECT_EQ(img.pixel(x, y), kBlack);
}

TEST(QtCanvas, PolylineJoinsWithoutGaps) {
    // The axes: down, then right from the foot; the foot is painted by the second line.
    QImage img = blank();
    // The first line paints rows 1 to 4 of column 2. The second starts at (2,5), paints that
    // corner and goes on to column 6, leaving (7,5) blank.
    drawOn(img, false, [](platform::QtCanvas &canvas) {
        canvas.MoveTo(2, 1);
        canvas.LineTo(2, 5);
        canvas.LineTo(7, 5);
    });
    EXPECT_EQ(show(painted(img)),
              show({{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
}

TEST(QtCanvas, LineStaysInsideAnExistingClip) {
    QImage img = blank();
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&img);
        // The clip covers columns 0 to 3. The canvas must keep it when it draws, or the line would
        // run on to column 9.
        p.setClipRect(QRect(0, 0, 4, 12));
        platform::QtCanvas canvas(&p);
        canvas.MoveTo(0, 2);
        canvas.LineTo(10, 2);
    }
    EXPECT_EQ(show(painted(img)), show({{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST(QtCanvas, RectangleCoversAllButItsRightAndBottomEdges) {
    for (bool throughPainter : {false, true}) {
        QImage img = blank();
        drawOn(img, throughPainter, [](platform::QtCanvas &canvas) {
            canvas.SetBrushColor(plot::clSkyBlue);
            canvas.Rectangle(2, 3, 8, 7);
        });
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // The right and bottom coordinates are exclusive: 2 to 8 gives columns 2 to 7, and
                // 3 to 7 gives rows 3 to 6. The outline lies inside that area, on its outermost
                // pixels.
                const bool inside = x >= 2 && x <= 7 && y >= 3 && y <= 6;
                const bool edge = inside && (x == 2 || x == 7 || y == 3 || y == 6);
                EXPECT_EQ(img.pixel(x, y), edge ? kBlack : inside ? kSky : kWhite) << x << "," << y;
            }
    }
}

TEST(QtCanvas, RectangleWithoutAPenOnlyFills) {
    // Either one is enough to count as having no pen: the clear style with a colour, or a solid
    // style without one.
    for (auto pen : {plot::Pen{plot::PenStyle::psClear, plot::clBlack},
                     plot::Pen{plot::PenStyle::psSolid, plot::clNone}}) {
        QImage img = blank();
        drawOn(img, false, [&](platform::QtCanvas &canvas) {
            canvas.pen = pen;
            canvas.SetBrushColor(plot::clSkyBlue);
            canvas.Rectangle(2, 3, 8, 7);
        });
        // The full 6 by 4 area, so the fill also takes the pixels where the outline would have
        // been.
        EXPECT_EQ(painted(img).size(), 24u);
        EXPECT_EQ(img.pixel(2, 3), kSky);
        EXPECT_EQ(img.pixel(7, 6), kSky);
    }
}

// The pen stays at its default, yet the corners must come out in the brush colour. The count of
// 24, 6 by 4, also proves that the empty rectangle and the one with the clear brush added nothing.
TEST(QtCanvas, FillRectUsesTheBrushOnly) {
    QImage img = blank();
    drawOn(img, false, [](platform::QtCanvas &canvas) {
        canvas.SetBrushColor(plot::clSkyBlue);
        canvas.FillRect(2, 3, 8, 7);
        canvas.FillRect(9, 9, 9, 11); // no width
        canvas.brush.style = plot::BrushStyle::bsClear;
        canvas.FillRect(0, 0, 12, 2);
    });
    EXPECT_EQ(painted(img).size(), 24u);
    EXPECT_EQ(img.pixel(2, 3), kSky);
    EXPECT_EQ(img.pixel(7, 6), kSky);
    EXPECT_EQ(img.pixel(8, 6), kWhite);
    EXPECT_EQ(img.pixel(7, 7), kWhite);
}

TEST(QtCanvas, EllipseStaysInsideItsBox) {
    QImage img = blank();
    drawOn(img, false, [](platform::QtCanvas &canvas) {
        canvas.SetBrushColor(plot::clSkyBlue);
        canvas.Ellipse(2, 3, 9, 10);
    });
    // The starting values lie outside the 12 pixel image, so the first painted pixel replaces them
    // and an empty image fails the checks.
    int left = 99, right = -1, top = 99, bottom = -1;
    for (const auto &[x, y] : painted(img)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // The box from 2 to 9 and from 3 to 10 is exclusive at its far ends, so the ellipse has to
    // touch columns 2 and 8 and rows 3 and 9.
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 8);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, 9);
    EXPECT_EQ(img.pixel(5, 6), kSky);
    EXPECT_EQ(img.pixel(2, 6), kBlack);
}

// A font colour and brush style, with the pixel colour the glyphs must have.
struct TextCase {
    const char *name;
    plot::Color font;
    plot::BrushStyle brush;
    QRgb ink;
};

TEST(QtCanvas, TextOutFillsTheCellAndDrawsWithoutAntialiasing) {
    const TextCase cases[] = {{"BlackOnSky", plot::clBlack, plot::BrushStyle::bsSolid, kBlack},
                              {"RedOnSky", plot::clRed, plot::BrushStyle::bsSolid, qRgb(255, 0, 0)},
                              {"NoColourDrawsBlack", plot::clNone, plot::BrushStyle::bsSolid, kBlack},
                              {"ClearBrush", plot::clBlue, plot::BrushStyle::bsClear, qRgb(0, 0, 255)}};
    for (const TextCase &c : cases) {
        QImage img = blank(60, 24);
        int w = 0, h = 0;
        drawOn(img, false, [&](platform::QtCanvas &canvas) {
            canvas.SetBrushColor(plot::clSkyBlue);
            canvas.brush.style = c.brush;
            canvas.font.color = c.font;
            canvas.TextOut(3, 4, "10 度");
            // Measured on the same canvas with the same font, so that the area checked below is
            // the cell that TextOut filled.
            w = canvas.TextWidth("10 度");
            h = canvas.TextHeight("10 度");
        });
        // With the clear brush the image's white must show through, although the brush colour is
        // still set to sky blue.
        const QRgb background = c.brush == plot::BrushStyle::bsSolid ? kSky : kWhite;
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool inCell = x >= 3 && x < 3 + w && y >= 4 && y < 4 + h;
                const QRgb px = img.pixel(x, y);
                if (!inCell) {
                    EXPECT_EQ(px, kWhite) << c.name << " " << x << "," << y;
                    continue;
                }
                // Two colours are allowed inside the cell. Smoothed glyph edges would give blends
                // of them and fail here.
                EXPECT_TRUE(px == background || px == c.ink) << c.name << " " << x << "," << y;
                ink += px == c.ink;
            }
        // Without this lower bound a cell with a background but no glyphs would pass.
        EXPECT_GT(ink, 20) << c.name;
    }
}

TEST(QtCanvas, FontSizesArePointsAtTheDevicesResolution) {
    for (int dpi : {96, 192, 600}) {
        QImage img = blank(10, 10);
        // QImage stores its resolution in dots per metre, and an inch is 0.0254 m: 96 dpi becomes
        // 3780 after rounding.
        img.setDotsPerMeterX(qRound(dpi / 0.0254));
        img.setDotsPerMeterY(qRound(dpi / 0.0254));
        platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
        canvas.font.size = 9;
        QFont pixelFont = canvas.qfont();
        // A point is 1/72 inch, so 9 points are 12 pixels at 96 dpi, 24 at 192 and 75 at 600. The
        // rest of the font is copied from the canvas, so only the size is set independently.
        pixelFont.setPixelSize(9 * dpi / 72);
        const QFontMetrics fm(pixelFont);
        EXPECT_EQ(canvas.TextHeight("度"), fm.height()) << dpi;
        EXPECT_EQ(canvas.TextWidth("平均値"), fm.horizontalAdvance(QString::fromUtf8("平均値"))) << dpi;
    }
}

// Number texts are measured and drawn without a layout; the widths and pixels must be the layout's own, at
// every size and resolution the program uses, through one painter or one per text.
TEST(QtCanvas, NumberTextsMeasureAndDrawAsLaidOutText) {
    std::vector<std::string> texts = {"0",       "1",          "10",    "11",   "-1",
                                      "1.5",     "0.1",        "-0.25", "1E15", "1E+15",
                                      "9.99E-5", "1111111111", "  1",   "1 ",   "1234567890.0123456789",
                                      "-",       "."};
    // A fixed seed gives the same texts on each run, so a failure can be repeated. The unsigned
    // arithmetic wraps around by definition.
    std::uint32_t seed = 12345;
    const std::string chars = "0123456789.-+E ";
    for (int i = 0; i < 300; ++i) {
        std::string t;
        // The top four bits give 0 to 15, so a text has 1 to 16 characters. Each is picked from
        // the 15 in `chars`, so leading, trailing and doubled spaces occur as well.
        const int n = 1 + static_cast<int>((seed = seed * 1664525u + 1013904223u) >> 28);
        for (int k = 0; k < n; ++k)
            t += chars[((seed = seed * 1664525u + 1013904223u) >> 16) % chars.size()];
        texts.push_back(t);
    }
    for (int dpi : {96, 600})
        for (int size : {7, 9, 12, 14}) {
            // At 600 dpi the glyphs are over six times larger, so the image has to grow too.
            QImage ours = blank(dpi == 96 ? 400 : 2400, dpi == 96 ? 40 : 200);
            ours.setDotsPerMeterX(qRound(dpi / 0.0254));
            ours.setDotsPerMeterY(qRound(dpi / 0.0254));
            for (bool oneDrawing : {false, true}) {
                for (const std::string &t : texts) {
                    // Both start as copies of the same blank image and share its resolution, so
                    // any later difference comes from the drawing.
                    QImage mine = ours, laidOut = ours;
                    platform::QtCanvas canvas(static_cast<QPaintDevice *>(&mine));
                    canvas.font.size = size;
                    canvas.brush.style = plot::BrushStyle::bsClear;
                    const QFont f = canvas.qfont();
                    // Passing the image makes the metrics use its resolution; without it a point
                    // size would be measured for the default screen.
                    const QFontMetrics fm(f, &laidOut);
                    // Ends the test at the first wrong width, as drawing with it would only add
                    // follow-up failures.
                    ASSERT_EQ(canvas.TextWidth(t), fm.horizontalAdvance(QString::fromStdString(t)))
                        << "'" << t << "' " << size << " pt " << dpi << " dpi";
                    if (oneDrawing)
                        canvas.BeginDrawing();
                    canvas.TextOut(5, 3, t);
                    // The second text is shifted by two pixels and one line, so one drawing holds
                    // two texts at different positions.
                    canvas.TextOut(7, 3 + fm.height(), t);
                    if (oneDrawing)
                        canvas.EndDrawing();
                    {
                        // The reference drawn by Qt itself. TextOut takes the top of the cell but
                        // drawText takes the baseline, so the ascent is added. The block ends the
                        // painter before the images are compared.
                        QPainter p(&laidOut);
                        p.setRenderHint(QPainter::TextAntialiasing, false);
                        p.setFont(f);
                        p.setPen(Qt::black);
                        p.drawText(QPoint(5, 3 + fm.ascent()), QString::fromStdString(t));
                        p.drawText(QPoint(7, 3 + fm.height() + fm.ascent()), QString::fromStdString(t));
                    }
                    if (mine != laidOut) {
                        // Lists the differing pixels and who painted them. The length limit keeps
                        // a badly wrong drawing from flooding the output.
                        std::string where;
                        for (int y = 0; y < mine.height(); ++y)
                            for (int x = 0; x < mine.width(); ++x)
                                if (mine.pixel(x, y) != laidOut.pixel(x, y) && where.size() < 400)
                                    where += "(" + std::to_string(x) + "," + std::to_string(y) + ":" +
                                             (mine.pixel(x, y) == kBlack ? "ours" : "theirs") + ")";
                        FAIL() << "'" << t << "' " << size << " pt " << dpi << " dpi " << oneDrawing << " "
                               << where;
                    }
                }
            }
        }
}

TEST(QtCanvas, CoordinatesAtTheEndsOfTheIntegerRange) {
    QImage img = blank();
    // Distances such as kIntMax - kIntMin do not fit into an int, so the canvas has to cope with
    // shapes whose size it cannot hold in one. The image is a tiny window near the middle of them.
    drawOn(img, false, [](platform::QtCanvas &canvas) {
        canvas.SetBrushColor(plot::clSkyBlue);
        // The image lies deep inside this ellipse, so all of it turns sky blue and forms the
        // background for the checks.
        canvas.Ellipse(kIntMin, kIntMin, kIntMax, kIntMax);
        canvas.Rectangle(kIntMin, kIntMin, kIntMax, 3); // outline far off the image, except its bottom edge
        canvas.MoveTo(kIntMin, 5);
        canvas.LineTo(kIntMax, 5);
        canvas.MoveTo(kIntMax, 0);
        canvas.LineTo(kIntMax, kIntMin);
        canvas.MoveTo(kIntMin, kIntMin);
        // The diagonal passes through the pixels whose x equals y, which gives the single black
        // pixel in rows 1 and 9 below.
        canvas.LineTo(kIntMax, kIntMax);
        canvas.TextOut(kIntMax, kIntMax, "x");
        canvas.TextOut(kIntMin, kIntMin, "x");
        // Far to the right of the image, like the texts above it, so it must leave no trace.
        canvas.FillRect(kIntMax - 1, 0, kIntMax, 12);
    });
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(img.pixel(x, 1), x == 1 ? kBlack : kSky) << x;
        EXPECT_EQ(img.pixel(x, 2), kBlack) << x; // the bottom edge
        EXPECT_EQ(img.pixel(x, 5), kBlack) << x;
        EXPECT_EQ(img.pixel(x, 9), x == 9 ? kBlack : kSky) << x;
    }
}

// --- at a scale (a HiDPI screen's device pixel ratio)
// ---------------------------------------------------------

// An image of `w` x `h` logical pixels at a device pixel ratio, as a HiDPI paint box keeps it.
QImage blankAt(qreal ratio, int w = 12, int h = 12) {
    // Both sides use the canvas's own rounding, so the image fits what is drawn at that ratio: 12
    // logical pixels give 24 at 2.0 and 15 at 1.25. pixel() still takes device coordinates after
    // the ratio is set.
    QImage img(platform::QtCanvas::devicePixels(w, ratio), platform::QtCanvas::devicePixels(h, ratio),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDevicePixelRatio(ratio);
    return img;
}

// The scale is passed separately and not read from the image, so callers give the same value they
// used for blankAt.
template <class F> void drawAt(QImage &img, qreal scale, F &&draw) {
    platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
    canvas.setScale(scale);
    draw(canvas);
}

TEST(QtCanvasAtAScale, ALogicalPixelCoversTheDevicePixelsOfItsSpan) {
    EXPECT_EQ(platform::QtCanvas::devicePixels(289, 1.0), 289);
    EXPECT_EQ(platform::QtCanvas::devicePixels(289, 2.0), 578);
    // 1.25: 0 1 3 4 5 6 8 ..., each logical pixel one or two device pixels.
    const int at125[] = {0, 1, 3, 4, 5, 6, 8, 9, 10};
    for (int v = 0; v < 9; ++v)
        EXPECT_EQ(platform::QtCanvas::devicePixels(v, 1.25), at125[v]) << v;
    EXPECT_EQ(platform::QtCanvas::devicePixels(289, 1.25), 361);
}

TEST(QtCanvasAtAScale, LinesAreOneDevicePixelThinAndJoinWithoutGaps) {
    for (bool oneDrawing : {false, true}) {
        QImage img = blankAt(2.0);
        drawAt(img, 2.0, [&](platform::QtCanvas &canvas) {
            if (oneDrawing)
                canvas.BeginDrawing();
            canvas.MoveTo(2, 1);
            canvas.LineTo(2, 5);
            canvas.LineTo(7, 5);
            canvas.MoveTo(9, 9); // leftward and upward: the start's first device pixel, the end's left out
            canvas.LineTo(6, 6);
            if (oneDrawing)
                canvas.EndDrawing();
        });
        Pixels expected;
        // Logical (2,1) to (2,5) runs from device (4,2) to (4,10). Row 10 is left to the second
        // line, which paints the corner and stops before column 14.
        for (int y = 2; y < 10; ++y)
            expected.insert({4, y});
        for (int x = 4; x < 14; ++x)
            expected.insert({x, 10});
        // From logical 9 to 6 the line starts at device pixel 18 and stops before 12, one device
        // pixel per step.
        for (int d = 18; d > 12; --d)
            expected.insert({d, d});
        EXPECT_EQ(show(painted(img)), show(expected)) << oneDrawing;
    }
}

TEST(QtCanvasAtAScale, AWideLineFillsItsWidthWithDevicePixels) {
    QImage img = blankAt(2.0, 12, 8), mirror = blank(12, 8), alone = blank(12, 8);
    {
        platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
        canvas.setScale(2.0);
        // The mirror gets the same calls at scale 1. The canvas is given its address, so the image
        // is declared outside the block and outlives it.
        canvas.setMirror(&mirror);
        canvas.MoveTo(1, 1);
        canvas.WideLineTo(9, 1, 2); // flat: the width goes down
        canvas.MoveTo(10, 1);
        canvas.WideLineTo(10, 5, 2); // steep: to the right
    }
    drawOn(alone, false, [](platform::QtCanvas &canvas) {
        canvas.MoveTo(1, 1);
        canvas.WideLineTo(9, 1, 2);
        canvas.MoveTo(10, 1);
        canvas.WideLineTo(10, 5, 2);
    });
    Pixels expected;
    // A width of 2 logical pixels is 4 device pixels: rows 2 to 5 for the flat line, columns 20 to
    // 23 for the steep one.
    for (int x = 2; x < 18; ++x)
        for (int y = 2; y < 6; ++y)
            expected.insert({x, y});
    for (int y = 2; y < 10; ++y)
        for (int x = 20; x < 24; ++x)
            expected.insert({x, y});
    EXPECT_EQ(show(painted(img)), show(expected)) << "four device pixels wide, no gap between the lines";
    // Compares the mirror with a canvas that knows no scale; being in use beside a scaled drawing
    // must not change a pixel.
    EXPECT_EQ(mirror, alone);
    Pixels logical;
    // The comma puts both inserts into the loop body, one for each of the two rows.
    for (int x = 1; x < 9; ++x)
        logical.insert({x, 1}), logical.insert({x, 2});
    for (int y = 1; y < 5; ++y)
        logical.insert({10, y}), logical.insert({11, y});
    EXPECT_EQ(show(painted(alone)), show(logical)) << "scale 1: two one-pixel lines side by side";
}

TEST(QtCanvasAtAScale, DotsKeepTheirLogicalLength) {
    QImage img = blankAt(2.0, 12, 4);
    // Dots sit on logical pixels 1, 3, 5 and 7, so on device pairs 2-3, 6-7, 10-11 and 14-15. Just
    // row 2 is painted, because the line stays one device pixel thin.
    drawAt(img, 2.0, [](platform::QtCanvas &canvas) {
        canvas.pen.style = plot::PenStyle::psDot;
        canvas.MoveTo(1, 1);
        canvas.LineTo(9, 1);
    });
    // Two device pixels on, two off: a dot of a logical pixel every other logical pixel.
    EXPECT_EQ(show(painted(img)), show({{2, 2}, {3, 2}, {6, 2}, {7, 2}, {10, 2}, {11, 2}, {14, 2}, {15, 2}}));
}

TEST(QtCanvasAtAScale, RectanglesOutlineTheDeviceAreaOfTheirLogicalOne) {
    for (qreal scale : {2.0, 1.25}) {
        QImage img = blankAt(scale);
        drawAt(img, scale, [](platform::QtCanvas &canvas) {
            canvas.SetBrushColor(plot::clSkyBlue);
            canvas.Rectangle(2, 3, 8, 7);
        });
        // Width and height come from the rounded edges, not from a scaled size. At 1.25 the sides
        // fall on 3 and 10, which gives 7 columns, while scaling the width of 6 would round 7.5 up
        // to 8. QRect's right() and bottom() are the last pixels inside.
        const QRect area(
            platform::QtCanvas::devicePixels(2, scale), platform::QtCanvas::devicePixels(3, scale),
            platform::QtCanvas::devicePixels(8, scale) - platform::QtCanvas::devicePixels(2, scale),
            platform::QtCanvas::devicePixels(7, scale) - platform::QtCanvas::devicePixels(3, scale));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool inside = area.contains(x, y);
                const bool edge = inside && (x == area.left() || x == area.right() || y == area.top() ||
                                             y == area.bottom());
                EXPECT_EQ(img.pixel(x, y), edge     ? kBlack
                                           : inside ? kSky
                                                    : kWhite)
                    << scale << " " << x << "," << y;
            }
    }
}

// The device pixels of `img` in aligned `n` x `n` blocks of one colour each: an image drawn at the logical
// size and magnified.
bool magnified(const QImage &img, int n) {
    // Looks at complete blocks and ignores a remainder at the right and bottom. `n` must be
    // positive or the loops would not advance. An image of one colour counts as magnified, so the
    // check says something only about images with a drawing on them.
    for (int y = 0; y + n <= img.height(); y += n)
        for (int x = 0; x + n <= img.width(); x += n)
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx)
                    if (img.pixel(x + dx, y + dy) != img.pixel(x, y))
                        return false;
    return true;
}

TEST(QtCanvasAtAScale, TextsAreDrawnAtTheScaledSizeWithTheLogicalMetrics) {
    QImage plain = blank(60, 24);
    QImage hidpi = blankAt(2.0, 60, 24);
    int plainWidth = 0, hidpiWidth = 0, plainHeight = 0, hidpiHeight = 0;
    // No brush colour is set here, so the pixels of this image that are not white are counted as
    // ink below.
    drawAt(plain, 1.0, [&](platform::QtCanvas &canvas) {
        canvas.TextOut(3, 4, "10 度");
        plainWidth = canvas.TextWidth("10 度");
        plainHeight = canvas.TextHeight("10 度");
    });
    drawAt(hidpi, 2.0, [&](platform::QtCanvas &canvas) {
        canvas.SetBrushColor(plot::clSkyBlue);
        canvas.TextOut(3, 4, "10 度");
        hidpiWidth = canvas.TextWidth("10 度");
        hidpiHeight = canvas.TextHeight("10 度");
    });
    EXPECT_EQ(hidpiWidth, plainWidth) << "the layout is the one of scale 1";
    EXPECT_EQ(hidpiHeight, plainHeight);
    // The cell is filled in device pixels, the ink lies inside it and is drawn anew, not magnified.
    const QRect cell(6, 8, 2 * plainWidth, 2 * plainHeight);
    int inkPlain = static_cast<int>(painted(plain).size()), inkHidpi = 0;
    for (int y = 0; y < hidpi.height(); ++y)
        for (int x = 0; x < hidpi.width(); ++x) {
            const QRgb px = hidpi.pixel(x, y);
            if (!cell.contains(x, y))
                EXPECT_EQ(px, kWhite) << x << "," << y;
            else
                EXPECT_TRUE(px == kSky || px == kBlack) << x << "," << y;
            inkHidpi += px == kBlack;
        }
    // The bound is well below four times, because thin strokes do not grow evenly with the size.
    EXPECT_GT(inkHidpi, 2 * inkPlain) << "about four times the ink of scale 1";
    EXPECT_FALSE(magnified(hidpi, 2));
}

TEST(QtCanvasAtAScale, TheMirrorGetsTheDrawingOfScaleOne) {
    for (bool oneDrawing : {false, true}) {
        // Three images of the same chart: one drawn plainly at scale 1, one at scale 2, and the
        // mirror filled along with it.
        QImage alone = blank(289, 225), hidpi = blankAt(2.0, 289, 225), mirror = blank(289, 225);
        {
            platform::QtCanvas canvas(static_cast<QPaintDevice *>(&alone));
            plot::drawHistogram(canvas, chartcases::fourClasses(), chartcases::kPaintBox,
                                chartcases::fourCounts());
        }
        {
            platform::QtCanvas canvas(static_cast<QPaintDevice *>(&hidpi));
            canvas.setScale(2.0);
            canvas.setMirror(&mirror);
            if (oneDrawing)
                canvas.BeginDrawing();
            plot::drawHistogram(canvas, chartcases::fourClasses(), chartcases::kPaintBox,
                                chartcases::fourCounts());
            if (oneDrawing)
                canvas.EndDrawing();
        }
        // The mirror must equal the plain drawing pixel for pixel, with a painter per operation as
        // well as within one drawing.
        EXPECT_EQ(mirror, alone) << oneDrawing;
        EXPECT_FALSE(magnified(hidpi, 2));
        EXPECT_EQ(hidpi.pixel(0, 0), kBlack); // the outline's corner
        // The last device column and row, 2 * 289 - 1 and 2 * 225 - 1. Together with the white
        // pixel at (1,1) this shows an outline that reaches the edge but is one device pixel
        // thick.
        EXPECT_EQ(hidpi.pixel(577, 449), kBlack);
        EXPECT_EQ(hidpi.pixel(1, 1), kWhite);
    }
}

TEST(QtCanvasAtAScale, AnImageOfTheSameRatioIsCopiedPixelForPixel) {
    QImage source = blankAt(2.0, 6, 6);
    // Gives each of the 12 by 12 device pixels its own colour, so a shift, a swap of the axes or
    // any smoothing changes at least one of them.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 20, y * 20, 7));
    QImage img = blankAt(2.0);
    drawAt(img, 2.0, [&](platform::QtCanvas &canvas) {
        // Both rectangles are in logical pixels: the 6 by 6 area covers 12 by 12 device pixels,
        // and the target (3,4) becomes device pixel (6,8), the offset used in the check below.
        canvas.CopyRect(QRect(3, 4, 6, 6), source, QRect(0, 0, 6, 6));
    });
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(img.pixel(6 + x, 8 + y), source.pixel(x, y)) << x << "," << y;
}

} // namespace
