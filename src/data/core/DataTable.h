#pragma once
// Tables of many columns as surveys and spreadsheets write them (comma, tab or space separated, quoted
// fields, heading rows, empty cells and marks of missing values), their columns' kinds and groups, and the
// values of one column as a data set of the load's.
#include "data/core/DataFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// A column is numeric when every field that is not missing is a number by the load's rules.
enum class ColumnKind { Number, Category };

// One column: each data row's field as written (quotes undone; an empty text where the value is missing),
// kept in one buffer so that a million rows cost little more than their characters.
class TableColumn {
  public:
    std::string name;
    ColumnKind kind = ColumnKind::Number;
    // A category column's first field that is no number, and its line in the file: what a pupil mends when
    // the column was meant to hold numbers.
    std::string firstWord;
    std::size_t firstWordLine = 0;

    std::size_t size() const { return m_ends.size(); }
    std::string_view text(std::size_t row) const {
        const std::size_t begin = row == 0 ? 0 : m_ends[row - 1];
        return std::string_view(m_chars).substr(begin, m_ends[row] - begin);
    }
    bool missing(std::size_t row) const { return text(row).empty(); }
    std::size_t missingCount() const { return m_missing; }
    std::size_t valueCount() const { return size() - m_missing; }
    // A number column's value in the row (0 where it is missing).
    double number(std::size_t row) const { return m_numbers[row]; }

    // Building: a field's text (empty for a missing one) and, for a number, its value.
    void append(std::string_view text, double value);
    void reserve(std::size_t rows, std::size_t chars);

  private:
    std::string m_chars;
    std::vector<std::size_t> m_ends;
    std::vector<double> m_numbers;
    std::size_t m_missing = 0;
};

struct DataTable {
    std::vector<TableColumn> columns;
    std::size_t rowCount = 0;
    std::size_t headerRows = 0; // the rows before the data, whether found or given
};

// The limits a table is read within: beyond them the reader says so instead of running out of memory.
inline constexpr std::size_t kTableRowsMost = 1000000;
inline constexpr std::size_t kTableColumnsMost = 256;
// Heading rows found without being told lie within this many first rows.
inline constexpr std::size_t kFoundHeaderRowsMost = 10;
// A column splits the rows into groups when it holds at most this many distinct values.
inline constexpr std::size_t kGroupsMost = 20;

// Whether a field's text marks a missing value: empty, blanks, NA, N/A, -, －, ―, *, ＊, 欠測, 欠損.
bool isMissingMark(std::string_view field);

// The table in a file's text (UTF-8 or CP932 bytes; a UTF-8 byte-order mark and CRs before line ends are
// dropped). The separator is decided by the first non-empty row, outside quotes: a comma if it has one, else
// a tab, else runs of spaces. Lines that hold nothing are skipped. `headerRows` given is the number of rows
// before the data; otherwise the heading rows are those up to the last, within the first
// kFoundHeaderRowsMost rows, with words and no number in the numeric columns (those of at least as many
// numbers as words), and the data start at the next row with no word there (a table without numbers has
// one heading row). The last heading row names the columns (列1, 列2, ... where it names none). A row with
// fewer fields has the rest missing; one with more fields than the heading, beyond empty ones, is an error
// naming its line. Throws rt::Error naming the file.
DataTable parseDataTable(const std::string &bytes, const std::string &fileName,
                         std::optional<std::size_t> headerRows = std::nullopt);

// The table of a file: a table file parsed so, any other file (a .dat, standard input "-") read as the load
// reads it, one number column 列1 without heading. Throws rt::Error with the load's file errors too.
DataTable readDataTable(const std::string &path, std::optional<std::size_t> headerRows = std::nullopt);

// A column chosen by its name (the first of equal names) or by its number from 1. Throws rt::Error naming
// the columns there are.
std::size_t findColumn(const DataTable &table, const std::string &choice, const std::string &fileName);
// The first number column with a value that is not `besides`; throws rt::Error when there is none.
std::size_t firstNumberColumn(const DataTable &table, const std::string &fileName,
                              std::optional<std::size_t> besides = std::nullopt);

// Throws rt::Error saying that the category column holds no numbers, naming its first word and that word's
// line.
[[noreturn]] void raiseCategory(const std::string &name, const std::string &firstWord,
                                std::size_t firstWordLine);

// The rows' values of a number column (every row when `rows` is null), missing ones left out, in file
// order, as the load gives them: the texts as written (when kept), the values, minimum, maximum and sum.
// Throws rt::Error for a category column and for a column without a value in those rows.
DataSet columnDataSet(const DataTable &table, std::size_t column,
                      const std::vector<std::size_t> *rows = nullptr, Texts texts = Texts::Keep);
// The number of those rows whose field in the column is missing.
std::size_t missingIn(const DataTable &table, std::size_t column,
                      const std::vector<std::size_t> *rows = nullptr);

struct TableGroup {
    std::string name; // the first of its fields, blanks around it dropped
    std::vector<std::size_t> rows;
};
struct TableGroups {
    std::vector<TableGroup> groups; // in the order of their first rows
    std::size_t missingRows = 0;    // rows whose group is missing, in no group
};
// The groups of a column's distinct values (texts for a category column, values for a number column).
// Throws rt::Error for a column of more than kGroupsMost values or of none.
TableGroups groupsOf(const DataTable &table, std::size_t column);
// Whether groupsOf() would split the column: one to kGroupsMost distinct values.
bool isGroupColumn(const DataTable &table, std::size_t column);

} // namespace data
