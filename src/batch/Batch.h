#pragma once
// The command-line commands `kestrila stats|table|chart`, run without a window and without a display.
#include <ostream>

// Runs the batch command that argv names, writing to `out` and `err`, and returns the exit status: 0 done,
// 1 an error (its message on `err`), 2 a usage error (the message and the usage on `err`). Returns -1 when
// argv names no batch command: the program is then the window program.
int RunBatch(int argc, char **argv, std::ostream &out, std::ostream &err);
// The same on standard output and standard error.
int RunBatch(int argc, char **argv);
