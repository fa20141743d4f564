#pragma once
// Two-variable data: the columns of a file of pairs (comma, tab or space separated, an optional heading
// row), the two columns chosen from it, or two data files paired line by line.
#include <string>
#include <vector>

namespace data {

struct PairedColumn {
    std::string name; // from the heading row, else 列1, 列2, ...
    std::vector<double> values;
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
};

// The columns of a file's text (already UTF-8, as fileText() gives it); `fileName` names the file in the
// messages. The separator is decided from the first non-empty line: a comma if it has one, else a tab, else
// runs of spaces. The first row is a heading when any of its fields is no number. Blank lines are skipped;
// a UTF-8 byte-order mark and CRs before line ends are dropped. Fields are numbers by the load's rules.
// Throws rt::Error naming the file, the line and the column of a field that is no number, a row of another
// length than the first, and a file of fewer than two columns.
PairedTable parsePairedTable(const std::string &text, const std::string &fileName);

// The same from the file's bytes, UTF-8 or CP932; "-" is standard input. Throws rt::Error with the load's
// file errors too.
PairedTable readPairedTable(const std::string &path);

// The pairs of two columns, each chosen by its name or by its number from 1; an empty choice takes the first
// column that the other does not take. Throws rt::Error for a column the table does not have and for fewer
// than two pairs.
PairedData choosePair(const PairedTable &table, const std::string &fileName, const std::string &xColumn = {},
                      const std::string &yColumn = {});

// Two data files read as the load reads them, paired line by line; their names are the data sets' names.
// Throws rt::Error as the load fails, for files of different lengths and for fewer than two pairs.
PairedData readPairedDataFiles(const std::string &xPath, const std::string &yPath);

} // namespace data
