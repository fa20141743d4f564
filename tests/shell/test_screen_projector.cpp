// The windows on a 1024 x 768 projector (an offscreen screen of that size): the comparison window, designed
// 1180 x 700, fits the screen with narrower charts, so its polygons' legend stays in sight.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "data/AnalysisOutput.h"
#include "data/ComparisonWindow.h"
#include "platform/PaintBox.h"
#include "platform/Text.h"
#include "shell/FixedWindow.h"
#include "shell/MainWindow.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using platform::qs;

namespace {

// Whether the window shows a scroll bar across (or up and down); a window that cannot scroll shows none.
bool scrollBarShown(QWidget &w, Qt::Orientation orientation) {
    const auto *area = w.findChild<QScrollArea *>();
    if (!area)
        return false;
    return (orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar())
        ->isVisible();
}

class ProjectorScreenTest : public WindowFixture {};

TEST_F(ProjectorScreenTest, TheComparisonWindowFitsTheScreenWithItsChartsInSight) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen, QRect(0, 0, 1024, 768));
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    ComparisonWindow &w = *app->comparisonWindow;
    ASSERT_TRUE(w.isVisible());
    QStringList files;
    for (int i = 1; i <= 3; ++i)
        files << writeFile(qs("組%1.dat").arg(i),
                           std::to_string(150 + i) + "\n160\n" + std::to_string(170 - i) + "\n");
    scripted.filesAnswers.push_back(files);
    QTest::mouseClick(w.addButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(w.setCount(), 3);

    // The window lies on the screen, and would with the frame it was designed with around it.
    EXPECT_TRUE(screen.contains(w.frameGeometry())) << w.frameGeometry().width();
    EXPECT_LE(w.width() + designedFrame().left() + designedFrame().right(), screen.width());
    EXPECT_LE(w.height() + designedFrame().top() + designedFrame().bottom(), screen.height());
    // Nothing to scroll: both charts, the legend at their right edge included, lie inside the window.
    EXPECT_FALSE(scrollBarShown(w, Qt::Horizontal));
    EXPECT_FALSE(scrollBarShown(w, Qt::Vertical));
    for (const platform::PaintBox *area : {w.boxPlotArea, w.polygonArea}) {
        const QRect inWindow(area->mapTo(&w, QPoint(0, 0)), area->size());
        EXPECT_TRUE(w.rect().contains(inWindow)) << area->accessibleName().toStdString();
        EXPECT_GE(area->width(), 500) << "the charts give up only the width the screen lacks";
    }
    // What the pop-up menu copies, prints and saves keeps the designed size: a page printed here carries the
    // summary under the picture as on a desktop.
    EXPECT_EQ(w.popup->picture().size(), QSize(706, 684));
}

TEST_F(ProjectorScreenTest, OnASmallerScreenTheComparisonWindowScrolls) {
    // A window that the screen cannot hold even with the smallest charts keeps its controls, in a
    // scrolling area.
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    ComparisonWindow &w = *app->comparisonWindow;
    w.resize(700, 500);
    settle();
    EXPECT_TRUE(scrollBarShown(w, Qt::Horizontal));
    EXPECT_TRUE(scrollBarShown(w, Qt::Vertical));
    EXPECT_GE(w.polygonArea->width(), 400);
    ASSERT_NE(w.findChild<QScrollArea *>(), nullptr);
    EXPECT_EQ(w.findChild<QScrollArea *>()->geometry(), w.rect());
}

} // namespace
