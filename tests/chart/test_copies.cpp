// Chart copies: the chart area to the clipboard and the numbered chart copy windows.
#include "WindowFixture.h"

#include "chart/ChartCopyWindow.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

using platform::qs;

namespace {

// Checks the two ways to copy the chart area: as an image on the clipboard and as a separate
// window with a numbered title. The tests trigger a copy, after painting a known block into the
// area where pixels matter, and find the new windows among the application's top-level widgets.
// The number comes from workspace.copyNumber, which holds the number the next copy will get: 0
// before any load and 1 after each load.
class CopyTest : public WindowFixture {
  protected:
    // The copy windows opened so far, newest last.
    static std::vector<ChartCopyWindow *> copyWindows() {
        std::vector<ChartCopyWindow *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<ChartCopyWindow *>(w); d && d != app->chartCopyWindow)
                out.push_back(d);
        // Reads the digits at the end of the title, so ヒストグラム12 gives 12. Comparing numbers puts
        // 10 after 9, which comparing the titles as text would not.
        auto number = [](ChartCopyWindow *d) {
            const QString t = d->windowTitle();
            qsizetype i = t.size();
            while (i > 0 && t[i - 1].isDigit())
                --i;
            return t.mid(i).toInt();
        };
        std::sort(out.begin(), out.end(),
                  [&](ChartCopyWindow *a, ChartCopyWindow *b) { return number(a) < number(b); });
        return out;
    }
    // Paints a recognisable picture into the chart area, as a drawn chart would be.
    static void drawMarker() {
        auto &c = app->mainWindow->chartArea->canvas();
        c.SetBrushColor(plot::clWhite);
        c.Rectangle(0, 0, 289, 225);
        c.SetBrushColor(plot::clSkyBlue);
        // The block covers x 80 to 118 and y 75 to 202, so (100, 150) tests the block and (200,
        // 150) the white around it.
        c.FillRect(80, 75, 118, 202);
    }
};

TEST_F(CopyTest, CopyWindowsAreNumberedFromZeroBeforeAnyLoadAndFollowTheChartKind) {
    app->mainWindow->chartCopyButton->click();
    app->mainWindow->chartKindGroup->SetItemIndex(1);
    app->mainWindow->chartCopyButton->click();
    const auto copies = copyWindows();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->windowTitle(), qs("ヒストグラム0"));
    EXPECT_EQ(copies[1]->windowTitle(), qs("度数多角形1"));
    EXPECT_EQ(app->workspace.copyNumber, 2);
    EXPECT_TRUE(copies[0]->isVisible());
    EXPECT_FALSE(app->chartCopyWindow->isVisible()) << "the start-up instance is never shown";
}

TEST_F(CopyTest, ACopyHoldsTheChartAreaPixelsAndScalesWithItsWindow) {
    drawMarker();
    app->mainWindow->chartCopyButton->click();
    ChartCopyWindow *copy = copyWindows().at(0);
    EXPECT_EQ(copy->size(), QSize(289, 225));
    const QImage stored = copy->picture->Picture();
    ASSERT_EQ(stored.size(), QSize(289, 225));
    EXPECT_EQ(stored.pixelColor(100, 150), QColor(166, 202, 240));
    EXPECT_EQ(stored.pixelColor(200, 150), QColor(Qt::white));

    copy->resize(578, 450);
    QApplication::processEvents();
    EXPECT_EQ(copy->picture->size(), QSize(578, 450));
    const QImage shown = copy->picture->grab().toImage();
    // The window is now twice as wide and high, so (200, 300) shows the stored pixel (100, 150).
    EXPECT_EQ(shown.pixelColor(200, 300), QColor(166, 202, 240)) << "the picture is stretched";

    copy->copyAction->trigger();
    // The copy takes the stored picture, not the stretched view, so the size is the original one.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(289, 225));
}

TEST_F(CopyTest, AClosedCopyWindowIsNotShownAgainAndItsNumberIsNotReused) {
    app->mainWindow->chartCopyButton->click();
    ChartCopyWindow *first = copyWindows().at(0);
    // Closing hides the window without removing it: the pointer is used again below, and
    // copyWindows() still finds the window.
    first->close();
    EXPECT_FALSE(first->isVisible());
    app->mainWindow->chartCopyButton->click();
    const auto copies = copyWindows();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FALSE(copies[0]->isVisible());
    EXPECT_EQ(copies[1]->windowTitle(), qs("ヒストグラム1"));
}

TEST_F(CopyTest, TheChartAreaGoesToTheClipboardAtItsSize) {
    drawMarker();
    app->mainWindow->copyChartAction->trigger();
    EXPECT_FALSE(app->mainWindow->chartImage->isVisible());
    const QImage clip = QApplication::clipboard()->image();
    ASSERT_EQ(clip.size(), QSize(289, 225));
    EXPECT_EQ(clip.pixelColor(100, 150), QColor(166, 202, 240));
}

} // namespace

namespace {

TEST_F(CopyTest, EachLoadRestartsTheNumberingAtOne) {
    const QString path = writeFile(QStringLiteral("d.dat"), "1\n2\n");
    scripted.fileAnswers = {path};
    app->mainWindow->loadButton->click();
    app->mainWindow->chartCopyButton->click();
    app->mainWindow->chartCopyButton->click();
    scripted.fileAnswers = {path};
    app->mainWindow->loadButton->click();
    app->mainWindow->chartCopyButton->click();
    QStringList titles;
    for (ChartCopyWindow *d : copyWindows())
        titles << d->windowTitle();
    titles.sort();
    // The first load gives 1 and 2, and the second starts over with 1 while the older windows
    // remain. One copy after that load leaves 2 as the next number.
    EXPECT_EQ(titles, (QStringList{qs("ヒストグラム1"), qs("ヒストグラム1"), qs("ヒストグラム2")}));
    EXPECT_EQ(app->workspace.copyNumber, 2);
}

} // namespace
