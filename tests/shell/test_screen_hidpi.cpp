// The windows on a HiDPI screen, a device pixel ratio of 2 (an offscreen screen described by
// fixtures/screens/hidpi-1440x900.json; QT_SCALE_FACTOR=2 gives the windows the same ratio): the charts are
// drawn in the screen's pixels, as sharp as the texts and grids around them, and what leaves the program (the
// clipboard, a saved image) keeps the logical size and pixels.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "chart/ChartCopyWindow.h"
#include "chart/ChartImage.h"
#include "data/QuartilesWindow.h"
#include "platform/PaintBox.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/Workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

class HiDpiScreenTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_EQ(app->mainWindow->devicePixelRatio(), 2.0) << "the test runs on the screen of ratio 2";
    }
    // The worked example's histogram: 3 7 12 5 values in the classes 0～5 .. 15～20.
    void drawHistogram() {
        std::string values;
        for (const auto &[v, n] : {std::pair{1, 3}, {6, 7}, {11, 12}, {19, 5}})
            for (int i = 0; i < n; ++i)
                values += std::to_string(v) + "\n";
        scripted.fileAnswers = {writeFile(QStringLiteral("d.dat"), values)};
        app->mainWindow->loadButton->click();
        typeOver(app->mainWindow->classStartEdit, qs("0"));
        QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
        settle();
        ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    }
    static QImage onScreen(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Aligned 2 x 2 blocks of device pixels that are not of one colour: none in a picture drawn at the logical
// size and doubled.
int mixedBlocks(const QImage &img) {
    int mixed = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            mixed += img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c;
        }
    return mixed;
}

// The row and columns [first, last) of the longest black run of the image's rows, the outline's rows aside:
// the X axis.
struct BlackRun {
    int row = -1, first = 0, last = 0;
};
BlackRun longestBlackRun(const QImage &img) {
    BlackRun best;
    for (int y = 1; y + 1 < img.height(); ++y)
        for (int x = 0; x < img.width();) {
            if (img.pixel(x, y) != kBlack) {
                ++x;
                continue;
            }
            int end = x;
            while (end < img.width() && img.pixel(end, y) == kBlack)
                ++end;
            if (end - x > best.last - best.first)
                best = {y, x, end};
            x = end;
        }
    return best;
}

TEST_F(HiDpiScreenTest, TheChartIsDrawnInTheScreensPixels) {
    drawHistogram();
    const QImage shown = onScreen(app->mainWindow->chartArea);
    ASSERT_EQ(shown.size(), QSize(578, 450));
    EXPECT_GT(mixedBlocks(shown), 200) << "not pixel-doubled: texts, lines and circles drawn anew";
    // The X axis: one device pixel thin, not a 2 x 2 block per logical pixel.
    const BlackRun axis = longestBlackRun(app->mainWindow->chartArea->Pixels());
    ASSERT_GT(axis.last - axis.first, 150);
    int thick = 0;
    for (int x = axis.first; x < axis.last; ++x) {
        EXPECT_EQ(shown.pixel(2 * x, 2 * axis.row), kBlack) << x;
        EXPECT_EQ(shown.pixel(2 * x + 1, 2 * axis.row), kBlack) << x;
        thick += shown.pixel(2 * x, 2 * axis.row + 1) == kBlack;
    }
    EXPECT_LT(thick, 10) << "the device row under the axis is the chart's, not the axis again";
}

TEST_F(HiDpiScreenTest, TheClipboardAndSavedImagesKeepTheLogicalPixels) {
    drawHistogram();
    const QImage logical = app->mainWindow->chartArea->Pixels().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(logical.size(), QSize(289, 225));
    // The chart as the command line and the saved image draw it, at 96 dpi and 289 x 225.
    const ShownChart chart = *app->workspace.shownChart;
    const QByteArray png = chart::chartImageBytes(
        chart::ImageFormat::Png, 289, 225, [&chart](plot::Canvas &canvas, const plot::ChartRect &rect) {
            plot::drawChart(canvas, chart.kind, chart.params, rect, chart.counts);
        });
    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32), logical);

    app->mainWindow->copyChartAction->trigger();
    const QImage clip = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(clip.size(), QSize(289, 225));
    EXPECT_EQ(clip, logical);
}

TEST_F(HiDpiScreenTest, AChartCopyWindowShowsTheChartAsSharpAndCopiesItAtTheLogicalSize) {
    drawHistogram();
    QTest::mouseClick(app->mainWindow->chartCopyButton, Qt::LeftButton);
    settle();
    ChartCopyWindow *copy = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<ChartCopyWindow *>(w); c && c != app->chartCopyWindow && c->isVisible())
            copy = c;
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->picture->size(), QSize(289, 225));
    const QImage shown = onScreen(copy->picture);
    ASSERT_EQ(shown.size(), QSize(578, 450));
    EXPECT_GT(mixedBlocks(shown), 200);
    EXPECT_EQ(shown, onScreen(app->mainWindow->chartArea));
    EXPECT_EQ(copy->picture->Picture().convertToFormat(QImage::Format_RGB32),
              app->mainWindow->chartArea->Pixels().convertToFormat(QImage::Format_RGB32));
    copy->copyAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(289, 225));
}

TEST_F(HiDpiScreenTest, TheBoxPlotWindowsChartIsSharpToo) {
    drawHistogram();
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->quartilesAction);
    settle();
    ASSERT_TRUE(app->quartilesWindow->isVisible());
    platform::PaintBox *area = app->quartilesWindow->chartArea;
    const QImage shown = onScreen(area);
    ASSERT_EQ(shown.size(), area->size() * 2);
    EXPECT_GT(mixedBlocks(shown), 200);
    EXPECT_EQ(area->Pixels().size(), area->size());
}

} // namespace
