#pragma once
// Two-variable data: the columns of a table (as data tables read them: separators, quotes, heading rows,
// missing values), the two columns chosen from it, or two data files paired line by line.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace data {

struct DataTable;

struct PairedColumn {
    std::string name;           // from the heading row, else 列1, 列2, ...
    std::vector<double> values; // a row's value; NaN where it is missing
    bool number = true;         // a category column has no values to pair
    std::string firstWord;      // a category column's first word and its line, for the message
    std::size_t firstWordLine = 0;
};

// Every column of a file, all of equal length.
struct PairedTable {
    std::vector<PairedColumn> columns;
};

// The pairs (x_i, y_i) and the names of the two variables.
struct PairedData {
    std::string xName;
    std::string yName;
    std::vector<double> x;
    std::vector<double> y;
    std::size_t leftOut = 0; // rows of a table left out because x or y is missing there
};

// The columns of a table's text (UTF-8 or CP932, as data tables read it); `fileName` names the file in the
// messages. Throws rt::Error as the table's reader does, and for a table of fewer than two columns.
PairedTable parsePairedTable(const std::string &text, const std::string &fileName,
                             std::optional<std::size_t> headerRows = std::nullopt);

// The same from the file's bytes, whatever its name; "-" is standard input. Throws rt::Error with the load's
// file errors too.
PairedTable readPairedTable(const std::string &path, std::optional<std::size_t> headerRows = std::nullopt);

// The columns of a table already read (the window's loaded table); throws rt::Error for fewer than two.
PairedTable pairedTableOf(const DataTable &table, const std::string &fileName);

// The pairs of two columns by position, rows where either is missing left out and counted. Throws rt::Error
// for a category column and for fewer than two pairs.
PairedData pairColumns(const PairedTable &table, std::size_t x, std::size_t y, const std::string &fileName);

// The pairs of two columns, each chosen by its name or by its number from 1; an empty choice takes the first
// number column that the other does not take. Throws rt::Error as pairColumns() does and for a column the
// table does not have.
PairedData choosePair(const PairedTable &table, const std::string &fileName, const std::string &xColumn = {},
                      const std::string &yColumn = {});

// Two data files read as the load reads them, paired line by line; their names are the data sets' names.
// Throws rt::Error as the load fails, for files of different lengths and for fewer than two pairs.
PairedData readPairedDataFiles(const std::string &xPath, const std::string &yPath);

} // namespace data
