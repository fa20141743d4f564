#include "batch/core/BatchCommands.h"

#include "data/core/DataFile.h"
#include "data/core/Quartiles.h"
#include "data/core/Spread.h"
#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"
#include "table/core/DetailedTable.h"

#include <algorithm>

namespace batch {

namespace {

// Reads the data file by the load's rules, once: a pipe cannot be read again, and the table build reads the
// lines kept here. Statistics alone need no texts.
data::DataSet readData(const std::string &path, bool keepTexts) {
    data::DataSet set;
    data::readDataValues(path, set, 0, rt::TextReader::Pipes::Allowed,
                         keepTexts ? data::Texts::Keep : data::Texts::Drop);
    return set;
}

} // namespace

void writeStatistics(const std::string &path, std::ostream &out) {
    data::DataSet set = readData(path, false);
    for (const data::StatRow &row : data::statisticsRows(data::computeStatistics(std::move(set))))
        out << row.label << '\t' << row.value << '\n';
}

namespace {
// A file's summary; a file that fails gives the load's message after its name.
data::Summary summaryOf(const std::string &path, std::vector<double> *sorted = nullptr) {
    try {
        return data::summarise(readData(path, false), sorted);
    } catch (const rt::Error &e) {
        rt::raise(path + ": " + e.message());
    }
}
} // namespace

void writeDeviationTable(const std::string &path, int places, std::ostream &out, std::ostream &err) {
    const data::DeviationTable t = data::deviationTable(readData(path, false).values, places);
    out << data::text::Value << '\t' << data::text::Deviation << '\t' << data::text::SquaredDeviation << '\t'
        << data::text::StandardScore << '\n';
    for (const data::DeviationLine &l : t.lines)
        out << l.value << '\t' << l.deviation << '\t' << l.squared << '\t' << l.score << '\n';
    for (const data::DeviationLine *l : {&t.total, &t.mean})
        out << l->label << '\t' << l->value << '\t' << l->deviation << '\t' << l->squared << '\n';
    out << data::text::Variance << '\t' << t.variance << '\n';
    out << data::text::StandardDeviation << '\t' << t.standardDeviation << '\n';
    if (!t.scores)
        err << data::text::NoStandardScore << '\n';
}

BoxPlots loadBoxPlots(const Request &request) {
    BoxPlots b;
    double lowest = 0, highest = 0;
    for (const std::string &path : request.files) {
        std::vector<double> sorted;
        const data::Summary s = summaryOf(path, &sorted);
        const data::Whiskers w = data::whiskersOf(s, sorted, request.chart.outliers);
        b.sets.push_back({data::dataSetName(path), s.q1, s.median, s.q3, s.mean, w.low, w.high, w.outliers});
        lowest = b.sets.size() == 1 ? s.minimum : std::min(lowest, s.minimum);
        highest = b.sets.size() == 1 ? s.maximum : std::max(highest, s.maximum);
    }
    b.scale = plot::boxScaleFor(lowest, highest);
    return b;
}

SummaryTable summaryTable(const std::vector<std::string> &paths) {
    std::vector<std::vector<std::pair<std::string, std::string>>> columns;
    for (const std::string &path : paths)
        columns.push_back(data::summaryTableRows(summaryOf(path)));
    SummaryTable table;
    table.heading.emplace_back(data::text::SummaryHeading);
    // A tab or a line end in a file's name would split the tab-separated heading: such characters are named.
    for (const std::string &path : paths)
        table.heading.push_back(rt::controlsNamed(data::dataSetName(path)));
    for (std::size_t row = 0; row < columns.front().size(); ++row) {
        std::vector<std::string> cells{columns.front()[row].first};
        for (const auto &column : columns)
            cells.push_back(column[row].second);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

void writeSummary(const std::vector<std::string> &paths, std::ostream &out) {
    const SummaryTable table = summaryTable(paths);
    const auto writeRow = [&out](const std::vector<std::string> &cells) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            out << (i > 0 ? "\t" : "") << cells[i];
        out << '\n';
    };
    writeRow(table.heading);
    for (const auto &row : table.rows)
        writeRow(row);
}

BatchInputs loadInputs(const Request &request, bool withMedian) {
    data::DataSet set = readData(request.file, true);
    const std::size_t count = set.values.size();
    // The statistics grid's texts, which the table build and the chart command convert back.
    const std::vector<data::StatRow> summary =
        data::summaryRows(set.minimum, set.maximum, data::meanOf(set.sum, count));

    BatchInputs in;
    in.path = request.file;
    in.lines = std::move(set.texts);
    in.dataCount = rt::IntToStr(static_cast<long long>(count));
    in.minimum = summary[0].value;
    in.maximum = summary[1].value;
    in.mean = summary[2].value;
    if (withMedian)
        in.median = data::medianRow(data::medianOf(set.values.data(), count)).value;

    const TableOptions &t = request.table;
    // After a load the first-class lower bound holds the minimum as text.
    in.classStart = t.start ? *t.start : rt::FloatToStr(set.minimum);
    in.classWidth = t.width;
    in.axisMax = t.xmax;
    in.relative = t.relative;
    in.xUnitText = t.xunit;
    in.yUnitText = t.yunit;

    const ChartOptions &c = request.chart;
    in.step = c.yStep;
    in.classTexts = c.title;
    in.stats = c.markers;
    return in;
}

table::MemoryGrid warningGrid(std::ostream &err) {
    table::MemoryGrid grid;
    grid.onWarning = [&err](const std::string &text) { err << text << '\n'; };
    return grid;
}

void writeGrid(const table::MemoryGrid &grid, std::ostream &out) {
    for (int row = 0; row < grid.rowCount; ++row) {
        for (int col = 0; col < grid.colCount; ++col) {
            if (col > 0)
                out << '\t';
            out << grid.cell(col, row);
        }
        out << '\n';
    }
}

bool writeTable(const Request &request, std::ostream &out, std::ostream &err) {
    BatchInputs in = loadInputs(request, false);
    table::MemoryGrid grid = warningGrid(err);
    if (request.table.detail) {
        const table::DetailedResult r = table::BuildDetailedTable(in, grid, request.table.places);
        if (!r.built)
            return false;
        writeGrid(grid, out);
        out << '\n';
        for (const auto &[label, value] : r.lines)
            out << label << '\t' << value << '\n';
        return true;
    }
    if (!table::BuildFrequencyTable(in, grid).built)
        return false;
    writeGrid(grid, out);
    return true;
}

} // namespace batch
