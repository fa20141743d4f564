#pragma once
// The chart command drawn into a file: PNG and SVG at 96 dpi, PDF on a printer page (chart/ChartImage.h).
#include "batch/core/BatchArgs.h"
#include "batch/core/BatchCommands.h"

#include <ostream>

namespace batch {

// Runs the chart command on `in` into the request's output file (written only when the command succeeds).
// Warnings go to `err`. Throws rt::Error, also when the file cannot be written.
void writeChartFile(const Request &request, BatchInputs &in, std::ostream &err);

} // namespace batch
