// The command line with drawing: the chart command draws through Qt's fonts; the others run as the core
// runs them.
#include "batch/Batch.h"

#include "batch/ChartFiles.h"
#include "batch/core/BatchCommands.h"
#include "batch/core/CommandLine.h"
#include "platform/Fonts.h"

#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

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

} // namespace

int RunBatch(int argc, char **argv, std::ostream &out, std::ostream &err) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    char *programName = argc > 0 ? argv[0] : nullptr;
    return batch::runCommandLine(args, out, err, [&](const batch::Request &r) {
        const auto app = startDrawing(programName);
        if (r.command == batch::Command::Boxplot) {
            batch::writeBoxPlotFile(r, out);
            return batch::kDone;
        }
        if (r.command == batch::Command::Scatter) {
            batch::writeScatterPlotFile(r, out);
            return batch::kDone;
        }
        batch::BatchInputs in = batch::loadInputs(r, true);
        batch::writeChartFile(r, in, out, err);
        return batch::kDone;
    });
}

int RunBatch(int argc, char **argv) {
    return RunBatch(argc, argv, std::cout, std::cerr);
}
