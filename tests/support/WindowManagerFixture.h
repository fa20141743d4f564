#pragma once
// The windows on the real X display under a window manager (openbox), which decides activations as on a
// desktop, and real message boxes closed with OK as a user would.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "shell/MainWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>

class WindowManagerFixture : public WindowFixture {
  protected:
    // The programs a test needs besides openbox; it is skipped without them.
    virtual QStringList neededTools() const { return {}; }

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        for (const QString &tool : QStringList{QStringLiteral("openbox")} + neededTools())
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << "needs " << tool.toStdString();
        m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(m_wm.waitForStarted());
        QTest::qWait(500); // openbox takes the screen over
        WindowFixture::SetUp();
        waitUntil([] { return QApplication::activeWindow() == app->mainWindow; });
    }
    void TearDown() override {
        if (m_wm.state() != QProcess::NotRunning) {
            WindowFixture::TearDown();
            m_wm.terminate();
            m_wm.waitForFinished(5000);
        }
    }
    QProcess m_wm;
};

// Presses OK on every real message box that comes up, as a user would, from a timer that also runs in the
// box's own event loop.
class BoxCloser {
  public:
    BoxCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                box && box->isVisible()) {
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                ++closed;
            }
        });
        m_timer.start(100);
    }
    int closed = 0;

  private:
    QTimer m_timer;
};
