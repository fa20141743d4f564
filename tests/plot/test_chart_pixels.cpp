// The charts drawn by the canvas over QPainter on an image of the paint box's size: the pixels land where
// the integer coordinates say. With KESTRILA_CHART_IMAGES set to a folder, the sample charts are written
// there as histogram.png and polygon.png.
#include "ChartCases.h"

#include "platform/QtCanvas.h"
#include "plot/Charts.h"

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace chartcases;

namespace {

// qRgb sets alpha to 255, which is also what QImage::pixel gives for an RGB32 image, so these
// constants can be compared with a pixel directly by ==.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kSky = qRgb(166, 202, 240);
const QRgb kGrey = qRgb(160, 160, 164);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// The fill is a grey that none of the constants above has, so a white pixel in a test proves that
// the chart painted its own background there.
QImage paintBoxImage() {
    QImage img(kPaintBox.width, kPaintBox.height, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    return img;
}

// Draws one chart on a fresh image. drawChart hands back the message of the error that stopped the
// drawing, so an empty string means the chart was finished. The check is an EXPECT because the
// ASSERT macros return without a value and do not compile in a function that returns an image.
QImage draw(Renderer render, const plot::ChartParams &para, const plot::Frequencies &counts) {
    QImage img = paintBoxImage();
    platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
    EXPECT_EQ(drawChart(render, canvas, para, kPaintBox, counts), "");
    return img;
}

struct PixelCase {
    const char *what;
    int x;
    int y;
    QRgb colour;
};

// Comparing the colours by name makes a failure read as #a6caf0 against #ffffff instead of two
// large integers.
void expectPixels(const QImage &img, std::initializer_list<PixelCase> cases) {
    for (const PixelCase &c : cases)
        EXPECT_EQ(QColor(img.pixel(c.x, c.y)).name().toStdString(), QColor(c.colour).name().toStdString())
            << c.what << " at (" << c.x << ", " << c.y << ")";
}

} // namespace

// Rectangles and lines leave out their far ends: the border to (289, 225) has its last column at
// 288 and its last row at 224, and the X axis drawn to x 260 ends on pixel 259. The first bar's
// count of 3, on a scale of 17 over 180 rows, rises 31.8 rows from 202, so its top is on row 170.
TEST(ChartPixels, HistogramEdges) {
    const QImage img = draw(plot::drawHistogram, fourClasses(), fourCounts());
    expectPixels(img, {
                          {"border's top left", 0, 0, kBlack},
                          {"border's right edge", 288, 100, kBlack},
                          {"border's bottom edge", 100, 224, kBlack},
                          {"inside the border", 1, 1, kWhite},
                          {"top of the Y axis", 43, 22, kBlack},
                          {"above the Y axis", 43, 21, kWhite},
                          {"axis foot", 43, 202, kBlack},
                          {"X axis", 100, 202, kBlack},
                          {"end of the X axis", 259, 202, kBlack},
                          {"past the X axis", 260, 202, kWhite},
                          {"below the X axis", 100, 203, kWhite},
                          {"last bar's right edge", 230, 180, kBlack},
                          {"right of the last bar", 231, 180, kWhite},
                          {"last bar's interior", 229, 180, kSky},
                          {"first bar's right edge", 117, 180, kBlack},
                          {"second bar's left edge", 118, 180, kBlack},
                          {"first bar's interior", 100, 180, kSky},
                          {"first bar's top", 100, 170, kBlack},
                          {"above the first bar", 100, 169, kWhite},
                          {"first bar's bottom", 100, 201, kBlack},
                          {"dotted grid line", 45, 149, kGrey},
                          {"gap in the grid line", 44, 149, kWhite},
                          {"grid line under a bar", 170, 149, kSky},
                      });
}

// The box's right side is left out, so the outline's last column is 101. The start circle lies
// half a class before the first boundary, at 80.9 - 18.8 = 62.1, on the axis because its frequency
// is 0. Column 118 is halfway from the first class's middle at 99 to the second's near 137.
TEST(ChartPixels, PolygonCircles) {
    const QImage img = draw(plot::drawPolygon, fourClasses(), fourCounts());
    // The circle at (99, 170) is the ellipse in (96, 167, 102, 173).
    expectPixels(img, {
                          {"circle's middle", 99, 170, kSky},
                          {"circle's left edge", 96, 170, kBlack},
                          {"circle's right edge", 101, 170, kBlack},
                          {"right of the circle's box", 102, 170, kWhite},
                          {"middle of the start circle", 62, 202, kSky},
                          {"line between the first two vertices", 118, 149, kBlack},
                      });
}

// The dots fall on rows an even distance from 202, and the rows between keep what was drawn
// earlier: the bar's black bottom at 201 and its fill at 199. Red at 200 shows that the markers
// are drawn after the bars.
TEST(ChartPixels, MarkersOverTheBars) {
    plot::ChartParams p = fourClasses();
    p.showStats = true;
    p.medianValue = 5; // keeps the median's label clear of the mean line's top
    const QImage img = draw(plot::drawHistogram, p, fourCounts());
    // The dotted mean line runs up from the X axis at x 168, starting with a dot; its end at y 22 is left
    // out.
    expectPixels(img, {
                          {"mean line on the X axis", 168, 202, kRed},
                          {"bar's bottom edge", 168, 201, kBlack},
                          {"mean line over the bar", 168, 200, kRed},
                          {"gap in the mean line", 168, 199, kSky},
                          {"mean line's last dot", 168, 24, kRed},
                          {"mean line's end point", 168, 22, kWhite},
                          {"median line on the X axis", 99, 202, kBlue},
                          {"median line", 99, 100, kBlue},
                      });
}

// The first chart leaves the font colour at clNone and the second draws its labels with it, so
// this pins how QtCanvas renders that colour.
TEST(ChartPixels, TextAfterAChartWithMarkersIsBlack) {
    QImage img = paintBoxImage();
    platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
    plot::ChartParams p = fourClasses();
    p.showStats = true;
    plot::drawHistogram(canvas, p, kPaintBox, fourCounts());
    ASSERT_EQ(canvas.font.color, plot::clNone);
    canvas.font.size = 9;
    p.showStats = false;
    plot::drawHistogram(canvas, p, kPaintBox, fourCounts());
    // The Y label "10" sits left of the axis, centred on y 96.
    const int w = canvas.TextWidth("10"), h = canvas.TextHeight("10");
    // The trailing space in the measured text keeps the box to the left of the axis at x 43, whose
    // black pixels would otherwise be counted as text.
    const int left = 43 - canvas.TextWidth("10 "), top = 96 - h / 2;
    int black = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) {
            const QRgb px = img.pixel(x, y);
            // A blended grey from smoothed glyph edges fails here.
            EXPECT_TRUE(px == kBlack || px == kWhite) << x << "," << y;
            black += px == kBlack;
        }
    // A box left entirely white would pass the loop, so some black pixels are required too.
    EXPECT_GT(black, 10);
}

TEST(ChartPixels, SampleCharts) {
    // Marks of 33 pupils in six classes of 10 marks from 40.
    plot::ChartParams p;
    p.classStart = 40;
    p.classWidth = 10;
    p.dataMin = 42;
    p.axisMax = 98;
    p.dataCount = 33;
    p.classCount = 6;
    p.yStep = 2;
    p.yUnit = "人";
    p.xUnit = "点";
    p.startText = "40";
    p.widthText = "10";
    p.meanValue = 68.3;
    p.medianValue = 70;
    p.showStats = true;
    // Entry 0 stands before the first class; the other six add up to dataCount: 2 + 5 + 8 + 9 + 6
    // + 3 = 33.
    const plot::Frequencies counts{0, 2, 5, 8, 9, 6, 3};
    const QImage histogram = draw(plot::drawHistogram, p, counts);
    const QImage polygon = draw(plot::drawPolygon, p, counts);
    EXPECT_EQ(histogram.pixel(0, 0), kBlack);
    EXPECT_EQ(polygon.pixel(0, 0), kBlack);
    // Without the variable the test checks the border's corner and, through draw, that both charts
    // finish. The folder must already exist: QImage::save does not create it and returns false.
    if (const char *dir = std::getenv("KESTRILA_CHART_IMAGES")) {
        const QDir out(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(histogram.save(out.filePath(QStringLiteral("histogram.png"))));
        EXPECT_TRUE(polygon.save(out.filePath(QStringLiteral("polygon.png"))));
    }
}
