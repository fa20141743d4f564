#pragma once
// The batch commands' computing without a window: the load's reading and statistics, and the inputs that
// the main window and the options window would hold after a load and the given options. The table build
// and the chart command themselves are the windows' routines, run on these inputs.
#include "batch/core/BatchArgs.h"
#include "chart/core/ChartCommand.h"
#include "plot/BoxPlots.h"
#include "table/core/MemoryTable.h"

#include <ostream>
#include <string>
#include <vector>

namespace batch {

// The fields a load writes and the settings the options give, read by the table build and the chart command.
class BatchInputs : public chart::ChartInputs {
  public:
    std::string classStart, classWidth, dataCount, minimum, maximum, axisMax, xUnitText, yUnitText, path;
    std::string mean, median;
    std::vector<std::string> lines; // the value lines the load read
    bool relative = false;
    int step = 5;
    bool classTexts = false;
    bool stats = false;

    std::string classStartText() override { return classStart; }
    std::string classWidthText() override { return classWidth; }
    std::string dataCountText() override { return dataCount; }
    std::string minimumText() override { return minimum; }
    std::string maximumText() override { return maximum; }
    std::string axisMaxText() override { return axisMax; }
    std::string xUnit() override { return xUnitText; }
    std::string yUnit() override { return yUnitText; }
    bool withRelative() override { return relative; }
    std::string dataFilePath() override { return path; }
    const std::vector<std::string> *dataLines() override { return &lines; }
    int yStep() override { return step; }
    bool showClassTexts() override { return classTexts; }
    std::string meanText() override { return mean; }
    std::string medianText() override { return median; }
    bool showStats() override { return stats; }
};

// `kestrila stats`: the statistics rows of the file as "label<TAB>value" lines. Throws rt::Error as the load
// fails.
void writeStatistics(const Request &request, std::ostream &out);

// Loads the request's file as the load does and fills the inputs from it and from the options. The median
// is computed only when `withMedian` (the chart reads it, the table does not). Throws rt::Error.
BatchInputs loadInputs(const Request &request, bool withMedian);

// A grid whose warnings go to `err` as they come up, one line each.
table::MemoryGrid warningGrid(std::ostream &err);

// The cells a grid shows (columns 0 .. ColCount-1, rows 0 .. RowCount-1), tab-separated, one row a line.
void writeGrid(const table::MemoryGrid &grid, std::ostream &out);

// The summary table of every file, one column each: the heading row (項目 and the sets' names), then per
// row its label and each set's value. A file that fails to load ends it with the load's message after the
// file's name. Throws rt::Error.
struct SummaryTable {
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> rows;
};
SummaryTable summaryTable(const Request &request);
SummaryTable summaryTable(const std::vector<std::string> &paths);

// `kestrila summary`: the summary table's cells, tab-separated, one row a line. Throws rt::Error.
void writeSummary(const Request &request, std::ostream &out);
void writeSummary(const std::vector<std::string> &paths, std::ostream &out);

// `kestrila columns`: the heading, then each column's number from 1, name, kind, values and missing values,
// tab-separated. Throws rt::Error.
void writeColumns(const Request &request, std::ostream &out);

// The box plots of the request's files, loaded as the summary loads them, and their shared scale.
struct BoxPlots {
    std::vector<plot::BoxPlotData> sets;
    plot::BoxScale scale;
};
BoxPlots loadBoxPlots(const Request &request);

// `kestrila deviation`: the working table of variance and standard deviation, tab-separated: the heading,
// a line per value, 合計 and 平均 (label first), then 分散 and 標準偏差. `places` 1 to 4 rounds the
// deviations, their squares and the spread to so many decimals; 0 keeps the full number text. When every
// value is equal the 偏差値 column stays empty and `err` says why. Throws rt::Error as the load fails.
void writeDeviationTable(const Request &request, std::ostream &out, std::ostream &err);

// `kestrila table`: builds the table and writes its cells. False when the build ended at the "no data"
// warning (an empty first-class lower bound) and wrote nothing. Throws rt::Error.
bool writeTable(const Request &request, std::ostream &out, std::ostream &err);

} // namespace batch
