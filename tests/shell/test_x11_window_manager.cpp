// The windows on a real X display with a window manager (openbox): where the window manager puts them,
// and who gets the activation back when a real message box closes.
#include "EventLoop.h"
#include "RecordingCanvas.h"
#include "WindowManagerFixture.h"

#include "data/QuartilesWindow.h"
#include "platform/SpinField.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>

using platform::qs;

namespace {

class WindowManagerTest : public WindowManagerFixture {
  protected:
    QStringList neededTools() const override { return {QStringLiteral("xwininfo")}; }
    // The absolute position of a window's client area as the X server has it, asked by another program.
    static QPoint clientPositionByXwininfo(QWidget *w) {
        QProcess p;
        p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
        p.waitForFinished(5000);
        QPoint at(-1, -1);
        for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QString value = line.section(QLatin1Char(':'), 1).trimmed();
            if (line.contains(QStringLiteral("Absolute upper-left X")))
                at.setX(value.toInt());
            if (line.contains(QStringLiteral("Absolute upper-left Y")))
                at.setY(value.toInt());
        }
        return at;
    }
};

TEST_F(WindowManagerTest, AChartCopyOpensWithItsClientAreaAtItsDesignedCorner) {
    QTest::mouseClick(app->mainWindow->chartCopyButton, Qt::LeftButton);
    QWidget *copy = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        copy = QApplication::activeWindow();
        return copy && copy != app->mainWindow && copy->isVisible();
    }));
    // The window manager places it in its own time.
    waitUntil([&] { return clientPositionByXwininfo(copy) == QPoint(277, 132); });
    EXPECT_EQ(copy->size(), QSize(289, 225));
    EXPECT_EQ(clientPositionByXwininfo(copy), QPoint(277, 132));
}

// A dock ties a running window to its menu entry by the window's class (X11) or the desktop file name
// (Wayland): both must name the installed entry, or the dock shows a generic icon.
TEST_F(WindowManagerTest, TheWindowClassAndDesktopFileNameNameTheMenuEntry) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(app->mainWindow->winId()),
                                          QStringLiteral("WM_CLASS")});
    ASSERT_TRUE(xprop.waitForFinished(5000));
    // WM_CLASS(STRING) = "instance", "Class"
    const QString classLine = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QString windowClass = classLine.section(QLatin1Char('"'), 3, 3);
    ASSERT_FALSE(windowClass.isEmpty()) << classLine.toStdString();

    const QString entryPath = QStringLiteral(KESTRILA_TEST_DATA "/../../data/") +
                              QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    QFile entry(entryPath);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entryPath.toStdString();
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + windowClass)) << classLine.toStdString();
}

TEST_F(WindowManagerTest, TheMainWindowKeepsItsDesignedPlaceWhereItFits) {
    // 1280 x 1024: the window and its frame fit below and right of (130, 192).
    waitUntil([] { return app->mainWindow->frameGeometry().topLeft() == QPoint(130, 192); });
    EXPECT_EQ(app->mainWindow->frameGeometry().topLeft(), QPoint(130, 192));
}

TEST_F(WindowManagerTest, TypingIntoTheOptionsWindowAsItOpensReplacesTheStep) {
    // The spin takes the focus with the window's activation, the only way it gets it when the window opens.
    app->mainWindow->optionsAction->trigger();
    ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow() == app->optionsWindow; }));
    ASSERT_EQ(QApplication::focusWidget(), app->optionsWindow->yStepSpin);
    QTest::keyClicks(QApplication::focusWidget(), qs("10"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 10);
}

TEST_F(WindowManagerTest, ClosingARealBoxDoesNotRetakeTheOptionsSnapshot) {
    scripted.fileAnswers = {writeFile(QStringLiteral("d.dat"), "1\n6\n11\n")};
    app->mainWindow->loadButton->click();
    app->mainWindow->classStartEdit->setText(qs("5"));
    platform::setDialogs(nullptr); // real boxes from here on
    BoxCloser closer;
    app->mainWindow->drawChartButton->click();
    ASSERT_EQ(closer.closed, 1) << "the chart's range warning";

    app->mainWindow->optionsAction->trigger();
    ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow() == app->optionsWindow; }));
    app->optionsWindow->yStepSpin->setFocus();
    QTest::keyClick(app->optionsWindow->yStepSpin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(app->optionsWindow->yStepSpin, qs("12"));
    // A repaint of the chart area warns again; the window manager hands the activation back afterwards.
    app->mainWindow->chartArea->Invalidate();
    ASSERT_TRUE(waitUntil([&] { return closer.closed == 2; }));
    ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow() == app->optionsWindow; }));
    settle();
    QTest::mouseClick(app->optionsWindow->cancelButton, Qt::LeftButton);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 5);
    platform::setDialogs(&scripted);
}

// Values whose range overflows the doubles: the box plot window shows the error in place of its chart with an
// empty table, and raises no box when it is activated, so closing a box can never bring the next.
TEST_F(WindowManagerTest, AWindowThatCannotSummariseItsDataRaisesNoBoxWhenActivated) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs xdotool";
    scripted.fileAnswers = {writeFile(QStringLiteral("huge.dat"), "1e308\n-1e308\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << "the main window loads them";
    platform::setDialogs(nullptr); // real boxes from here on
    BoxCloser closer;
    app->mainWindow->quartilesAction->trigger();
    QWidget *quartiles = app->quartilesWindow;
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == quartiles; }));
    // Activations through the window manager, as a click on a window does: to the main window and back,
    // twice. (The windows overlap: a click at a fixed place may land on the other one.)
    const auto activate = [](QWidget *w) {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QString::number(w->window()->winId())});
        return waitUntil([w] { return QApplication::activeWindow() == w; });
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(activate(app->mainWindow));
        EXPECT_TRUE(activate(quartiles));
    }
    QTest::qWait(300);
    EXPECT_EQ(closer.closed, 0);
    platform::setDialogs(&scripted);
    for (int row = 0; row < app->quartilesWindow->summaryGrid->RowCount(); ++row)
        EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, row), std::string()) << row;
    RecordingCanvas canvas;
    app->quartilesWindow->drawChart(canvas, {0, 0, 530, 544});
    EXPECT_NE(canvas.textOut("浮動小数点数のオーバーフロー"), nullptr);
}

// Without a window manager nobody hands the activation back when a box closes: the program does.
class NoWindowManagerTest : public WindowFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        WindowFixture::SetUp();
    }
};

TEST_F(NoWindowManagerTest, TheWindowOfABoxIsActiveAgainAfterIt) {
    app->mainWindow->activateWindow();
    ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow() == app->mainWindow; }));
    app->mainWindow->classWidthEdit->setFocus();
    QTest::keyClick(app->mainWindow->classWidthEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(app->mainWindow->classWidthEdit, qs("abc"));
    platform::setDialogs(nullptr); // a real box
    BoxCloser closer;
    QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return closer.closed == 1; }));
    platform::setDialogs(&scripted);
    EXPECT_TRUE(waitUntil([] { return QApplication::activeWindow() == app->mainWindow; }))
        << "Tab and the keys work again without a click";
}

} // namespace
