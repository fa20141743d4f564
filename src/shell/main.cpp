// Kestrila: a desktop tool for a first course in descriptive statistics.
// The program file holds only what needs no window library, so that `kestrila stats` and `table` start
// without loading Qt; the windows and the chart command are a module loaded when the arguments ask for them.
#include "batch/core/CommandLine.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <dlfcn.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef KESTRILA_INSTALLED_MODULE
#error "KESTRILA_INSTALLED_MODULE must be defined by the build"
#endif

namespace {

constexpr const char *kModuleName = "kestrila-window.so";

// The folder of the running program file (not of argv[0], which the caller chooses).
std::string programFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size())
        return ".";
    path.resize(static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The module beside the program (the build folder), else where the installation puts it.
std::string modulePath() {
    const std::string folder = programFolder();
    const std::string beside = folder + '/' + kModuleName;
    if (access(beside.c_str(), F_OK) == 0)
        return beside;
    return folder + '/' + KESTRILA_INSTALLED_MODULE;
}

} // namespace

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const int status = batch::runCommandLine(args, std::cout, std::cerr);
        status != batch::kNeedsWindowLibrary)
        return status;
    const std::string path = modulePath();
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char **);
    Entry entry = module ? reinterpret_cast<Entry>(dlsym(module, "kestrilaWindowMain")) : nullptr;
    if (!entry) {
        const char *reason = dlerror();
        std::cerr << rt::errorBoxText(rt::format(msg::CannotLoadWindows, path, reason ? reason : "")) << '\n';
        return batch::kFailed;
    }
    return entry(argc, argv);
}
