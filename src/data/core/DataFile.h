#pragma once
// Data and problem files as the load reads them: value lines up to the first empty line with their running
// minimum, maximum and sum, the problem file's path and its text.
#include "runtime/TextFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// The value lines of a data file and what the load keeps of them.
struct DataSet {
    std::vector<std::string> texts; // the lines as read, blanks included
    std::vector<double> values;     // their values, in file order
    double minimum = 0;
    double maximum = 0;
    double sum = 0; // rounded to a double after each addition
};

// Number of value lines: the lines before the first empty line or the end of the file. Throws the run
// time's file error when the file cannot be opened or read.
std::size_t countDataLines(const std::string &path);

// Whether the lines' texts are kept (the window lists them) or only their values (statistics alone).
enum class Texts { Keep, Drop };

// Reads the value lines of a data file into `out` (emptied first); `expected` only reserves room. A line's
// text is its bytes as fileText() reads them (values are ASCII, so only a failing line is ever decoded). The
// first line sets minimum and maximum before any line is kept, so a file whose first line is no number (an
// empty file included) keeps no text. Each later line's text is kept before it is converted. Throws rt::Error
// on a line that is no number, on a value or a sum beyond the double range and on file errors; `out.texts`
// then holds the lines up to and including the failing one. The file is closed on every way out. With
// Texts::Drop nothing is kept in `out.texts`.
void readDataValues(const std::string &path, DataSet &out, std::size_t expected = 0,
                    rt::TextReader::Pipes pipes = rt::TextReader::Pipes::Refused, Texts texts = Texts::Keep);

// The set of values already read (in file order) with the minimum, maximum and sum the load computes for
// them: the windows that work on the loaded values summarise them as the batch commands summarise a file.
DataSet dataSetOf(std::vector<double> values);

// The mean of `count` values whose sum is `sum`, rounded to a double.
double meanOf(double sum, std::size_t count);

// Whether the file is read as a table (.csv, .tsv, .txt, any case); everything else, standard input
// included, is a data file of one value a line.
bool isTableFile(const std::string &path);

// The problem file of a data file: every ".dat" (exact case) in the path becomes ".prob". A table's is its
// name with ".prob" for its extension (survey.csv, survey.prob).
std::string problemPath(const std::string &dataPath);

// Bytes of a text file as UTF-8 text: kept when they are valid UTF-8 (ASCII included), as editors on Linux
// write them, else decoded from CP932.
std::string fileText(const std::string &bytes);
// The problem file's text: a leading UTF-8 byte-order mark says UTF-8 and is dropped; otherwise fileText().
std::string problemText(const std::string &bytes);

// What the problem memo shows at most: laying out one long line takes time that grows with the square of its
// length, so a line is cut after this many characters and the text after the second number, each with "…".
inline constexpr std::size_t kProblemLineMost = 4096;
inline constexpr std::size_t kProblemTextMost = 64 * 1024;
// problemText() of the file's first bytes, cut so: `more` says the bytes are the start of a longer file.
std::string boundedProblemText(std::string bytes, bool more);
// The problem file read so, without reading more of it than the memo can show (a data file that is its own
// problem file may be gigabytes without a line end). Throws the file errors of ReadWholeFile.
std::string readProblemText(const std::string &path);

// The whole file's bytes, opened as the command line's load opens a data file ("-" is standard input), with
// the load's file errors.
std::string readFileBytes(const std::string &path);

bool isAscii(std::string_view bytes);
bool isValidUtf8(const std::string &bytes);

} // namespace data
