// The window program and the chart command: the module the program file loads when the arguments ask for
// them (see main.cpp).
#include "batch/Batch.h"
#include "batch/core/BatchArgs.h"
#include "batch/core/CommandLine.h"
#include "platform/Dispatch.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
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

// Qt ends the program with abort() and an English note when no display plugin can start (no X server, no
// Wayland compositor). A teacher's terminal gets the program's own message and status 1 instead. Qt's notes
// on the way are held back until the display has started, and then passed on as Qt would have written them.
struct HeldNote {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldNote> g_heldNotes;

void noDisplayExit(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        g_heldNotes.push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    const std::string message = rt::errorBoxText(msg::NoDisplay) + '\n';
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fflush(stderr);
    std::_Exit(batch::kFailed);
}

void passOnHeldNotes() {
    for (const HeldNote &note : g_heldNotes) {
        const QMessageLogContext context(nullptr, 0, nullptr, note.category.constData());
        qt_message_output(note.type, context, note.text);
    }
    g_heldNotes.clear();
}

} // namespace

extern "C" __attribute__((visibility("default"))) int kestrilaWindowMain(int argc, char **argv) {
    // `kestrila chart ...` runs without a window; anything else here is the window program.
    if (const int status = RunBatch(argc, argv); status >= 0)
        return status;
    const QtMessageHandler qtNotes = qInstallMessageHandler(noDisplayExit);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtNotes);
    passOnHeldNotes();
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
