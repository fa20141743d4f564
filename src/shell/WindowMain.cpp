// The window program and the chart command: the module the program file loads when the arguments ask for
// them (see main.cpp).
#include "batch/Batch.h"
#include "batch/core/BatchArgs.h"
#include "platform/Dispatch.h"
#include "platform/Text.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

// With KESTRILA_FIRST_PAINT set, the program writes the wall-clock time of the main window's first paint
// (nanoseconds since the epoch) and quits: scripts/bench-startup.sh measures start-up with it.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_seen = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) int kestrilaWindowMain(int argc, char **argv) {
    // `kestrila chart ...` runs without a window; anything else here is the window program.
    if (const int status = RunBatch(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    initApplication();
    Application windows;
    FirstPaint firstPaint;
    if (qEnvironmentVariableIsSet("KESTRILA_FIRST_PAINT"))
        windows.mainWindow->installEventFilter(&firstPaint);
    windows.mainWindow->show();
    // `kestrila FILE`: once the window is up, the load runs on FILE as if the file dialog had chosen it.
    const batch::Request request = batch::parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!request.file.empty()) {
        const QString file = platform::pathText(request.file);
        QTimer::singleShot(0, windows.mainWindow,
                           [&windows, file] { platform::dispatch([&] { windows.loadFile(file); }); });
    }
    return app.exec();
}
