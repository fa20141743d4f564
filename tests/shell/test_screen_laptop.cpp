// The main window on a 1366 x 768 laptop screen (an offscreen screen of that size): its designed place
// would leave the statistics grid below the screen's edge, so it moves up just enough.
#include "WindowFixture.h"

#include "data/ComparisonWindow.h"
#include "data/QuartilesWindow.h"
#include "shell/MainWindow.h"
#include "table/DetailedTableWindow.h"

#include "platform/PaintBox.h"
#include "platform/StringGrid.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Whether the window shows a scroll bar across (or up and down); a window that cannot scroll shows none.
bool scrollBarShown(QWidget &w, Qt::Orientation orientation) {
    const auto *area = w.findChild<QScrollArea *>();
    if (!area)
        return false;
    return (orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar())
        ->isVisible();
}

class LaptopScreenTest : public WindowFixture {};

TEST_F(LaptopScreenTest, TheMainWindowMovesUpToFitTheScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    const QRect frame = app->mainWindow->frameGeometry();
    EXPECT_EQ(frame.left(), 130) << "it keeps its left edge";
    EXPECT_EQ(frame.bottom(), 767) << "and comes up just far enough";
}

TEST_F(LaptopScreenTest, TheAnalysisWindowsOpenInsideTheScreen) {
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->detailedTableAction);
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->quartilesAction);
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget *w :
         {static_cast<QWidget *>(app->detailedTableWindow), static_cast<QWidget *>(app->quartilesWindow),
          static_cast<QWidget *>(app->comparisonWindow)}) {
        ASSERT_TRUE(w->isVisible());
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << w->windowTitle().toStdString();
    }
}

TEST_F(LaptopScreenTest, TheComparisonWindowKeepsItsDesignedLayoutWhereItFits) {
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    ComparisonWindow &w = *app->comparisonWindow;
    EXPECT_EQ(w.size(), QSize(1180, 700));
    EXPECT_EQ(w.boxPlotArea->geometry(), QRect(466, 8, 706, 300));
    EXPECT_EQ(w.polygonArea->geometry(), QRect(466, 316, 706, 376));
    EXPECT_EQ(w.summaryGrid->geometry(), QRect(8, 356, 450, 336));
    EXPECT_FALSE(scrollBarShown(w, Qt::Horizontal));
    EXPECT_FALSE(scrollBarShown(w, Qt::Vertical));
}

} // namespace
