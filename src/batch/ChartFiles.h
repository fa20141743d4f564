#pragma once
// The chart command drawn into a file: PNG and SVG at 96 dpi, PDF on a printer page (chart/ChartImage.h).
#include "batch/core/BatchArgs.h"
#include "batch/core/BatchCommands.h"

#include <ostream>

namespace batch {

// Runs the chart command on `in` into the request's output file (written only when the command succeeds),
// or onto `out` when the output is "-". Warnings go to `err`. Throws rt::Error, also when the file cannot be
// written.
void writeChartFile(const Request &request, BatchInputs &in, std::ostream &out, std::ostream &err);

// `kestrila boxplot`: the files' box plots on one scale into the request's output (or onto `out` for "-").
// Throws rt::Error.
void writeBoxPlotFile(const Request &request, std::ostream &out);

// `kestrila scatter`: the scatter plot of the request's pairs, written as the chart command writes images.
void writeScatterPlotFile(const Request &request, std::ostream &out);

} // namespace batch
