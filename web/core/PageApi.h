#pragma once
// The pages' questions to the core, each answered as JSON text: the window's load of a data file or of a
// table's column, the columns of a table, the frequency or detailed table of the loaded file, the summary of
// several files or of a table's groups, the working table of the variance, the correlation of two columns.
#include "batch/core/BatchArgs.h"

#include <string>
#include <vector>

namespace web {

// The window's load of request.file (its problem file beside it): {problem?, lines, error?} and, when it
// loaded, {count, classStart, statistics: [[label, value]...]}. A table file (or one given request.column)
// loads the values of its column request.column (else its first number column), as `kestrila stats
// --column` reads them; it adds {column: the column's name, missing: its missing values}.
std::string loadDataFile(const batch::Request &request);

// The columns of request.file as `kestrila columns` lists them: {columns: [{name, kind, values, missing,
// group}...]} (group: whether the column can split the rows into groups) or {error}.
std::string columnsOf(const batch::Request &request);
// The values of the last successful load, in file order (none after a failed one).
const std::vector<double> &loadedValues();

// The table of request.file with request.table's settings, as `kestrila table` builds it:
// {warnings, built, rows: [[cell...]...], lines?: [[label, value]...], error?}.
std::string buildTable(const batch::Request &request);

// The summary table of request.files (a table's column, or its groups by request.by), as `kestrila summary`
// builds it: {heading, rows: [[label, value...]...]} or {error}.
std::string summaryOfSets(const batch::Request &request);

// The working table of the variance of request.file (or its table's column), as `kestrila deviation` writes
// it:
// {heading: [値, 偏差, 偏差の2乗, 偏差値], rows: [[label, value, deviation, squared, score]...] (the values'
// rows labelled by their number, then 合計 and 平均), variance, standardDeviation, scores, message?} or
// {error}. message: why there are no 偏差値 (every value the same).
std::string deviationTableOf(const batch::Request &request);

// The correlation of the pairs the request names (its file's columns request.xColumn and request.yColumn,
// or its two data files), as `kestrila correlation` writes it: {thresholds (how r reads), columns? (the
// file's column names, given once the file is read), xName, yName, pairs, rows: [[label, value]...] (with
// the rows left out for a missing value after the number of pairs, when there are any),
// coefficient (r to two decimals), reading} or, as far as it got, with {error}.
std::string correlationOf(const batch::Request &request);

} // namespace web
