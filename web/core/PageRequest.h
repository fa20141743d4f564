#pragma once
// The settings the pages send, as name and text pairs, read into the command line's request: "file" (once
// per data file), "column" and "by" (a table's column to analyse and the one that groups its rows, by name
// or number from 1), "headerrows" (the rows before a table's data), "start", "width" (class width), "xmax",
// "xunit", "yunit", "places", "ystep", and the switches "relative", "detail", "title", "markers", "outliers"
// (on when named).
#include "batch/core/BatchArgs.h"

#include <cstddef>
#include <string>
#include <vector>

namespace web {

batch::Request requestOf(const std::vector<std::string> &texts, std::size_t from);

} // namespace web
