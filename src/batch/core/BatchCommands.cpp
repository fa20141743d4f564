/*
 * Turns a parsed Request into the text of the batch commands and into the inputs for charts. The
 * single-set commands go through sourceSet; summary and box plots go through summarised, which
 * gathers the sets of the named files in order. loadInputs fills a BatchInputs with the texts that
 * the table build reads. Results go to the output stream and remarks to the error stream. The
 * writers load and compute before their first write, so a load that throws leaves the output
 * stream untouched.
 */
#include "batch/core/BatchCommands.h"

#include "batch/core/TableSource.h"
#include "data/core/DataFile.h"
#include "data/core/DataTable.h"
#include "data/core/DataTableTexts.h"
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

void writeStatistics(const Request &request, std::ostream &out) {
    // The value texts are dropped here; loadInputs is the one caller that keeps them, because it
    // hands them on as lines.
    data::DataSet set = sourceSet(request, data::Texts::Drop);
    for (const data::StatRow &row : data::statisticsRows(data::computeStatistics(std::move(set))))
        out << row.label << '\t' << row.value << '\n';
}

namespace {
// Every file's sets with their summaries, in order; a file that fails gives the load's message after its
// name.
struct SummarisedSet {
    SourceSet source;
    data::Summary summary;
    std::vector<double> sorted;
};
std::vector<SummarisedSet> summarised(const Request &request) {
    std::vector<SummarisedSet> out;
    for (const std::string &path : request.files) {
        std::vector<SourceSet> sets;
        // Only loading is inside the try, so an error from summarise below would pass on without
        // the file's name. One failing file ends the whole run: the sets gathered so far are
        // discarded.
        try {
            sets = sourceSets(request, path, data::Texts::Drop, request.files.size() > 1);
        } catch (const rt::Error &e) {
            rt::raise(path + ": " + e.message());
        }
        for (SourceSet &set : sets) {
            SummarisedSet s;
            // Moves the values out of the set and fills s.sorted through the pointer. This has to
            // come before the move into s.source; afterwards source.set is spent, and only the
            // name, the missing count and fromTable may be read from it.
            s.summary = data::summarise(std::move(set.set), &s.sorted);
            s.source = std::move(set);
            out.push_back(std::move(s));
        }
    }
    return out;
}
} // namespace

void writeDeviationTable(const Request &request, std::ostream &out, std::ostream &err) {
    const data::DeviationTable t =
        data::deviationTable(sourceSet(request, data::Texts::Drop).values, request.table.deviationPlaces);
    out << data::text::Value << '\t' << data::text::Deviation << '\t' << data::text::SquaredDeviation << '\t'
        << data::text::StandardScore << '\n';
    for (const data::DeviationLine &l : t.lines)
        out << l.value << '\t' << l.deviation << '\t' << l.squared << '\t' << l.score << '\n';
    // These two rows begin with a label, so their figures stand one cell to the right of the
    // heading: the label is under the value column and the squared sum or mean is in the fourth
    // cell, where value lines have the score.
    for (const data::DeviationLine *l : {&t.total, &t.mean})
        out << l->label << '\t' << l->value << '\t' << l->deviation << '\t' << l->squared << '\n';
    out << data::text::Variance << '\t' << t.variance << '\n';
    out << data::text::StandardDeviation << '\t' << t.standardDeviation << '\n';
    // Without scores the table is still complete and already written; the note goes to err so that
    // it does not mix with the tab-separated cells.
    if (!t.scores)
        err << data::text::NoStandardScore << '\n';
}

BoxPlots loadBoxPlots(const Request &request) {
    BoxPlots b;
    double lowest = 0, highest = 0;
    for (const SummarisedSet &set : summarised(request)) {
        const data::Summary &s = set.summary;
        const data::Whiskers w = data::whiskersOf(s, set.sorted, request.chart.outliers);
        b.sets.push_back({set.source.name, s.q1, s.median, s.q3, s.mean, w.low, w.high, w.outliers});
        // The set is already pushed, so a size of 1 marks the first one, which replaces the
        // starting 0. With minima 3, 7 and 1, lowest goes 3, 3, 1; comparing against the initial 0
        // would stretch the scale down to 0. The extremes are the data's, not the whiskers', so
        // outliers fit on the scale too.
        lowest = b.sets.size() == 1 ? s.minimum : std::min(lowest, s.minimum);
        highest = b.sets.size() == 1 ? s.maximum : std::max(highest, s.maximum);
    }
    b.scale = plot::boxScaleFor(lowest, highest);
    return b;
}

SummaryTable summaryTable(const Request &request) {
    const std::vector<SummarisedSet> sets = summarised(request);
    // A table's missing values follow the count of its values; a data file has none.
    const bool missing =
        std::any_of(sets.begin(), sets.end(), [](const SummarisedSet &s) { return s.source.fromTable; });
    std::vector<std::vector<std::pair<std::string, std::string>>> columns;
    // One choice of rows holds for all sets, even when tables and data files are mixed. Row
    // numbers then mean the same in each column, which the loop below relies on.
    for (const SummarisedSet &set : sets)
        columns.push_back(missing ? data::summaryTableRows(set.summary, set.source.missing)
                                  : data::summaryTableRows(set.summary));
    SummaryTable table;
    table.heading.emplace_back(data::text::SummaryHeading);
    // A tab or a line end in a file's name would split the tab-separated heading: such characters are named.
    for (const SummarisedSet &set : sets)
        table.heading.push_back(rt::controlsNamed(set.source.name));
    // Row count and labels come from the first column, so at least one set is required and the
    // other columns need as many rows.
    for (std::size_t row = 0; row < columns.front().size(); ++row) {
        std::vector<std::string> cells{columns.front()[row].first};
        for (const auto &column : columns)
            cells.push_back(column[row].second);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

SummaryTable summaryTable(const std::vector<std::string> &paths) {
    Request request;
    // Only the files are set; column, by and headerRows keep their empty defaults.
    request.files = paths;
    return summaryTable(request);
}

void writeSummary(const Request &request, std::ostream &out) {
    const SummaryTable table = summaryTable(request);
    const auto writeRow = [&out](const std::vector<std::string> &cells) {
        // The tab goes before each cell but the first, so a row of three cells has two tabs and
        // none at its end.
        for (std::size_t i = 0; i < cells.size(); ++i)
            out << (i > 0 ? "\t" : "") << cells[i];
        out << '\n';
    };
    writeRow(table.heading);
    for (const auto &row : table.rows)
        writeRow(row);
}

void writeSummary(const std::vector<std::string> &paths, std::ostream &out) {
    Request request;
    request.files = paths;
    writeSummary(request, out);
}

void writeColumns(const Request &request, std::ostream &out) {
    const data::DataTable t = data::readDataTable(request.file, request.headerRows);
    out << data::text::ColumnsHeading << '\n';
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        const data::TableColumn &c = t.columns[i];
        // Numbers start at 1, as --column, --x and --y count them. A tab within a column's name
        // would otherwise add a cell to the line.
        out << i + 1 << '\t' << rt::controlsNamed(c.name) << '\t'
            << (c.kind == data::ColumnKind::Number ? data::text::NumberKind : data::text::CategoryKind)
            << '\t' << c.valueCount() << '\t' << c.missingCount() << '\n';
    }
}

BatchInputs loadInputs(const Request &request, bool withMedian) {
    data::DataSet set = sourceSet(request, data::Texts::Keep);
    const std::size_t count = set.values.size();
    // The statistics grid's texts, which the table build and the chart command convert back.
    const std::vector<data::StatRow> summary =
        data::summaryRows(set.minimum, set.maximum, data::meanOf(set.sum, count));

    BatchInputs in;
    in.path = request.file;
    in.lines = std::move(set.texts);
    in.dataCount = rt::IntToStr(static_cast<long long>(count));
    // The indices follow the order of the arguments to summaryRows above: minimum, maximum, mean.
    in.minimum = summary[0].value;
    in.maximum = summary[1].value;
    in.mean = summary[2].value;
    // Otherwise the median stays an empty text.
    if (withMedian)
        in.median = data::medianRow(data::medianOf(set.values.data(), count)).value;

    const TableOptions &t = request.table;
    // After a load the first-class lower bound holds the minimum as text.
    in.classStart = t.start ? *t.start : rt::FloatToStr(set.minimum);
    in.classWidth = t.width;
    // An empty maximum is passed on as it is, unlike the class start, which is filled in here.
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
    // The handler holds a reference to err, so the stream must outlive the grid and any copy of
    // it.
    grid.onWarning = [&err](const std::string &text) { err << text << '\n'; };
    return grid;
}

void writeGrid(const table::MemoryGrid &grid, std::ostream &out) {
    for (int row = 0; row < grid.rowCount; ++row) {
        for (int col = 0; col < grid.colCount; ++col) {
            if (col > 0)
                out << '\t';
            // The column comes first in cell, although the loops run row by row.
            out << grid.cell(col, row);
        }
        out << '\n';
    }
}

// The build finishes before any cell is written. Warnings therefore reach err ahead of the table,
// and a build that ends early leaves out empty.
bool writeTable(const Request &request, std::ostream &out, std::ostream &err) {
    BatchInputs in = loadInputs(request, false);
    table::MemoryGrid grid = warningGrid(err);
    if (request.table.detail) {
        const table::DetailedResult r = table::BuildDetailedTable(in, grid, request.table.places);
        if (!r.built)
            return false;
        writeGrid(grid, out);
        // The empty line separates the grid's rows from the label and value lines.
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
