// The main window on a small laptop screen with a real window manager: a 1366 x 768 X screen at 125 %
// scaling (1093 x 614 logical pixels), openbox placing the windows. The window is taller than the screen:
// its frame goes up to the top of the screen, title bar and all, as far left of its designed place as it
// must to fit across.
#include "EventLoop.h"
#include "WindowManagerFixture.h"

#include "shell/MainWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

namespace {

class SmallScreenTest : public WindowManagerFixture {
  protected:
    QStringList neededTools() const override { return {QStringLiteral("xwininfo"), QStringLiteral("xprop")}; }
    void SetUp() override {
        if (QGuiApplication::platformName() == QLatin1String("xcb") &&
            QGuiApplication::primaryScreen()->size() != QSize(1366, 768) / 1.25)
            GTEST_SKIP() << "needs the 1366 x 768 screen at 125 % (tests/support/with-x-screen.sh)";
        WindowManagerFixture::SetUp();
    }
    static QString run(const QString &program, const QStringList &args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The frame's top left corner in the screen's pixels, as other programs see it: the client area's
    // absolute corner (xwininfo) less the frame's extents that the window manager announces (xprop).
    static QPoint frameCornerByTheXServer(QWidget *w) {
        const QString id = QString::number(w->winId());
        QPoint client(-1, -1);
        for (const QString &line :
             run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).split(QLatin1Char('\n'))) {
            const QString value = line.section(QLatin1Char(':'), 1).trimmed();
            if (line.contains(QStringLiteral("Absolute upper-left X")))
                client.setX(value.toInt());
            if (line.contains(QStringLiteral("Absolute upper-left Y")))
                client.setY(value.toInt());
        }
        // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
        const QString extents =
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
        const QStringList numbers = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        if (numbers.size() != 4)
            return QPoint(-1000, -1000);
        return client - QPoint(numbers[0].trimmed().toInt(), numbers[2].trimmed().toInt());
    }
};

TEST_F(SmallScreenTest, TheMainWindowsTitleBarIsOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed by the window manager in its own time.
    waitUntil([] { return frameCornerByTheXServer(app->mainWindow).y() == 0; });
    const QPoint corner = frameCornerByTheXServer(app->mainWindow);
    EXPECT_EQ(corner.y(), 0) << "the top of the frame, its title bar, at the top of the screen";
    EXPECT_GE(corner.x(), 0);
    // As Qt sees it, in logical pixels: 1024 + 16 wide with the designed frame, so 1093 - 1040 from the left.
    const QRect frame = app->mainWindow->frameGeometry();
    EXPECT_GT(app->mainWindow->geometry().top(), frame.top()) << "a frame with a title bar is known";
    EXPECT_EQ(frame.top(), screen.top());
    EXPECT_EQ(frame.left(), screen.right() + 1 - 1040);
}

} // namespace
