// What the pages call: the window's load of a data file or a table's column, the table's columns, the
// frequency table, the detailed table, the summary of several sets, the working table of the variance and
// the correlation of a file of pairs, each answered as JSON text (cells as the windows show them, messages
// as the error box shows them) in standard output's slot.
#include "web/core/PageApi.h"

#include "batch/core/BatchCommands.h"
#include "batch/core/CorrelationCommand.h"
#include "batch/core/TableSource.h"
#include "data/core/Correlation.h"
#include "data/core/DataFile.h"
#include "data/core/DataTable.h"
#include "data/core/DataTableTexts.h"
#include "data/core/PairedData.h"
#include "data/core/PairedTexts.h"
#include "data/core/Spread.h"
#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"
#include "runtime/TextFile.h"
#include "table/core/DetailedTable.h"
#include "web/core/GridRows.h"
#include "web/core/Json.h"

#include <new>

namespace web {

namespace {

// The values of the last load, in file order: the pages read them without a copy through JSON.
std::vector<double> g_loadedValues;

// The error box's text of whatever the computing threw.
template <class Work> bool catchingErrors(Json &json, Work &&work) {
    try {
        work();
        return true;
    } catch (const rt::Error &e) {
        json.field("error", rt::errorBoxText(e.message()));
    } catch (const std::bad_alloc &) {
        json.field("error", rt::errorBoxText(msg::OutOfMemory));
    }
    return false;
}

} // namespace

std::string loadDataFile(const batch::Request &request) {
    const std::string &path = request.file;
    Json json;
    json.beginObject();
    g_loadedValues.clear();
    // The problem file beside the data file, read first as the window does.
    std::string problem;
    bool hasProblem = false;
    data::DataSet set;
    // A table's column: its name, and the rows where its value is missing.
    const bool table = data::isTableFile(path) || !request.column.empty();
    std::string columnName;
    std::size_t missing = 0;
    const bool loaded = catchingErrors(json, [&] {
        const std::string problemFile = data::problemPath(path);
        if ((hasProblem = rt::FileExists(problemFile)))
            problem = data::readProblemText(problemFile);
        if (!table) {
            data::readDataValues(path, set, data::countDataLines(path));
            return;
        }
        const data::DataTable t = data::readDataTable(path, request.headerRows);
        const std::size_t column = request.column.empty() ? data::firstNumberColumn(t, path)
                                                          : data::findColumn(t, request.column, path);
        columnName = t.columns[column].name;
        missing = data::missingIn(t, column);
        set = data::columnDataSet(t, column);
    });
    if (hasProblem)
        json.field("problem", problem);
    // The data grid's texts, also when a line failed (that line last): control characters as pictures, a
    // long line cut short.
    json.key("lines").beginArray();
    for (const std::string &t : set.texts)
        json.value(rt::shownAsIs(t) ? t : rt::shownText(t));
    json.endArray();
    std::vector<data::StatRow> statistics;
    std::vector<double> values = set.values;
    if (loaded &&
        catchingErrors(json, [&] { statistics = data::statisticsRows(data::computeStatistics(set)); })) {
        json.field("count", rt::IntToStr(static_cast<long long>(values.size())));
        if (table) {
            json.field("column", columnName);
            json.field("missing", rt::IntToStr(static_cast<long long>(missing)));
        }
        // After a load the first-class lower bound holds the minimum.
        json.field("classStart", rt::FloatToStr(set.minimum));
        json.key("statistics").beginArray();
        for (const data::StatRow &row : statistics)
            json.beginArray().value(row.label).value(row.value).endArray();
        json.endArray();
        g_loadedValues = std::move(values);
    }
    json.endObject();
    return json.text();
}

std::string columnsOf(const batch::Request &request) {
    Json json;
    json.beginObject();
    catchingErrors(json, [&] {
        const data::DataTable t = data::readDataTable(request.file, request.headerRows);
        json.field("headerRows", static_cast<long long>(t.headerRows));
        json.key("columns").beginArray();
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            const data::TableColumn &c = t.columns[i];
            json.beginObject();
            json.field("name", c.name);
            json.field("kind", c.kind == data::ColumnKind::Number ? data::text::NumberKind
                                                                  : data::text::CategoryKind);
            json.field("values", rt::IntToStr(static_cast<long long>(c.valueCount())));
            json.field("missing", rt::IntToStr(static_cast<long long>(c.missingCount())));
            json.field("group", data::isGroupColumn(t, i));
            json.endObject();
        }
        json.endArray();
    });
    json.endObject();
    return json.text();
}

const std::vector<double> &loadedValues() {
    return g_loadedValues;
}

std::string buildTable(const batch::Request &request) {
    Json json;
    json.beginObject();
    table::MemoryGrid grid; // records the warnings the window would show as boxes, in order
    bool built = false;
    table::DetailedResult detailed;
    const bool finished = catchingErrors(json, [&] {
        batch::BatchInputs in = batch::loadInputs(request, false);
        if (request.table.detail) {
            detailed = table::BuildDetailedTable(in, grid, request.table.places);
            built = detailed.built;
        } else {
            built = table::BuildFrequencyTable(in, grid).built;
        }
    });
    json.field("warnings", grid.warnings);
    // A build that ended at the "no data" warning leaves the grid as it was: no rows.
    json.field("built", finished && built);
    if (finished && built) {
        writeRows(json, grid);
        if (request.table.detail) {
            json.key("lines").beginArray();
            for (const auto &[label, value] : detailed.lines)
                json.beginArray().value(label).value(value).endArray();
            json.endArray();
        }
    }
    json.endObject();
    return json.text();
}

std::string summaryOfSets(const batch::Request &request) {
    Json json;
    json.beginObject();
    catchingErrors(json, [&] {
        const batch::SummaryTable table = batch::summaryTable(request);
        json.field("heading", table.heading);
        json.key("rows").beginArray();
        for (const auto &cells : table.rows)
            json.value(cells);
        json.endArray();
    });
    json.endObject();
    return json.text();
}

std::string deviationTableOf(const batch::Request &request) {
    Json json;
    json.beginObject();
    catchingErrors(json, [&] {
        const data::DeviationTable t =
            data::deviationTable(batch::sourceSet(request, data::Texts::Drop).values);
        json.key("heading")
            .beginArray()
            .value(data::text::Value)
            .value(data::text::Deviation)
            .value(data::text::SquaredDeviation)
            .value(data::text::StandardScore)
            .endArray();
        json.key("rows").beginArray();
        long long number = 0;
        for (const data::DeviationLine &l : t.lines)
            json.value(
                std::vector<std::string>{rt::IntToStr(++number), l.value, l.deviation, l.squared, l.score});
        for (const data::DeviationLine *l : {&t.total, &t.mean})
            json.value(std::vector<std::string>{l->label, l->value, l->deviation, l->squared, l->score});
        json.endArray();
        json.field("variance", t.variance);
        json.field("standardDeviation", t.standardDeviation);
        json.field("scores", t.scores);
        if (!t.scores)
            json.field("message", data::text::NoStandardScore);
    });
    json.endObject();
    return json.text();
}

std::string correlationOf(const batch::Request &request) {
    Json json;
    json.beginObject();
    json.field("thresholds", data::text::CorrelationThresholds);
    catchingErrors(json, [&] {
        data::PairedData pairs;
        if (request.files.size() == 2) {
            pairs = data::readPairedDataFiles(request.files[0], request.files[1]);
        } else {
            const data::PairedTable table = data::readPairedTable(request.file, request.headerRows);
            // The columns before the choice of two, so that the page can offer them even when that fails.
            std::vector<std::string> names;
            for (const data::PairedColumn &c : table.columns)
                names.push_back(c.name);
            json.field("columns", names);
            pairs = data::choosePair(table, request.file, request.xColumn, request.yColumn);
        }
        json.field("xName", pairs.xName);
        json.field("yName", pairs.yName);
        json.field("pairs", rt::IntToStr(static_cast<long long>(pairs.x.size())));
        const data::Correlation c = data::correlate(pairs);
        json.key("rows").beginArray();
        const std::vector<data::CorrelationRow> rows = data::correlationRows(c);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            json.value(std::vector<std::string>{rows[i].label, rows[i].value});
            // As `kestrila correlation`: a table's rows left out follow the number of pairs used.
            if (i == 0 && pairs.leftOut > 0)
                json.value(std::vector<std::string>{data::text::LeftOutRows,
                                                    rt::IntToStr(static_cast<long long>(pairs.leftOut))});
        }
        json.endArray();
        const std::string r = data::coefficientTwoDecimals(c.coefficient);
        json.field("coefficient", r);
        json.field("reading", data::correlationReading(r));
    });
    json.endObject();
    return json.text();
}

} // namespace web
