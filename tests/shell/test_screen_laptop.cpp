// The main window on a 1366 x 768 laptop screen (an offscreen screen of that size): its designed place
// would leave the statistics grid below the screen's edge, so it moves up just enough.
#include "WindowFixture.h"

#include "data/ComparisonWindow.h"
#include "data/QuartilesWindow.h"
#include "shell/MainWindow.h"
#include "table/DetailedTableWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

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

} // namespace
