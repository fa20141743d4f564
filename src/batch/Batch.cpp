// The command line: chooses between the window program and a batch command, runs the command and turns its
// failures into messages and exit statuses.
#include "batch/Batch.h"

#include "batch/ChartFiles.h"
#include "batch/core/BatchArgs.h"
#include "batch/core/BatchCommands.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/TextFile.h"

#include <QGuiApplication>
#include <cerrno>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// A message as the error box shows it (the box's full-stop rule), on one line.
void reportError(std::ostream &err, const std::string &message) {
    err << platform::ss(platform::errorBoxText(platform::qs(message))) << '\n';
}

// Standard error carries the commands' own messages; Qt's notes about the environment (no runtime folder, no
// display) would only be mistaken for them.
void quietQtNotes(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, text);
}

// Drawing needs Qt's fonts, which need a GUI application: one without a display, whatever the environment
// names, with the windows' font substitutions so texts measure as in the chart area. In-process callers
// (tests) already have their application.
std::unique_ptr<QGuiApplication> startDrawing(char *programName) {
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietQtNotes);
        static char fallbackName[] = "kestrila";
        static int argc = 1;
        static char *argv[] = {programName ? programName : fallbackName, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    platform::initFontSubstitutions();
    return app;
}

int run(const batch::Request &r, char *programName, std::ostream &out, std::ostream &err) {
    switch (r.command) {
    case batch::Command::Stats:
        batch::writeStatistics(r.file, out);
        return kDone;
    case batch::Command::Table:
        return batch::writeTable(r, out, err) ? kDone : kFailed;
    case batch::Command::Chart: {
        const auto app = startDrawing(programName);
        batch::BatchInputs in = batch::loadInputs(r, true);
        batch::writeChartFile(r, in, err);
        return kDone;
    }
    default:
        return kDone;
    }
}

const char *commandName(batch::Command c) {
    switch (c) {
    case batch::Command::Stats:
        return " stats";
    case batch::Command::Table:
        return " table";
    case batch::Command::Chart:
        return " chart";
    default:
        return "";
    }
}

} // namespace

int RunBatch(int argc, char **argv, std::ostream &out, std::ostream &err) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    batch::Request request;
    try {
        request = batch::parseArguments(args);
    } catch (const batch::UsageError &e) {
        err << "kestrila" << commandName(e.command) << ": " << e.what() << "\n\n"
            << batch::usageText(e.command);
        return kUsage;
    }
    if (request.command == batch::Command::Window)
        return -1;
    if (request.command == batch::Command::Version) {
        out << "kestrila " << KESTRILA_VERSION << "\n";
        return kDone;
    }
    if (request.command == batch::Command::Help || request.help) {
        out << batch::usageText(request.command);
        return kDone;
    }
    try {
        const int status = run(request, argc > 0 ? argv[0] : nullptr, out, err);
        // Output that did not arrive (a full disk, a closed stream) is a failure, not a success.
        errno = 0;
        out.flush();
        if (!out) {
            reportError(err, rt::format(msg::CannotWriteOutput, rt::SystemReason(errno ? errno : EIO)));
            return kFailed;
        }
        return status;
    } catch (const rt::Error &e) {
        reportError(err, e.message());
    } catch (const std::bad_alloc &) {
        reportError(err, msg::OutOfMemory);
    } catch (const std::exception &e) {
        reportError(err, e.what());
    }
    return kFailed;
}

int RunBatch(int argc, char **argv) {
    return RunBatch(argc, argv, std::cout, std::cerr);
}
