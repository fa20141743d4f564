#pragma once
// The pages' questions to the core, each answered as JSON text: the window's load of a data file, the
// frequency or detailed table of the loaded file, the summary of several files.
#include "batch/core/BatchArgs.h"

#include <string>
#include <vector>

namespace web {

// The window's load of the data file at `path` (its problem file beside it): {problem?, lines, error?} and,
// when it loaded, {count, classStart, statistics: [[label, value]...]}.
std::string loadDataFile(const std::string &path);
// The values of the last successful load, in file order (none after a failed one).
const std::vector<double> &loadedValues();

// The table of request.file with request.table's settings, as `kestrila table` builds it:
// {warnings, built, rows: [[cell...]...], lines?: [[label, value]...], error?}.
std::string buildTable(const batch::Request &request);

// The summary table of the files: {heading, rows: [[label, value...]...]} or {error}.
std::string summaryOfSets(const std::vector<std::string> &paths);

} // namespace web
