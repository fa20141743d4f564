#pragma once
// The command line of the batch commands (stats, table, chart): what was asked for, with the defaults a
// fresh load leaves in the windows.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace batch {

enum class Command {
    Window,
    Help,
    Version,
    Stats,
    Table,
    Chart,
    Summary,
    Boxplot,
    Deviation,
    Correlation,
    Scatter,
    Columns
};
enum class Format { Png, Svg, Pdf };

// The table's inputs beyond the data file; empty optionals take the load's values.
struct TableOptions {
    std::optional<std::string> start; // first-class lower bound; the data minimum's text when not given
    std::string width = "5";          // the class width field's start text
    std::string xmax;                 // X-axis maximum; empty: the data maximum
    bool relative = false;
    std::string xunit;
    std::string yunit;
    bool detail = false;     // the detailed table (class marks, relative and cumulative frequencies)
    int places = 2;          // decimals of its relative columns
    int deviationPlaces = 0; // the deviation command's decimals; 0: the full number text
};

struct ChartOptions {
    int kind = 0;  // 0 histogram, 1 frequency polygon (the chart kind group's item index), or kDotPlot
    int yStep = 5; // the options window's start value
    bool markers = false;
    bool title = false;
    bool outliers = false; // box plots: outliers beyond the 1.5 IQR fences
    int width = 289;       // the chart area's size
    int height = 225;
    bool sizeGiven = false; // --size; else box plots grow by a row per data set
    std::string output;     // "-": standard output
    Format format = Format::Png;
};

// The dot plot's kind: after the frequency table's charts, and drawn from the values, not from the table.
inline constexpr int kDotPlot = 4;

// A box plot's default size: this wide, and a frame plus a row per data set high.
inline constexpr int kBoxPlotWidth = 480;
inline constexpr int kBoxPlotFrame = 48;
inline constexpr int kBoxPlotRow = 48;

struct Request {
    Command command = Command::Window;
    bool help = false;              // --help of a command
    std::string file;               // "-": standard input
    std::vector<std::string> files; // summary, boxplot: every data file named (file is the first)
    TableOptions table;
    ChartOptions chart;
    // correlation: the columns of a file of pairs, by name or number from 1; empty takes the first two
    std::string xColumn;
    std::string yColumn;
    // A table's column to analyse (--column), by name or number from 1; empty takes the first number column
    std::string column;
    // The column whose values split the rows into groups (--by: summary, boxplot); empty for none
    std::string by;
    // The rows before a table's data (--header-rows); none: found from the table
    std::optional<std::size_t> headerRows;
};

// A command line that does not say what to do: exit status 2 with the command's usage.
class UsageError : public std::runtime_error {
  public:
    UsageError(Command c, const std::string &message) : std::runtime_error(message), command(c) {}
    Command command;
};

// The smallest image --size takes: narrower, the axes leave the bars no room (the scale would divide by
// zero); lower than one box plot's row, nothing can be read.
inline constexpr int kMinChartWidth = 100;
inline constexpr int kMinChartHeight = 48;

// Reads the arguments after the program's name. Arguments that name no command are the window program: Qt's
// own options (-platform, -style ...) and at most one data file to load (`file`); any other option is a
// usage error. Throws UsageError.
Request parseArguments(const std::vector<std::string> &args);

// The usage text of a command; Window and Help give the general one.
const char *usageText(Command c);

} // namespace batch
