/*
 * Runs one command line from arguments to exit status. Parsing comes first, then the requests that
 * need no data (window, version, help), then the check that drawing is possible, and only then
 * run, which hands the request to its writer or to the caller's draw function. Errors thrown on
 * the way become one message on the error stream and a failure status.
 */
#include "batch/core/CommandLine.h"

#include "batch/core/BatchCommands.h"
#include "batch/core/CorrelationCommand.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/TextFile.h"

#include <cerrno>
#include <new>

#ifndef KESTRILA_VERSION
#error "KESTRILA_VERSION must be defined by the build"
#endif

namespace batch {
namespace {

// A message as the error box shows it (the box's full-stop rule), on one line.
void reportError(std::ostream &err, const std::string &message) {
    err << rt::errorBoxText(message) << '\n';
}

// Each name carries its leading space, so that it can follow the program's name directly; the
// empty default gives "kestrila: message".
const char *commandName(Command c) {
    switch (c) {
    case Command::Stats:
        return " stats";
    case Command::Table:
        return " table";
    case Command::Summary:
        return " summary";
    case Command::Correlation:
        return " correlation";
    case Command::Boxplot:
        return " boxplot";
    case Command::Deviation:
        return " deviation";
    case Command::Scatter:
        return " scatter";
    case Command::Chart:
        return " chart";
    case Command::Columns:
        return " columns";
    default:
        return "";
    }
}

int run(const Request &r, std::ostream &out, std::ostream &err, const DrawCommand &draw) {
    switch (r.command) {
    case Command::Stats:
        writeStatistics(r, out);
        return kDone;
    case Command::Table:
        // A false result needs no message here: the build's warning has already gone to err
        // through the grid.
        return writeTable(r, out, err) ? kDone : kFailed;
    case Command::Summary:
        writeSummary(r, out);
        return kDone;
    case Command::Deviation:
        writeDeviationTable(r, out, err);
        return kDone;
    case Command::Correlation:
        writeCorrelation(r, out);
        return kDone;
    case Command::Columns:
        writeColumns(r, out);
        return kDone;
    case Command::Chart:
    case Command::Boxplot:
    case Command::Scatter:
        return draw(r);
    default:
        // Window, Version and Help end up here, but runCommandLine answers them before calling
        // run.
        return kDone;
    }
}

} // namespace

int runCommandLine(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                   const DrawCommand &draw) {
    Request request;
    try {
        request = parseArguments(args);
    } catch (const UsageError &e) {
        err << "kestrila" << commandName(e.command) << ": " << e.what() << "\n\n" << usageText(e.command);
        return kUsage;
    }
    if (request.command == Command::Window)
        return kNeedsWindowLibrary;
    if (request.command == Command::Version) {
        out << "kestrila " << KESTRILA_VERSION << "\n";
        return kDone;
    }
    // Comes before the check for draw, so the help of the drawing commands works without a window
    // library.
    if (request.command == Command::Help || request.help) {
        out << usageText(request.command);
        return kDone;
    }
    // Tested before any file is read: an empty std::function would throw when called.
    if ((request.command == Command::Chart || request.command == Command::Boxplot ||
         request.command == Command::Scatter) &&
        !draw)
        return kNeedsWindowLibrary;
    try {
        const int status = run(request, out, err, draw);
        // Output that did not arrive (a full disk, a closed stream) is a failure, not a success.
        errno = 0;
        out.flush();
        if (!out) {
            // errno was cleared so that an old value is not blamed for this. It is still 0 when
            // the stream had already failed during run, and EIO then serves as the reason.
            reportError(err, rt::format(msg::CannotWriteOutput, rt::SystemReason(errno ? errno : EIO)));
            return kFailed;
        }
        return status;
    } catch (const rt::Error &e) {
        // The handlers go from special to general; std::bad_alloc derives from std::exception and
        // would be caught there if it came later.
        reportError(err, e.message());
    } catch (const std::bad_alloc &) {
        reportError(err, msg::OutOfMemory);
    } catch (const std::exception &e) {
        reportError(err, e.what());
    }
    return kFailed;
}

} // namespace batch
