// The entry points of the WebAssembly module: the command line run in memory, its output kept for the
// JavaScript side to copy out.
#include "batch/core/CommandLine.h"
#include "runtime/Cp932.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "web/core/PageApi.h"
#include "web/core/PageDrawing.h"
#include "web/core/PageRequest.h"
#include "web/core/WebCanvas.h"

#include <emscripten/emscripten.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string g_output[2]; // standard output, standard error of the last run

// `count` texts one after another in `texts`, each ended by a zero byte.
std::vector<std::string> textsOf(const char *texts, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(texts);
        texts += out.back().size() + 1;
    }
    return out;
}

} // namespace

extern "C" {

// Runs the command line whose `count` arguments lie one after another in `args`, each ended by a zero byte.
EMSCRIPTEN_KEEPALIVE int kestrilaRun(const char *args, int count) {
    const std::vector<std::string> arguments = textsOf(args, count);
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

// CP932 bytes to UTF-8 as the program reads files (into standard output's slot).
EMSCRIPTEN_KEEPALIVE void kestrilaCp932ToUtf8(const char *bytes, int size) {
    g_output[0] = rt::Cp932ToUtf8(std::string(bytes, static_cast<std::size_t>(size)));
}

// UTF-8 to CP932 as the program saves files (into standard output's slot); false when it cannot be saved.
EMSCRIPTEN_KEEPALIVE int kestrilaUtf8ToCp932(const char *utf8, int size) {
    return rt::Utf8ToCp932(std::string(utf8, static_cast<std::size_t>(size)), g_output[0]) ? 1 : 0;
}

// The pages' calls; each answers with JSON text in standard output's slot. Those of settings take name and
// text pairs (see PageRequest.h).
EMSCRIPTEN_KEEPALIVE void kestrilaLoad(const char *texts, int count) {
    g_output[0] = web::loadDataFile(web::requestOf(textsOf(texts, count), 0));
}
EMSCRIPTEN_KEEPALIVE void kestrilaColumns(const char *texts, int count) {
    g_output[0] = web::columnsOf(web::requestOf(textsOf(texts, count), 0));
}
EMSCRIPTEN_KEEPALIVE const double *kestrilaLoadedValues() {
    return web::loadedValues().data();
}
EMSCRIPTEN_KEEPALIVE int kestrilaLoadedCount() {
    return static_cast<int>(web::loadedValues().size());
}

// The table of the file named in the settings (name and text pairs, see PageRequest.h).
EMSCRIPTEN_KEEPALIVE void kestrilaTable(const char *texts, int count) {
    g_output[0] = web::buildTable(web::requestOf(textsOf(texts, count), 0));
}

// A chart onto the page's canvas through Module.kestrilaPainter: kind, width and height in pixels, then the
// settings' name and text pairs.
EMSCRIPTEN_KEEPALIVE void kestrilaDraw(const char *texts, int count) {
    const std::vector<std::string> t = textsOf(texts, count);
    web::WebCanvas canvas;
    g_output[0] =
        web::drawChart(canvas, t.at(0), web::requestOf(t, 3), {0, 0, std::stoi(t.at(1)), std::stoi(t.at(2))});
}

EMSCRIPTEN_KEEPALIVE void kestrilaSummary(const char *texts, int count) {
    g_output[0] = web::summaryOfSets(web::requestOf(textsOf(texts, count), 0));
}

EMSCRIPTEN_KEEPALIVE void kestrilaDeviation(const char *texts, int count) {
    g_output[0] = web::deviationTableOf(web::requestOf(textsOf(texts, count), 0));
}

// The correlation of the pairs the settings (name and text pairs) name.
EMSCRIPTEN_KEEPALIVE void kestrilaCorrelation(const char *texts, int count) {
    g_output[0] = web::correlationOf(web::requestOf(textsOf(texts, count), 0));
}

EMSCRIPTEN_KEEPALIVE const char *kestrilaOutputData(int stream) {
    return g_output[stream].data();
}
EMSCRIPTEN_KEEPALIVE int kestrilaOutputSize(int stream) {
    return static_cast<int>(g_output[stream].size());
}

} // extern "C"
