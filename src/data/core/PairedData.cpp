/*
 * Turns a parsed table, or two plain data files, into two equally long vectors whose equal indices
 * form a pair. Table text passes through the data table's parser into columns that mark missing
 * rows as NaN; choosing a pair settles two column positions, and the pairing step then drops
 * incomplete rows. Two files skip the table route and must match in length instead. Both routes
 * refuse fewer than two pairs.
 */
#include "data/core/PairedData.h"

#include "data/core/DataFile.h"
#include "data/core/DataTable.h"
#include "data/core/DataTableTexts.h"
#include "data/core/PairedTexts.h"
#include "data/core/Quartiles.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace data {

namespace {

using rt::fill;

std::string number(std::size_t n) {
    return rt::IntToStr(static_cast<long long>(n));
}

} // namespace

PairedTable parsePairedTable(const std::string &text, const std::string &fileName,
                             std::optional<std::size_t> headerRows) {
    return pairedTableOf(parseDataTable(text, fileName, headerRows), fileName);
}

PairedTable pairedTableOf(const DataTable &t, const std::string &fileName) {
    if (t.columns.size() < 2)
        rt::raise(fill(text::PairedTooFewColumns, {fileName}));
    PairedTable table;
    for (const TableColumn &c : t.columns) {
        PairedColumn column{c.name, {}, c.kind == ColumnKind::Number, c.firstWord, c.firstWordLine};
        // A category column's values stay empty, so its rows must not be indexed; its first word
        // and line are carried along for the error message.
        if (column.number) {
            column.values.reserve(c.size());
            // The table gives 0 for a missing number, which would pass for a real value, so NaN
            // takes its place.
            for (std::size_t row = 0; row < c.size(); ++row)
                column.values.push_back(c.missing(row) ? std::numeric_limits<double>::quiet_NaN()
                                                       : c.number(row));
        }
        table.columns.push_back(std::move(column));
    }
    return table;
}

PairedTable readPairedTable(const std::string &path, std::optional<std::size_t> headerRows) {
    return parsePairedTable(readFileBytes(path), path, headerRows);
}

PairedData pairColumns(const PairedTable &table, std::size_t x, std::size_t y, const std::string &fileName) {
    const PairedColumn &xs = table.columns.at(x);
    const PairedColumn &ys = table.columns.at(y);
    // Checked before the loop, which indexes both columns by the rows of x and relies on their
    // equal length.
    for (const PairedColumn *c : {&xs, &ys})
        if (!c->number)
            raiseCategory(c->name, c->firstWord, c->firstWordLine);
    PairedData pairs{xs.name, ys.name, {}, {}};
    for (std::size_t row = 0; row < xs.values.size(); ++row) {
        if (std::isnan(xs.values[row]) || std::isnan(ys.values[row])) {
            ++pairs.leftOut;
            continue;
        }
        pairs.x.push_back(xs.values[row]);
        pairs.y.push_back(ys.values[row]);
    }
    // Counts what is left after the omissions: x = 1, missing, 3 with y = 2, 5, missing leaves
    // only (1, 2), with leftOut 2, and raises.
    if (pairs.x.size() < 2)
        rt::raise(fill(text::PairedTooFewPairs, {fileName}));
    return pairs;
}

PairedData choosePair(const PairedTable &table, const std::string &fileName, const std::string &xColumn,
                      const std::string &yColumn) {
    // The columns' names and numbers are the data table's: one rule for every command.
    DataTable names;
    for (const PairedColumn &c : table.columns) {
        names.columns.emplace_back();
        names.columns.back().name = c.name;
    }
    const auto chosen = [&](const std::string &choice) -> std::optional<std::size_t> {
        if (choice.empty())
            return std::nullopt;
        return findColumn(names, choice, fileName);
    };
    // An empty choice takes the first number column besides the other's.
    const auto firstBesides = [&](std::optional<std::size_t> taken) {
        // With nothing taken yet, the comparison with an empty optional holds for every i, so the
        // first number column wins.
        for (std::size_t i = 0; i < table.columns.size(); ++i)
            if (table.columns[i].number && i != taken)
                return i;
        // No number column is free: the position returned is a category column's, so pairColumns()
        // raises the error that names its first word. This counts on the table having two columns.
        return taken == std::size_t{0} ? std::size_t{1} : std::size_t{0};
    };
    // Explicit choices are settled before defaults, so that an empty x avoids a given y. With a
    // category column and then two number columns, two empty choices give positions 1 and 2; y
    // chosen as "2" is position 1, and x becomes 2.
    std::optional<std::size_t> x = chosen(xColumn), y = chosen(yColumn);
    if (!x)
        x = firstBesides(y);
    if (!y)
        y = firstBesides(x);
    return pairColumns(table, *x, *y, fileName);
}

PairedData readPairedDataFiles(const std::string &xPath, const std::string &yPath) {
    // The load's messages name no file: with two files, the failing one's name comes first, as in the
    // summary.
    const auto read = [](const std::string &path) {
        DataSet set;
        try {
            readDataValues(path, set, 0, rt::TextReader::Pipes::Allowed, Texts::Drop);
        } catch (const rt::Error &e) {
            rt::raise(path + ": " + e.message());
        }
        return set;
    };
    DataSet xs = read(xPath);
    DataSet ys = read(yPath);
    if (xs.values.size() != ys.values.size())
        rt::raise(fill(text::PairedDifferentLengths,
                       {xPath, yPath, number(xs.values.size()), number(ys.values.size())}));
    if (xs.values.size() < 2)
        rt::raise(fill(text::PairedTooFewDataPairs, {xPath, yPath}));
    return {dataSetName(xPath), dataSetName(yPath), std::move(xs.values), std::move(ys.values)};
}

} // namespace data
