// The table and chart pictures on the real X clipboard, read back by another program (xclip).
#include "WindowFixture.h"

#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using platform::qs;

namespace {

class X11ClipboardTest : public WindowFixture {
  protected:
    // GTEST_SKIP returns from SetUp at once, so on another platform or without xclip the windows
    // are not set up and the test body does not run.
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "needs xclip";
        WindowFixture::SetUp();
    }
    // Reads the clipboard's PNG with xclip while this process keeps answering the X selection request.
    static QImage clipboardFromAnotherProcess() {
        return QImage::fromData(clipboardBytes(QStringLiteral("image/png")), "PNG");
    }
    // This process owns the clipboard, so xclip gets its data from this event loop. Merely waiting
    // for xclip would block both sides, hence the short turns of processing events and waiting.
    // After 10 seconds, or if xclip does not start, the result is whatever was read so far,
    // possibly nothing.
    static QByteArray clipboardBytes(const QString &type) {
        QProcess p;
        p.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), type, QStringLiteral("-o")});
        QElapsedTimer t;
        t.start();
        while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            p.waitForFinished(20);
        }
        return p.readAllStandardOutput();
    }
    // The class width is not entered here; the expected tables rely on the window already holding
    // 5 after the load.
    void buildTable(const std::string &values, bool relative) {
        scripted.fileAnswers = {writeFile(QStringLiteral("v.dat"), values)};
        app->mainWindow->loadButton->click();
        app->mainWindow->classStartEdit->setText(qs("0"));
        app->mainWindow->relativeCheck->setChecked(relative);
        app->mainWindow->buildTableButton->click();
    }
};

TEST_F(X11ClipboardTest, TheTablePictureHasTheGridsSize) {
    buildTable("3\n5\n5\n7\n10\n12\n", false);
    app->mainWindow->copyTableAction->trigger();
    EXPECT_EQ(clipboardFromAnotherProcess().size(), QSize(150, 130));
    buildTable("0\n5\n10\n15\n20\n25\n30\n35\n40\n45\n50\n", true);
    app->mainWindow->copyTableAction->trigger();
    EXPECT_EQ(clipboardFromAnotherProcess().size(), QSize(235, 312));
}

TEST_F(X11ClipboardTest, TheTableAlsoPastesAsCells) {
    buildTable("3\n5\n5\n7\n10\n12\n", false);
    app->mainWindow->copyTableAction->trigger();
    // Cells are separated by tabs and rows by CR LF. The last row ends after 6: the 100.0 that the
    // grid keeps beyond its two columns must not be pasted.
    EXPECT_EQ(QString::fromUtf8(clipboardBytes(QStringLiteral("text/plain"))),
              qs("以上　未満\t度数\r\n0～5\t1\r\n5～10\t3\r\n10～15\t2\r\n合計\t6\r\n"));
    // The formats are offered side by side, so a program can choose between plain text, an HTML
    // table and the picture.
    const QString html = QString::fromUtf8(clipboardBytes(QStringLiteral("text/html")));
    EXPECT_TRUE(html.contains(qs("<tr><td>10～15</td><td>2</td></tr>"))) << html.toStdString();
    EXPECT_EQ(clipboardFromAnotherProcess().size(), QSize(150, 130)) << "the picture stays beside them";
}

TEST_F(X11ClipboardTest, TheChartPictureIsTheChartArea) {
    buildTable("3\n5\n5\n7\n10\n12\n", false);
    // The chart is drawn after the table has been built, and copied after it has been drawn.
    app->mainWindow->drawChartButton->click();
    app->mainWindow->copyChartAction->trigger();
    const QImage img = clipboardFromAnotherProcess();
    // Asserted because a failed transfer gives a null image, which has no pixel to read.
    ASSERT_EQ(img.size(), QSize(289, 225));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black)) << "the chart's border";
}

} // namespace
