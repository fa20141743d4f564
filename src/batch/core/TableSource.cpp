/*
 * Reads one path into named data sets by one of two routes: a plain data file is read directly
 * when neither a column nor a grouping is asked for, and everything else is loaded as a table from
 * which one column is taken, whole or once per group. sourceSet runs the same code and keeps the
 * front set.
 */
#include "batch/core/TableSource.h"

#include "data/core/DataTable.h"
#include "data/core/Quartiles.h"
#include "runtime/Error.h"

namespace batch {

std::vector<SourceSet> sourceSets(const Request &request, const std::string &path, data::Texts texts,
                                  bool manyFiles) {
    const bool table = data::isTableFile(path);
    if (!table && request.column.empty() && request.by.empty()) {
        data::DataSet set;
        data::readDataValues(path, set, 0, rt::TextReader::Pipes::Allowed, texts);
        return {{data::dataSetName(path), std::move(set), 0, false}};
    }
    const data::DataTable t = data::readDataTable(path, request.headerRows);
    std::optional<std::size_t> by;
    if (!request.by.empty())
        by = data::findColumn(t, request.by, path);
    const std::size_t column = request.column.empty() ? data::firstNumberColumn(t, path, by)
                                                      : data::findColumn(t, request.column, path);
    // A file's sets keep the file's name where several files are compared, and a data file its own.
    const auto named = [&](const std::string &name) {
        // A data file gets here only when a column or grouping was given; its groups then all
        // carry the file's name.
        if (!table)
            return data::dataSetName(path);
        if (!manyFiles)
            return name;
        std::string file = data::dataSetName(path);
        // "a.csv" with the group "x" becomes "a（x）"; without a dot, rfind gives npos and substr
        // keeps the whole name.
        return file.substr(0, file.rfind('.')) + "（" + name + "）";
    };
    std::vector<SourceSet> sets;
    if (!by) {
        sets.push_back({named(t.columns[column].name), data::columnDataSet(t, column, nullptr, texts),
                        data::missingIn(t, column), table});
        return sets;
    }
    for (const data::TableGroup &group : data::groupsOf(t, *by).groups) {
        try {
            sets.push_back({named(group.name), data::columnDataSet(t, column, &group.rows, texts),
                            data::missingIn(t, column, &group.rows), table});
        } catch (const rt::Error &e) {
            // The group's name goes in front so that the message tells which group failed; the
            // sets already collected are dropped with it.
            rt::raise(group.name + ": " + e.message());
        }
    }
    return sets;
}

data::DataSet sourceSet(const Request &request, data::Texts texts) {
    return std::move(sourceSets(request, request.file, texts).front().set);
}

} // namespace batch
