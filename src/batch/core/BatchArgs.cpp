/*
 * Turns the argument list, without the program's name, into one Request, or throws UsageError
 * tagged with the command whose usage applies. parseArguments looks at the first argument alone: a
 * command word hands the list to a Parser, and anything else but help and version is read as the
 * window program's arguments. The Parser walks the list once, filling the Request as it goes, and
 * then makes the checks that need the whole line. Numbers for the table stay as text here; counts,
 * sizes, kinds and formats are converted and range-checked.
 */
#include "batch/core/BatchArgs.h"

#include "batch/core/BatchTexts.h"
#include "runtime/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace batch {

namespace {

constexpr int kMinYStep = 1;  // a step of 0 would divide the axis by zero
constexpr int kMaxYStep = 20; // the options window's spin field
constexpr int kMaxSide = 4096;
constexpr int kMaxHeaderRows = 1000;

bool isOption(const std::string &a) {
    // A lone "-" is too short to be an option, so it passes as a positional argument.
    return a.size() > 1 && a[0] == '-';
}

// A whole text as a decimal integer (an optional "-", digits); false when it is not one or out of range.
bool parseInt(const std::string &text, int &value) {
    const char *first = text.data();
    const char *last = first + text.size();
    // The end test refuses trailing text: "12x" parses as 12 but stops before the x. An empty
    // text, a leading "+" or a leading space fails too.
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && first != last;
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for a negative char, which bytes
    // above 127 may be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool endsWith(const std::string &s, const std::string &tail) {
    // The length is compared first, because the subtraction would wrap around for a text shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the arguments after one command word. It is used for a single run: the position, the flags
// and the chosen format are kept in members and never reset.
class Parser {
  public:
    Parser(Command c, const std::vector<std::string> &args) : m_command(c), m_args(args) {}

    Request run() {
        Request r;
        r.command = m_command;
        bool optionsEnded = false;
        // Starts at 1 because argument 0 is the command word. The index is a member since value()
        // also moves it, to consume an option's separate value.
        for (m_i = 1; m_i < m_args.size(); ++m_i) {
            const std::string &a = m_args[m_i];
            if (optionsEnded || !isOption(a)) {
                positional(r, a);
                continue;
            }
            if (a == "--") {
                optionsEnded = true;
                continue;
            }
            // Help returns at once, before the checks for a file and an output, so "chart --help"
            // is valid alone. A mistake earlier on the line is still reported first.
            if (a == "--help" || a == "-h") {
                r.help = true;
                return r;
            }
            option(r, a);
        }
        // One test serves every command, as positional() sets r.file to the first name even where
        // it also collects a list.
        if (r.file.empty())
            fail(text::MissingFile);
        // The format can be settled only after the loop, since --format and -o may come in either
        // order.
        if (m_command == Command::Chart || m_command == Command::Boxplot || m_command == Command::Scatter)
            output(r);
        // Two data files pair line by line: there are no columns to choose.
        if (paired() && r.files.size() == 2 && (!r.xColumn.empty() || !r.yColumn.empty()))
            fail(text::ColumnsOfOneFile);
        // Box plots default to a row of about 48 pixels per data set.
        if (m_command == Command::Boxplot && !m_sizeGiven) {
            r.chart.width = kBoxPlotWidth;
            // Counts files, which may differ from the data sets once rows are grouped;
            // writeBoxPlotFile works the height out again from the loaded sets unless a size was
            // given.
            r.chart.height = kBoxPlotFrame + kBoxPlotRow * static_cast<int>(r.files.size());
        }
        return r;
    }

  private:
    [[noreturn]] void fail(const std::string &message) const { throw UsageError(m_command, message); }
    // The commands of two-variable data: a file of pairs with its columns, or two data files.
    bool paired() const { return m_command == Command::Correlation || m_command == Command::Scatter; }
    [[noreturn]] void fail(const char *pattern, const std::string &arg) const {
        fail(rt::format(pattern, arg));
    }

    void positional(Request &r, const std::string &a) {
        // An empty name (a shell variable that was not set) is no file at all: saying none was given would
        // point at the wrong mistake.
        if (a.empty())
            fail(text::EmptyFileName);
        // Paired commands take one or two files, so in "scatter a b c" it is c that is refused.
        if (paired() && r.files.size() == 2)
            fail(text::ExtraArgument, a);
        // These commands collect every name in r.files; for the others that list stays empty and
        // only r.file is set.
        if (m_command == Command::Summary || m_command == Command::Boxplot || paired()) {
            if (r.files.empty())
                r.file = a;
            r.files.push_back(a);
            m_haveFile = true;
            return;
        }
        if (!m_haveFile) {
            r.file = a;
            m_haveFile = true;
            return;
        }
        fail(text::ExtraArgument, a);
    }

    // The option's value: after "=" in the same argument, or the next argument.
    std::string value(const std::string &name, const std::optional<std::string> &inline_) {
        // An inline value may be empty: "--xunit=" yields an empty text and not a missing value.
        if (inline_)
            return *inline_;
        if (m_i + 1 >= m_args.size())
            fail(text::MissingValue, name);
        // The next argument is taken whatever it looks like, so "--start -5" gives "-5". The
        // increment leaves the index on the value, and the loop in run() then steps past it.
        return m_args[++m_i];
    }

    void option(Request &r, const std::string &a) {
        std::string name = a;
        std::optional<std::string> inline_;
        // Only names with two dashes are split, at the first "=": "--xunit=a=b" gives "--xunit"
        // and "a=b". "-o=x" stays whole and ends as an unknown option.
        if (const auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            inline_ = a.substr(eq + 1);
        }
        // These switches say which options the command accepts. Chart takes the table options as
        // well, because it builds the same table before drawing.
        const bool table = m_command == Command::Table || m_command == Command::Chart;
        const bool chart = m_command == Command::Chart;
        const bool image = chart || m_command == Command::Boxplot || m_command == Command::Scatter;
        const bool groups = m_command == Command::Summary || m_command == Command::Boxplot;
        const bool columns = !paired() && m_command != Command::Columns;
        // For options without a value: "--relative=1" is refused as unknown, quoting the whole
        // argument. Returning true lets the call be assigned straight to the field.
        const auto flag = [&] {
            if (inline_)
                fail(text::UnknownOption, a);
            return true;
        };
        // A name that does not belong to the command fails its test and falls through to the
        // unknown-option error. value() runs only in the branch that matched, so nothing is
        // consumed for a refused option. A repeated option overwrites the earlier one.
        if (table && name == "--start")
            r.table.start = value(name, inline_);
        else if (table && name == "--width")
            r.table.width = value(name, inline_);
        else if (table && name == "--xmax")
            r.table.xmax = value(name, inline_);
        else if (table && name == "--xunit")
            r.table.xunit = value(name, inline_);
        else if (table && name == "--yunit")
            r.table.yunit = value(name, inline_);
        else if (table && name == "--relative")
            r.table.relative = flag();
        else if (m_command == Command::Table && name == "--detail")
            r.table.detail = flag();
        else if (m_command == Command::Table && name == "--places")
            places(r, value(name, inline_));
        else if (m_command == Command::Deviation && name == "--places")
            r.table.deviationPlaces = placesOf(value(name, inline_));
        else if (chart && name == "--kind")
            kind(r, value(name, inline_));
        else if (chart && name == "--ystep")
            yStep(r, value(name, inline_));
        else if (chart && name == "--markers")
            r.chart.markers = flag();
        else if (chart && name == "--title")
            r.chart.title = flag();
        else if (name == "--header-rows")
            headerRows(r, value(name, inline_));
        else if (columns && name == "--column")
            r.column = nonEmpty(name, value(name, inline_));
        else if (groups && name == "--by")
            r.by = nonEmpty(name, value(name, inline_));
        else if (paired() && name == "--x")
            r.xColumn = value(name, inline_);
        else if (paired() && name == "--y")
            r.yColumn = value(name, inline_);
        else if (m_command == Command::Boxplot && name == "--outliers")
            r.chart.outliers = flag();
        else if (image && name == "--size")
            size(r, value(name, inline_));
        else if (image && (name == "-o" || name == "--output"))
            r.chart.output = value(name, inline_);
        else if (image && name == "--format")
            format(value(name, inline_));
        else
            fail(text::UnknownOption, a);
    }

    void headerRows(Request &r, const std::string &v) {
        int n = 0;
        // The sign is checked before the cast below, which would turn a negative count into a huge
        // one. 0 and 1000 are both accepted.
        if (!parseInt(v, n) || n < 0 || n > kMaxHeaderRows)
            fail(text::BadHeaderRows, v);
        r.headerRows = static_cast<std::size_t>(n);
    }

    std::string nonEmpty(const std::string &name, const std::string &v) const {
        // Catches both "--column=" and a separate empty argument, which value() lets through.
        if (v.empty())
            fail(text::MissingValue, name);
        return v;
    }

    void kind(Request &r, const std::string &v) {
        // Numbers 0 to 3 are cast to chart::ChartKind by writeChartFile, so they must keep
        // matching that enumeration. The dot plot is handled there before the cast.
        if (v == "histogram")
            r.chart.kind = 0;
        else if (v == "polygon")
            r.chart.kind = 1;
        else if (v == "relative-polygon")
            r.chart.kind = 2;
        else if (v == "cumulative")
            r.chart.kind = 3;
        else if (v == "dotplot")
            r.chart.kind = kDotPlot;
        else
            fail(text::BadKind, v);
    }

    void yStep(Request &r, const std::string &v) {
        int n = 0;
        if (!parseInt(v, n) || n < kMinYStep || n > kMaxYStep)
            fail(text::BadYStep, v);
        r.chart.yStep = n;
    }

    void places(Request &r, const std::string &v) { r.table.places = placesOf(v); }
    // Shared by the table and the deviation command, which store the result in different fields; 1
    // to 4 are accepted.
    int placesOf(const std::string &v) const {
        int n = 0;
        if (!parseInt(v, n) || n < 1 || n > 4)
            fail(text::BadPlaces, v);
        return n;
    }

    void size(Request &r, const std::string &v) {
        // "800x600" splits at index 3 into "800" and "600". "800x" leaves an empty height and
        // "800x600x2" leaves "600x2"; parseInt refuses both.
        const auto x = v.find_first_of("xX");
        int w = 0, h = 0;
        if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) ||
            w < kMinChartWidth || h < kMinChartHeight || w > kMaxSide || h > kMaxSide)
            fail(text::BadSize, v);
        r.chart.width = w;
        r.chart.height = h;
        // The flag is kept twice: in the request for the drawing code, and in the member for the
        // box plot defaults in run().
        r.chart.sizeGiven = true;
        m_sizeGiven = true;
    }

    void format(const std::string &name) {
        // Case is ignored in the comparison, while the error message quotes the name as typed.
        const std::string l = lower(name);
        if (l == "png")
            m_format = Format::Png;
        else if (l == "svg")
            m_format = Format::Svg;
        else if (l == "pdf")
            m_format = Format::Pdf;
        else
            fail(text::BadFormat, name);
    }

    // An explicit --format wins over the file name, so "--format svg -o a.png" writes SVG into
    // a.png. Without it, "-" means PNG, and a file name must end in one of the three extensions,
    // in either case.
    void output(Request &r) const {
        const std::string &out = r.chart.output;
        if (out.empty())
            fail(text::MissingOutput);
        const std::string l = lower(out);
        if (m_format)
            r.chart.format = *m_format;
        else if (out == "-")
            r.chart.format = Format::Png;
        else if (endsWith(l, ".png"))
            r.chart.format = Format::Png;
        else if (endsWith(l, ".svg"))
            r.chart.format = Format::Svg;
        else if (endsWith(l, ".pdf"))
            r.chart.format = Format::Pdf;
        else
            fail(text::BadExtension, out);
    }

    Command m_command;
    // A reference, not a copy: the argument list must outlive the parser.
    const std::vector<std::string> &m_args;
    std::size_t m_i = 1;
    bool m_haveFile = false;
    bool m_sizeGiven = false;
    std::optional<Format> m_format; // --format, else the output's extension
};

// Qt's own options, which QApplication takes out of the arguments: those followed by a value, and those
// that stand alone. Both also come as "--name" and as "-name=value".
bool isQtOption(const std::string &name, bool &takesValue) {
    // Names are held without dashes, as windowRequest strips them, and are matched exactly.
    // takesValue is set only when the name is found.
    static const char *const withValue[] = {
        "style",         "stylesheet", "platform",        "platformpluginpath",
        "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
        "qwindowtitle",  "session",    "display",         "geometry",
        "qmljsdebugger", "dialogs",    "fontengine"};
    static const char *const alone[] = {"reverse", "widgetcount", "nograb", "dograb"};
    for (const char *n : withValue)
        if (name == n)
            return takesValue = true;
    for (const char *n : alone)
        if (name == n) {
            takesValue = false;
            return true;
        }
    return false;
}

// A command is a lower-case word; anything else in the first place is a data file.
bool looksLikeCommand(const std::string &a) {
    // A dot, digit or capital rules a name out, so "a.dat" is a file, but a file called "heights"
    // looks like a command. The guess only chooses the error message.
    return !a.empty() &&
           std::all_of(a.begin(), a.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

// The window program: Qt's options and at most one data file to load.
Request windowRequest(const std::vector<std::string> &args) {
    Request r;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && isOption(a)) {
            // Strips one or two dashes, so "-style" and "--style" are looked up alike.
            std::string name = a.substr(a.rfind("--", 0) == 0 ? 2 : 1);
            const auto eq = name.find('=');
            const bool inlineValue = eq != std::string::npos;
            // Without an "=", eq is npos and the whole name is kept.
            name = name.substr(0, eq);
            bool takesValue = false;
            // An option that stands alone may not carry a value: "-reverse=1" is refused.
            if (!isQtOption(name, takesValue) || (inlineValue && !takesValue))
                throw UsageError(Command::Window, rt::format(text::UnknownOption, a));
            if (takesValue && !inlineValue) {
                if (i + 1 >= args.size())
                    throw UsageError(Command::Window, rt::format(text::MissingValue, a));
                // Skips the value, so that in "-style fusion a.dat" the word fusion is not taken
                // for the data file.
                ++i;
            }
            continue;
        }
        // The first name is always accepted as the file, even if it looks like a command; only a
        // second one forces the question.
        if (r.file.empty()) {
            r.file = a;
            continue;
        }
        // `kestrila histogram a.dat` names a command that does not exist; `kestrila a.dat b.dat` two files.
        if (looksLikeCommand(r.file))
            throw UsageError(Command::Help, rt::format(text::UnknownCommand, r.file));
        throw UsageError(Command::Window, rt::format(text::OneFileOnly, a));
    }
    return r;
}

} // namespace

Request parseArguments(const std::vector<std::string> &args) {
    // No arguments leave the request at its defaults, as windowRequest also does for the command.
    if (args.empty())
        return {};
    // A command word counts only in first place; after an option it would be read as a file name.
    const std::string &first = args[0];
    // Help and the version need nothing but the command.
    const auto only = [](Command c) {
        Request r;
        r.command = c;
        return r;
    };
    if (first == "--help" || first == "-h")
        return only(Command::Help);
    if (first == "--version")
        return only(Command::Version);
    if (first == "stats")
        return Parser(Command::Stats, args).run();
    if (first == "table")
        return Parser(Command::Table, args).run();
    if (first == "summary")
        return Parser(Command::Summary, args).run();
    if (first == "boxplot")
        return Parser(Command::Boxplot, args).run();
    if (first == "deviation")
        return Parser(Command::Deviation, args).run();
    if (first == "correlation")
        return Parser(Command::Correlation, args).run();
    if (first == "scatter")
        return Parser(Command::Scatter, args).run();
    if (first == "chart")
        return Parser(Command::Chart, args).run();
    if (first == "columns")
        return Parser(Command::Columns, args).run();
    // `kestrila heights.dat`, as a file manager or the menu starts the program for a file.
    return windowRequest(args);
}

const char *usageText(Command c) {
    switch (c) {
    case Command::Stats:
        return text::StatsUsage;
    case Command::Table:
        return text::TableUsage;
    case Command::Summary:
        return text::SummaryUsage;
    case Command::Correlation:
        return text::CorrelationUsage;
    case Command::Scatter:
        return text::ScatterUsage;
    case Command::Boxplot:
        return text::BoxplotUsage;
    case Command::Deviation:
        return text::DeviationUsage;
    case Command::Chart:
        return text::ChartUsage;
    case Command::Columns:
        return text::ColumnsUsage;
    // Window, Help and Version share the general usage, which is why an unknown command is
    // reported under Command::Help.
    default:
        return text::GeneralUsage;
    }
}

} // namespace batch
