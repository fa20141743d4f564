// The entry points of the WebAssembly module: the command line run in memory, its output kept for the
// JavaScript side to copy out.
#include "batch/core/CommandLine.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <emscripten/emscripten.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string g_output[2]; // standard output, standard error of the last run

} // namespace

extern "C" {

// Runs the command line whose `count` arguments lie one after another in `args`, each ended by a zero byte.
EMSCRIPTEN_KEEPALIVE int kestrilaRun(const char *args, int count) {
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.emplace_back(args);
        args += arguments.back().size() + 1;
    }
    std::ostringstream out, err;
    int status = batch::runCommandLine(arguments, out, err);
    if (status == batch::kNeedsWindowLibrary) {
        // The window program and the drawing commands have no window library here.
        err << rt::errorBoxText(rt::format(msg::CannotLoadWindows, "kestrila-window.so", "")) << '\n';
        status = batch::kFailed;
    }
    g_output[0] = out.str();
    g_output[1] = err.str();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char *kestrilaOutputData(int stream) { return g_output[stream].data(); }
EMSCRIPTEN_KEEPALIVE int kestrilaOutputSize(int stream) { return static_cast<int>(g_output[stream].size()); }

} // extern "C"
