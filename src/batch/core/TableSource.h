#pragma once
// The data sets a command reads from its files: a data file's values, a table column's, or a set for each
// group of the table's rows (--column, --by, --header-rows).
#include "batch/core/BatchArgs.h"
#include "data/core/DataFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace batch {

struct SourceSet {
    std::string name; // the heading a summary gives it
    data::DataSet set;
    std::size_t missing = 0; // missing values of its column in its rows
    bool fromTable = false;  // read from a table file: a summary shows the missing values
};

// The sets of one of the request's files; `manyFiles` names a table's sets after their file too. A data file
// (.dat, standard input) without --column or --by is read as the load reads it, so that everything it gives
// stays as it was. Throws rt::Error.
std::vector<SourceSet> sourceSets(const Request &request, const std::string &path, data::Texts texts,
                                  bool manyFiles = false);

// The one set of a command of one file (stats, table, chart, deviation). Throws rt::Error.
data::DataSet sourceSet(const Request &request, data::Texts texts);

} // namespace batch
