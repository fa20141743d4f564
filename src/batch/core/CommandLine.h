#pragma once
// The command line without the window library: which program the arguments ask for, and the commands that
// need no drawing (stats, table, help, version), with their messages and exit statuses.
#include "batch/core/BatchArgs.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace batch {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;
// The arguments ask for the window program, or for a command that draws when no drawing was handed in.
inline constexpr int kNeedsWindowLibrary = -1;

// Draws what a chart request asks for; returns the exit status or throws as the other commands do.
using DrawCommand = std::function<int(const Request &)>;

// Runs the command that `args` (the arguments after the program's name) name, writing to `out` and `err`,
// and returns the exit status: 0 done, 1 an error (its message on `err`), 2 a usage error (the message and
// the usage on `err`), or kNeedsWindowLibrary for the window program and, without `draw`, for `chart`.
int runCommandLine(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                   const DrawCommand &draw = nullptr);

} // namespace batch
