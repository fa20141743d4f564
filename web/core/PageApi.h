#pragma once
// The pages' questions to the core, each answered as JSON text: the window's load of a data file, the
// frequency or detailed table of the loaded file, the summary of several files, the working table of the
// variance, the correlation of two columns.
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

// The working table of the variance of the file at `path`, as `kestrila deviation` writes it:
// {heading: [値, 偏差, 偏差の2乗, 偏差値], rows: [[label, value, deviation, squared, score]...] (the values'
// rows labelled by their number, then 合計 and 平均), variance, standardDeviation, scores, message?} or
// {error}. message: why there are no 偏差値 (every value the same).
std::string deviationTableOf(const std::string &path);

// The correlation of the pairs the request names (its file's columns request.xColumn and request.yColumn,
// or its two data files), as `kestrila correlation` writes it: {thresholds (how r reads), columns? (the
// file's column names, given once the file is read), xName, yName, pairs, rows: [[label, value]...],
// coefficient (r to two decimals), reading} or, as far as it got, with {error}.
std::string correlationOf(const batch::Request &request);

} // namespace web
