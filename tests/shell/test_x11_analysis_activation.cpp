// The analysis windows of the loaded values on a real X display with a window manager (openbox): each reads
// the values again when it becomes active, and never raises a box from there, so that closing a box can never
// bring the next.
#include "EventLoop.h"
#include "WindowManagerFixture.h"

#include "data/DeviationWindow.h"
#include "data/DotPlotWindow.h"
#include "data/QuartilesWindow.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "platform/ValueLabel.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using platform::qs;

namespace {

class AnalysisActivationTest : public WindowManagerFixture {
  protected:
    QStringList neededTools() const override { return {QStringLiteral("xdotool")}; }
    // An activation through the window manager, as a click on a window gives.
    static bool activate(QWidget *w) {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QString::number(w->window()->winId())});
        return waitUntil([w] { return QApplication::activeWindow() == w; });
    }
};

// Values whose range overflows the doubles: the box plot window cannot summarise them, the other two show
// them; none raises a box as the windows take turns being active.
TEST_F(AnalysisActivationTest, NoWindowRaisesABoxWhenActivated) {
    scripted.fileAnswers = {writeFile(QStringLiteral("huge.dat"), "1e308\n-1e308\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << "the main window loads them";
    platform::setDialogs(nullptr); // real boxes from here on
    BoxCloser closer;
    const std::pair<QAction *, QWidget *> windows[] = {
        {app->mainWindow->quartilesAction, app->quartilesWindow},
        {app->mainWindow->dotPlotAction, app->dotPlotWindow},
        {app->mainWindow->deviationAction, app->deviationWindow},
    };
    for (const auto &[action, window] : windows) {
        action->trigger();
        EXPECT_TRUE(waitUntil([w = window] { return QApplication::activeWindow() == w; }));
    }
    for (int i = 0; i < 2; ++i)
        for (const auto &[action, window] : windows) {
            EXPECT_TRUE(activate(app->mainWindow));
            EXPECT_TRUE(activate(window)) << window->windowTitle().toStdString();
        }
    QTest::qWait(300);
    EXPECT_EQ(closer.closed, 0);
    platform::setDialogs(&scripted);
    // The two windows that can show the values show them after all those activations.
    EXPECT_EQ(app->dotPlotWindow->marksLabel->value(), qs("平均値 0\u3000中央値 0\u3000最頻値 なし"));
    EXPECT_EQ(app->deviationWindow->tableGrid->CellText(1, 1), "1E308");
    EXPECT_EQ(app->deviationWindow->standardDeviationLabel->text(), qs("標準偏差 s = 1E308"));
}

} // namespace
