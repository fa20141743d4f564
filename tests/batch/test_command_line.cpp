// The command line's contract: exit statuses, messages and usage on standard error, help on standard output,
// the window program when no command is named, and the files the chart command writes.
#include "BatchRun.h"
#include "PermissionsApply.h"

#include "batch/core/BatchArgs.h"
#include "batch/core/BatchTexts.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using batchtest::Outcome;

namespace {

// Gives each test a temporary folder of its own, because the test framework builds a new fixture
// object for every test. Files written by one test therefore can't be found by another, and names
// such as data.dat can be used again.
class CommandLine : public ::testing::Test {
  protected:
    // Binary mode keeps line ends as given, which matters for the data with CR LF. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before a command
    // reads it.
    std::string write(const char *name, const std::string &bytes) {
        const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Only forms the name and creates nothing, so it serves for output files and for files that
    // must not exist.
    std::string path(const char *name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    static bool exists(const std::string &p) { return QFile::exists(QString::fromStdString(p)); }

    // Removes the folder and its contents when the fixture is destroyed, so a test that takes
    // write permission away inside it has to give it back.
    QTemporaryDir dir;
};

// Nothing is added after the usage text, so that text has to bring its own final line end; the
// help test compares the same constants with the whole of standard output.
std::string usageError(const std::string &prefix, const std::string &message, const char *usage) {
    return prefix + ": " + message + "\n\n" + usage;
}

// --- errors: status 1, the error box's text on standard error, nothing on standard output --------------

struct ErrorCase {
    // Becomes part of the test's name through the generator at the end of the list, so it must be
    // unique there and hold only letters, digits and underscores.
    const char *name;
    std::vector<std::string> args; // "DATA" stands for the data file, "OUT" for an output file
    // Null means that no file is written and the command gets a name that doesn't exist; an empty
    // string writes a file of no bytes. The two lead to different messages.
    const char *data;
    // The whole of standard error, line ends included, and not just a part to search for.
    const char *message;
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of ErrorCase; otherwise a failure would print the parameter as raw bytes.
void PrintTo(const ErrorCase &c, std::ostream *os) {
    *os << c.name;
}

class Errors : public CommandLine, public ::testing::WithParamInterface<ErrorCase> {};

// Runs in this process, so the status is the value RunBatch returns. The exit status of a real
// process is tested further down.
TEST_P(Errors, GiveTheBoxTextAndStatusOne) {
    const ErrorCase &c = GetParam();
    const std::string data = c.data ? write("data.dat", c.data) : path("missing.dat");
    const std::string out = path("chart.png");
    std::vector<std::string> args;
    // Only an argument that is exactly DATA or OUT is replaced; a path written out in a case, such
    // as the one into a nonexistent folder, goes through as it is.
    for (const std::string &a : c.args)
        args.push_back(a == "DATA" ? data : a == "OUT" ? out : a);
    const Outcome r = batchtest::runBatch(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(exists(out)) << "a failed chart writes no file";
}

// With width 0 the message depends on the start: by default it is the data minimum, 1, below the
// maximum of 9, and the division by zero is reported; a start of 9 leaves 0 / 0 and the invalid
// operation is reported instead. A comma is no decimal point, so 2,5 is refused, and a tab in a
// bad line is spelled out in the message. An empty file reports the empty text as no number. A new
// message must be given with its final line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Errors,
    ::testing::Values(
        ErrorCase{"stats_missing_file", {"stats", "DATA"}, nullptr, "ファイルが見つかりません.\n"},
        ErrorCase{"table_missing_file", {"table", "DATA"}, nullptr, "ファイルが見つかりません.\n"},
        ErrorCase{
            "chart_missing_file", {"chart", "DATA", "-o", "OUT"}, nullptr, "ファイルが見つかりません.\n"},
        ErrorCase{"stats_bad_value_line",
                  {"stats", "DATA"},
                  "1\n2\n2,5\n",
                  "'2,5' は浮動小数点数ではありません.\n"},
        ErrorCase{"table_bad_value_line",
                  {"table", "DATA"},
                  "1\n\t2\n",
                  "'［TAB］2' は浮動小数点数ではありません.\n"},
        ErrorCase{"stats_empty_file", {"stats", "DATA"}, "", "'' は浮動小数点数ではありません.\n"},
        ErrorCase{
            "table_width_0", {"table", "DATA", "--width", "0"}, "1\n9\n", "0 による浮動小数点数除算.\n"},
        ErrorCase{"table_width_0_start_at_maximum",
                  {"table", "DATA", "--width", "0", "--start", "9"},
                  "1\n9\n",
                  "不正な浮動小数点数演算命令.\n"},
        ErrorCase{"chart_width_0",
                  {"chart", "DATA", "--width", "0", "-o", "OUT"},
                  "1\n9\n",
                  "0 による浮動小数点数除算.\n"},
        ErrorCase{"table_width_no_number",
                  {"table", "DATA", "--width", "five"},
                  "1\n9\n",
                  "'five' は浮動小数点数ではありません.\n"},
        ErrorCase{
            "table_no_start", {"table", "DATA", "--start", ""}, "1\n9\n", "まず保存データを選んでください\n"},
        // The chart goes on after the table's warning and stops at the empty lower bound, as the window does.
        ErrorCase{"chart_no_start",
                  {"chart", "DATA", "--start", "", "-o", "OUT"},
                  "1\n9\n",
                  "まず保存データを選んでください\n'' は浮動小数点数ではありません.\n"},
        ErrorCase{"chart_into_a_missing_folder",
                  {"chart", "DATA", "-o", "/nonexistent-folder/chart.png"},
                  "1\n9\n",
                  "ファイル \"/nonexistent-folder/chart.png\" "
                  "を作成できません。指定されたパスが見つかりません。.\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// --- usage errors: status 2, the message and the command's usage on standard error ----------------------

struct UsageCase {
    // Follows the same naming rule as in ErrorCase, since it also ends up in a test name.
    const char *name;
    std::vector<std::string> args;
    // An owned string, because usageError returns a temporary; a pointer into it would dangle by
    // the time the test runs.
    std::string expected; // the whole of standard error
};

void PrintTo(const UsageCase &c, std::ostream *os) {
    *os << c.name;
}

class Usage : public CommandLine, public ::testing::WithParamInterface<UsageCase> {};

// The files named in these cases are not created. Status 2 rather than 1 therefore also shows that
// the arguments are checked before any data is opened.
TEST_P(Usage, GivesTheMessageWithTheUsageAndStatusTwo) {
    const UsageCase &c = GetParam();
    const Outcome r = batchtest::runBatch(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.expected);
    EXPECT_EQ(r.out, "");
}

using namespace batch::text;

// The limits are tried from outside: a height of 47 is one below the lowest accepted, and steps of
// 0 and 100 lie on either side of 1 to 20. A step of -5 is reported as a bad value, so a leading
// dash after an option that needs a value doesn't make it another option. An empty file name is
// refused in the second place as well as in the first. With three files for the window, the
// message names the first surplus one, b.dat; fusion is not counted because it is the value of
// -style.
INSTANTIATE_TEST_SUITE_P(
    Cases, Usage,
    ::testing::Values(
        UsageCase{"unknown_option",
                  {"table", "a.dat", "--bins", "4"},
                  usageError("kestrila table", "不明なオプションです: --bins", TableUsage)},
        UsageCase{"chart_option_given_to_table",
                  {"table", "a.dat", "--markers"},
                  usageError("kestrila table", "不明なオプションです: --markers", TableUsage)},
        UsageCase{"option_of_stats",
                  {"stats", "a.dat", "--width", "5"},
                  usageError("kestrila stats", "不明なオプションです: --width", StatsUsage)},
        UsageCase{"value_missing",
                  {"table", "a.dat", "--width"},
                  usageError("kestrila table", "オプション --width には値が必要です", TableUsage)},
        UsageCase{"no_file", {"stats"}, usageError("kestrila stats", MissingFile, StatsUsage)},
        UsageCase{"empty_file_name", {"stats", ""}, usageError("kestrila stats", EmptyFileName, StatsUsage)},
        UsageCase{"empty_first_of_several_files",
                  {"summary", "", "a.dat"},
                  usageError("kestrila summary", EmptyFileName, SummaryUsage)},
        UsageCase{"empty_second_of_several_files",
                  {"boxplot", "a.dat", "", "-o", "a.png"},
                  usageError("kestrila boxplot", EmptyFileName, BoxplotUsage)},
        UsageCase{"two_files",
                  {"stats", "a.dat", "b.dat"},
                  usageError("kestrila stats", "余分な引数があります: b.dat", StatsUsage)},
        UsageCase{"chart_without_output",
                  {"chart", "a.dat"},
                  usageError("kestrila chart", MissingOutput, ChartUsage)},
        UsageCase{"chart_into_a_gif",
                  {"chart", "a.dat", "-o", "a.gif"},
                  usageError("kestrila chart",
                             "出力ファイルの拡張子は .png、.svg、.pdf のいずれかにしてください: a.gif",
                             ChartUsage)},
        UsageCase{"unknown_kind",
                  {"chart", "a.dat", "--kind", "pie", "-o", "a.png"},
                  usageError("kestrila chart",
                             "--kind には histogram、polygon、relative-polygon、cumulative、dotplot "
                             "のどれかを指定してください: pie",
                             ChartUsage)},
        UsageCase{"bad_size",
                  {"chart", "a.dat", "--size", "300", "-o", "a.png"},
                  usageError("kestrila chart",
                             "--size は 幅x高さ（幅は 100 から 4096、高さは 48 から 4096 の整数、例: "
                             "289x225）で指定してください: 300",
                             ChartUsage)},
        // Narrower, the axes leave the bars no room and the scale divides by zero.
        UsageCase{"size_too_narrow",
                  {"chart", "a.dat", "--size", "10x225", "-o", "a.png"},
                  usageError("kestrila chart",
                             "--size は 幅x高さ（幅は 100 から 4096、高さは 48 から 4096 の整数、例: "
                             "289x225）で指定してください: 10x225",
                             ChartUsage)},
        UsageCase{"size_too_low",
                  {"boxplot", "a.dat", "--size", "480x47", "-o", "a.png"},
                  usageError("kestrila boxplot",
                             "--size は 幅x高さ（幅は 100 から 4096、高さは 48 から 4096 の整数、例: "
                             "289x225）で指定してください: 480x47",
                             BoxplotUsage)},
        UsageCase{
            "step_no_integer",
            {"chart", "a.dat", "--ystep=2.5", "-o", "a.png"},
            usageError("kestrila chart", "--ystep には 1 から 20 の整数を指定してください: 2.5", ChartUsage)},
        UsageCase{
            "step_zero",
            {"chart", "a.dat", "--ystep", "0", "-o", "a.png"},
            usageError("kestrila chart", "--ystep には 1 から 20 の整数を指定してください: 0", ChartUsage)},
        UsageCase{
            "step_negative",
            {"chart", "a.dat", "--ystep", "-5", "-o", "a.png"},
            usageError("kestrila chart", "--ystep には 1 から 20 の整数を指定してください: -5", ChartUsage)},
        UsageCase{
            "step_above_the_spin_field",
            {"chart", "a.dat", "--ystep", "100", "-o", "a.png"},
            usageError("kestrila chart", "--ystep には 1 から 20 の整数を指定してください: 100", ChartUsage)},
        UsageCase{"unknown_command",
                  {"histogram", "a.dat"},
                  usageError("kestrila", "不明なコマンドです: histogram", GeneralUsage)},
        // The window program takes Qt's options and one file; anything else would open an empty window.
        UsageCase{"window_unknown_option",
                  {"--foo"},
                  usageError("kestrila", "不明なオプションです: --foo", GeneralUsage)},
        UsageCase{
            "window_short_option", {"-v"}, usageError("kestrila", "不明なオプションです: -v", GeneralUsage)},
        UsageCase{"window_option_after_the_file",
                  {"a.dat", "-platform", "offscreen", "--verbose"},
                  usageError("kestrila", "不明なオプションです: --verbose", GeneralUsage)},
        UsageCase{"window_qt_option_without_value",
                  {"a.dat", "-style"},
                  usageError("kestrila", "オプション -style には値が必要です", GeneralUsage)},
        UsageCase{"window_two_files",
                  {"a.dat", "b.dat"},
                  usageError("kestrila", "ウィンドウで開けるファイルは1つだけです: b.dat", GeneralUsage)},
        UsageCase{"window_three_files",
                  {"/tmp/a.dat", "-style", "fusion", "b.dat", "c.dat"},
                  usageError("kestrila", "ウィンドウで開けるファイルは1つだけです: b.dat", GeneralUsage)}),
    [](const auto &info) { return std::string(info.param.name); });

// --- help and the window program ----------------------------------------------------------------------

TEST(Help, EachCommandPrintsItsUsageOnStandardOutput) {
    // Help comes before the other checks: data.dat doesn't have to exist, and the unknown --bogus
    // after -h is not reported.
    const std::vector<std::pair<std::vector<std::string>, const char *>> cases = {
        {{"--help"}, GeneralUsage},
        {{"stats", "--help"}, StatsUsage},
        {{"table", "data.dat", "--start", "3", "--help"}, TableUsage},
        {{"chart", "--help"}, ChartUsage},
        {{"chart", "-h", "--bogus"}, ChartUsage},
    };
    for (const auto &[args, usage] : cases) {
        const Outcome r = batchtest::runBatch(args);
        // args[0] can be used as the label because every case in this list has at least one
        // argument.
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.out, usage) << args[0];
        EXPECT_EQ(r.err, "") << args[0];
    }
}

TEST(Help, NoCommandIsTheWindowProgram) {
    // Pairs of arguments and the file the window should open. An option that takes a value uses up
    // the next argument, so b.dat is the title after -qwindowtitle and a.dat remains the only
    // file. After a double dash, -a.dat is a file name in spite of its dash.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, ""},
        {{"-platform", "offscreen"}, ""},
        {{"--platform", "offscreen", "-reverse"}, ""},
        {{"-style=fusion", "a.dat"}, "a.dat"},
        {{"a.dat", "-style", "fusion", "-qwindowtitle", "b.dat"}, "a.dat"},
        {{"--", "-a.dat"}, "-a.dat"},
    };
    for (const auto &[args, file] : cases) {
        const Outcome r = batchtest::runBatch(args);
        // -1 is RunBatch's answer when the window program should start instead of a command. It
        // differs from the -2 an Outcome begins with, so a run that set no status would not pass.
        EXPECT_EQ(r.status, -1) << r.err;
        // The joined text is empty only if both streams are.
        EXPECT_EQ(r.out + r.err, "");
        // An Outcome doesn't carry the file name, so the same arguments are parsed a second time
        // to see it.
        EXPECT_EQ(batch::parseArguments(args).file, file);
    }
}

TEST(Help, VersionAndAFileAloneNeedNoCommand) {
    const Outcome v = batchtest::runBatch({"--version"});
    EXPECT_EQ(v.status, 0);
    // The version comes from a build definition, so a new version needs no change here.
    EXPECT_EQ(v.out, std::string("kestrila ") + KESTRILA_VERSION + "\n");
    // A data file alone starts the window program with it.
    const Outcome w = batchtest::runBatch({"heights.dat"});
    EXPECT_EQ(w.status, -1);
    EXPECT_EQ(w.out + w.err, "");
    EXPECT_EQ(batch::parseArguments({"heights.dat"}).file, "heights.dat");
    EXPECT_EQ(batch::parseArguments({"heights.dat"}).command, batch::Command::Window);
}

TEST(Arguments, OptionsTakeTheirValuesInBothFormsAndTheLastOneCounts) {
    // One call covers several forms: values after an equals sign and as the next argument, a value
    // that starts with a dash, a capital X in the size, an extension in capitals, and --kind given
    // twice.
    const batch::Request r =
        batch::parseArguments({"chart", "--start=-3", "--width", "-2", "--ystep", "20", "--size=640X480",
                               "-o", "x.PDF", "--kind", "polygon", "--kind", "histogram", "--", "-data.dat"});
    EXPECT_EQ(r.file, "-data.dat");
    EXPECT_EQ(r.table.start.value_or("none"), "-3");
    // The width stays text and even a negative one is accepted here. Its value is judged only when
    // the table is built, which is why a width of five is an error with status 1 and not a usage
    // error with status 2.
    EXPECT_EQ(r.table.width, "-2");
    // 20 is the largest step accepted, so this is the upper limit tried from inside.
    EXPECT_EQ(r.chart.yStep, 20);
    EXPECT_EQ(r.chart.width, 640);
    EXPECT_EQ(r.chart.height, 480);
    EXPECT_EQ(r.chart.format, batch::Format::Pdf);
    // Histogram, the later of the two kinds; the first one, polygon, is dropped without an error.
    EXPECT_EQ(r.chart.kind, 0);

    // The output's format: --format first, else the extension; standard output is PNG unless told.
    EXPECT_EQ(batch::parseArguments({"chart", "a.dat", "-o", "-"}).chart.format, batch::Format::Png);
    EXPECT_EQ(batch::parseArguments({"chart", "-", "-o", "-", "--format", "SVG"}).chart.format,
              batch::Format::Svg);
    // The option and the extension disagree here, and the option wins.
    EXPECT_EQ(batch::parseArguments({"chart", "a.dat", "-o", "x.png", "--format=pdf"}).chart.format,
              batch::Format::Pdf);
    // A single dash is taken as a file name, not as an option.
    EXPECT_EQ(batch::parseArguments({"chart", "-", "-o", "-"}).file, "-");
    // An unknown format is refused by the parser itself, as an unknown extension is.
    EXPECT_THROW(batch::parseArguments({"chart", "a.dat", "-o", "-", "--format", "gif"}), batch::UsageError);

    const batch::Request d = batch::parseArguments({"table", "a.dat"});
    // Unset and empty are different things: without --start the lower bound follows the data,
    // while an empty --start leads to the warning that no data was chosen.
    EXPECT_FALSE(d.table.start.has_value()) << "the data minimum's text";
    EXPECT_EQ(d.table.width, "5");
    EXPECT_EQ(d.table.xmax, "");
    EXPECT_EQ(d.chart.yStep, 5);
    EXPECT_EQ(d.chart.width, 289);
    EXPECT_EQ(d.chart.height, 225);
}

// --- the whole program ----------------------------------------------------------------------------------

TEST_F(CommandLine, TheProgramRunsWithoutADisplayAndExitsWithTheStatuses) {
    // The six values add up to 42, so the mean is 7; the median is halfway between 5 and 7, and 5
    // is the only value that occurs twice.
    const std::string data = write("data.dat", "3\n5\n5\n7\n10\n12\n");
    Outcome r = batchtest::runProgram({QStringLiteral("stats"), QString::fromStdString(data)});
    // The error text is printed with a failed status, since it usually tells why the program
    // stopped.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "最小値\t3\n最大値\t12\n平均値\t7\n中央値\t6\n最頻値\t5\n");
    EXPECT_EQ(r.err, "");

    r = batchtest::runProgram({QStringLiteral("table"), QString::fromStdString(data),
                               QStringLiteral("--start"), QStringLiteral("5")});
    EXPECT_EQ(r.status, 0);
    // With the default width of 5, the first class holds 5, 5 and 7, and the second 10 and 12,
    // because an upper bound belongs to the next class. The 3 lies below the start and is left out
    // of the total, which is why it says 5 and not 6.
    EXPECT_EQ(r.out, "以上　未満\t度数\n5～10\t3\n10～15\t2\n合計\t5\n");
    // The warning goes to standard error and leaves the status at 0, so the table on standard
    // output stays clean for a pipe.
    EXPECT_EQ(r.err, "度数分布表の範囲よりも小さなデータがあります\n");

    r = batchtest::runProgram({QStringLiteral("table"), QString::fromStdString(path("none.dat"))});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ファイルが見つかりません.\n");

    // Neither option may need a display, which runProgram takes away.
    for (const char *option : {"--help", "--version"}) {
        r = batchtest::runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(r.status, 0) << option << r.err;
        EXPECT_FALSE(r.out.empty()) << option;
    }

    r = batchtest::runProgram({QStringLiteral("chart"), QString::fromStdString(data)});
    // The usage status has to survive as the exit code of a real process too.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, usageError("kestrila chart", batch::text::MissingOutput, batch::text::ChartUsage));

    // The window program without a display: the program's own message, and no abort.
    for (const QStringList &args : {QStringList{}, QStringList{QString::fromStdString(data)}}) {
        r = batchtest::runProgram(args);
        // After an abort or a crash, runProgram returns early with status -2 and empty texts, so
        // this check also catches a program that was killed instead of ending by itself.
        EXPECT_EQ(r.status, 1) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.err, rt::errorBoxText(msg::NoDisplay) + "\n");
        EXPECT_EQ(r.out, "");
    }
}

// One column per data set, named by its file; a file that fails is named in the message.
TEST_F(CommandLine, SummaryPutsTheDataSetsSideBySide) {
    // Nine values, so the middle one, 7, is the median and belongs to neither half: the quartiles
    // are the medians of 2, 3, 5, 6 and of 8, 9, 10, 12, that is 4 and 9.5.
    const std::string nine = write("nine.dat", "2\n3\n5\n6\n7\n8\n9\n10\n12\n");
    // Ten values split evenly, so the quartiles are the middles of 1 to 5 and 6 to 10. The file's
    // name also shows that only the extension is dropped from the heading.
    const std::string ten = write("1-10.dat", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    Outcome r = batchtest::runBatch({"summary", nine, ten});
    EXPECT_EQ(r.status, 0) << r.err;
    // The variance divides by the number of values, not by one less: the nine squares add up to
    // 512, and 512 / 9 less the square of 62 / 9 is 764 / 81. Numbers are shown with up to 15
    // significant digits.
    EXPECT_EQ(r.out, "項目\tnine\t1-10\n"
                     "データ数\t9\t10\n最小値\t2\t1\n第1四分位数\t4\t3\n中央値\t7\t5.5\n第3四分位数\t9.5\t8\n"
                     "最大値\t12\t10\n範囲\t10\t9\n四分位範囲\t5.5\t5\n平均値\t6.88888888888889\t5.5\n"
                     // 764/81 and its square root; 8.25 and √8.25
                     "分散\t9.4320987654321\t8.25\n標準偏差\t3.0711722135745\t2.87228132326901\n");
    // A tab or a line end in a file's name is named, so the heading stays one line of three cells.
    const std::string tabbed = write("a\tb\nc.dat", "1\n");
    r = batchtest::runBatch({"summary", nine, tabbed});
    EXPECT_EQ(r.status, 0) << r.err;
    // Cuts out the first line with its end. Had there been no line end, npos + 1 would wrap to 0
    // and the empty piece would fail the comparison.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "項目\tnine\ta［TAB］b［LF］c\n");
    const std::string bad = write("bad.dat", "3\nabc\n");
    r = batchtest::runBatch({"summary", nine, bad});
    EXPECT_EQ(r.status, 1);
    // The first file is good, yet nothing of it is printed: a failure in any file means no table
    // at all, not half of one.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, bad + ": 'abc' は浮動小数点数ではありません.\n");
}

// Box plots of several files into one image, a row each, sized by the number of files unless told.
TEST_F(CommandLine, BoxplotDrawsARowPerFile) {
    // The quartiles by the summary's rule are 10.5 and 15.5, which leaves 1 and 40 far outside the
    // box. The second file has no such values.
    const std::string a = write("a.dat", "1\n10\n11\n12\n13\n14\n15\n16\n40\n");
    const std::string b = write("b.dat", "5\n6\n7\n");
    const std::string png = path("box.png");
    Outcome r = batchtest::runBatch({"boxplot", a, b, "--outliers", "-o", png});
    ASSERT_EQ(r.status, 0) << r.err;
    QImage image(QString::fromStdString(png));
    // Written with the program's own constants, so a change to the row height or frame doesn't
    // break the check.
    EXPECT_EQ(image.size(), QSize(batch::kBoxPlotWidth, batch::kBoxPlotFrame + 2 * batch::kBoxPlotRow));
    // Outliers are circles: with --outliers the first row's whiskers stop short of 1 and 40, so fewer dark
    // pixels lie on its middle row between the circles than without.
    const auto darkOnRow = [](const QImage &img, int y) {
        // Counts the pixels of one row darker than grey level 100; each comparison adds 0 or 1.
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 100;
        return n;
    };
    // Drawn without --outliers as the picture to compare with. Rows are compared by number, so
    // both images must place the first plot at the same height.
    r = batchtest::runBatch({"boxplot", a, b, "--size", "480x144", "-o", path("plain.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    QImage plain(QString::fromStdString(path("plain.png")));
    int fewer = 0;
    // The whisker's exact row isn't worked out; a band across the first plot is searched, and one
    // row with fewer dark pixels is enough.
    for (int y = 20; y < 70; ++y)
        fewer += darkOnRow(image, y) < darkOnRow(plain, y);
    EXPECT_GT(fewer, 0);

    r = batchtest::runBatch({"boxplot", a, "--detail", "-o", png});
    // Status 2, as boxplot doesn't accept --detail.
    EXPECT_EQ(r.status, 2);
    r = batchtest::runBatch({"boxplot", a, path("none.dat"), "-o", path("x.png")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, path("none.dat") + ": ファイルが見つかりません.\n");
    // The first file could have been drawn, but one unreadable file is enough to leave no image. A
    // fresh name is used because box.png already exists.
    EXPECT_FALSE(exists(path("x.png")));
}

// A row per file stops growing the default height at the largest image side --size accepts.
TEST_F(CommandLine, BoxplotsOfManyFilesStayWithinTheSizeLimit) {
    // One small file is named a hundred times; naming a file more than once is allowed and gives a
    // row each time.
    const std::string a = write("a.dat", "1\n2\n3\n");
    std::vector<std::string> args{"boxplot"};
    for (int i = 0; i < 100; ++i)
        args.push_back(a);
    const std::string png = path("many.png");
    args.insert(args.end(), {"-o", png});
    const Outcome r = batchtest::runBatch(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // The height must be exactly the limit: the frame and a hundred rows are cut to it, and the
    // command still succeeds.
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(batch::kBoxPlotWidth, 4096));
}

// "-" reads the data from standard input, as a pipe delivers it.
TEST_F(CommandLine, ADashReadsStandardInput) {
    // CR LF line ends and a last line without any end, both of which must read as plain numbers.
    // The values are those of the earlier test, so the statistics must come out the same.
    const std::string data = "3\r\n5\r\n5\r\n7\r\n10\r\n12";
    const QString program = QString::fromUtf8(KESTRILA_BINARY);
    // The program is passed explicitly only because the input is the parameter after it.
    Outcome r = batchtest::runProgram({QStringLiteral("stats"), QStringLiteral("-")}, program, &data);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "最小値\t3\n最大値\t12\n平均値\t7\n中央値\t6\n最頻値\t5\n");
    r = batchtest::runProgram(
        {QStringLiteral("table"), QStringLiteral("-"), QStringLiteral("--start"), QStringLiteral("0")},
        program, &data);
    EXPECT_EQ(r.status, 0) << r.err;
    // 5 and 10 are counted in the class they open: 3 alone in the first, then 5, 5, 7, then 10 and
    // 12.
    EXPECT_EQ(r.out, "以上　未満\t度数\n0～5\t1\n5～10\t3\n10～15\t2\n合計\t6\n");
    // A pipe that ends at once: nothing is written before it is closed, and the command must fail
    // just as it does for an empty file.
    const std::string empty;
    r = batchtest::runProgram({QStringLiteral("stats"), QStringLiteral("-")}, program, &empty);
    EXPECT_EQ(r.status, 1);

    // "-o -" writes the chart's bytes to standard output: the same bytes as the file.
    const std::string file = write("data.dat", data);
    const std::string png = path("chart.png");
    r = batchtest::runProgram({QStringLiteral("chart"), QString::fromStdString(file), QStringLiteral("-o"),
                               QString::fromStdString(png)});
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(png, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string fileBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    r = batchtest::runProgram(
        {QStringLiteral("chart"), QStringLiteral("-"), QStringLiteral("-o"), QStringLiteral("-")}, program,
        &data);
    EXPECT_EQ(r.status, 0) << r.err;
    // Compared byte for byte, so the output may hold nothing but the image, and the image may not
    // depend on where the data came from.
    EXPECT_EQ(r.out, fileBytes);
    // A relative name, looked up in the working directory that the started program inherits from
    // the test.
    EXPECT_FALSE(QFile::exists(QStringLiteral("-"))) << "no file named -";
}

// The program file runs stats and table by itself and loads the windows' module only for the window program
// and the chart command; without the module those fail with a message that names it.
TEST_F(CommandLine, OnlyTheWindowAndTheChartNeedTheWindowsModule) {
    const std::string data = write("data.dat", "3\n5\n5\n");
    // The program is copied into the empty test folder, away from the module it would otherwise
    // load.
    const QString alone = QString::fromStdString(path("kestrila"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(KESTRILA_BINARY), alone));
    Outcome r = batchtest::runProgram({QStringLiteral("stats"), QString::fromStdString(data)}, alone);
    EXPECT_EQ(r.status, 0) << r.err;
    // 13 / 3, shown with 15 significant digits.
    EXPECT_EQ(r.out, "最小値\t3\n最大値\t5\n平均値\t4.33333333333333\n中央値\t5\n最頻値\t5\n");
    r = batchtest::runProgram({QStringLiteral("--version")}, alone);
    EXPECT_EQ(r.status, 0) << r.err;

    for (const QStringList &args :
         {QStringList{}, QStringList{QStringLiteral("chart"), QString::fromStdString(data),
                                     QStringLiteral("-o"), QStringLiteral("x.png")}}) {
        r = batchtest::runProgram(args, alone);
        EXPECT_EQ(r.status, 1) << args.join(QLatin1Char(' ')).toStdString();
        // Only the start and the end of the message are searched for, because the text between
        // them isn't fixed by this test.
        EXPECT_NE(r.err.find("ウィンドウの部品 \""), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("kestrila-window.so\" を読み込めません。"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Both files are made from the same arguments. The SVG is then drawn into an image of the PNG's
// size, and the two are compared by where the bars' fill colour lies.
TEST_F(CommandLine, SvgShowsTheSameChartAsThePng) {
    const std::string data = write("data.dat", "3\n5\n5\n7\n10\n12\n");
    const std::string png = path("chart.png"), svg = path("chart.svg");
    for (const std::string &out : {png, svg}) {
        const Outcome r = batchtest::runProgram({QStringLiteral("chart"), QString::fromStdString(data),
                                                 QStringLiteral("--start"), QStringLiteral("0"),
                                                 QStringLiteral("--size"), QStringLiteral("400x300"),
                                                 QStringLiteral("-o"), QString::fromStdString(out)});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    const QImage pixels(QString::fromStdString(png));
    ASSERT_EQ(pixels.size(), QSize(400, 300));
    // 96 / 0.0254 = 3779.5, rounded up to whole dots per metre.
    EXPECT_EQ(pixels.dotsPerMeterX(), 3780) << "96 dpi";

    QSvgRenderer renderer(QString::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    // With this view box one SVG unit falls on one pixel, so the two images can be compared pixel
    // by pixel.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 400, 300));
    QImage drawn(400, 300, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the renderer paints only what the file contains.
    drawn.fill(Qt::white);
    QPainter p(&drawn);
    renderer.render(&p);
    // Painting has to be finished before the pixels are read.
    p.end();
    // The bars' interiors, away from any edge that a vector renderer smooths: sky blue in both.
    const QColor sky(166, 202, 240);
    int bluePng = 0, blueSvg = 0, both = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            // Only the exact colour counts, so blended edge pixels drop out of all three counts.
            const bool a = pixels.pixelColor(x, y) == sky, b = drawn.pixelColor(x, y) == sky;
            bluePng += a;
            blueSvg += b;
            both += a && b;
        }
    // Makes sure that real bar areas are compared and not a few stray pixels.
    EXPECT_GT(bluePng, 3000);
    // Checked against both counts: against the PNG alone, an SVG that was blue all over would
    // pass. For 3001 blue pixels, more than 2700 must match.
    EXPECT_GT(both, bluePng * 9 / 10) << blueSvg;
    EXPECT_GT(both, blueSvg * 9 / 10) << bluePng;
}

TEST_F(CommandLine, PdfHoldsTheChartAsTextAndLinesOnAPrinterPage) {
    const std::string data = write("data.dat", "3\n5\n5\n7\n10\n12\n");
    const std::string pdf = path("chart.pdf");
    const Outcome r = batchtest::runProgram({QStringLiteral("chart"), QString::fromStdString(data),
                                             QStringLiteral("--start"), QStringLiteral("0"),
                                             QStringLiteral("--title"), QStringLiteral("--markers"),
                                             QStringLiteral("-o"), QString::fromStdString(pdf)});
    ASSERT_EQ(r.status, 0) << r.err;
    // The external tool writes what it extracts to standard output because of the dash. If it
    // isn't installed, waitForFinished returns false and the test fails rather than being skipped.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const std::string words = text.readAllStandardOutput().toStdString();
    // Finding the words shows that they are stored as text; a chart embedded as a picture would
    // give none.
    for (const char *w : {"階級の最小値=0", "幅=5", "平均値", "中央値", "10", "15"})
        EXPECT_NE(words.find(w), std::string::npos) << w << " in:\n" << words;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    ASSERT_TRUE(info.waitForFinished(30000));
    const std::string page = info.readAllStandardOutput().toStdString();
    // The spaces are part of the tool's output format, so they must match exactly.
    EXPECT_NE(page.find("Pages:           1"), std::string::npos) << page;
}

TEST_F(CommandLine, OutputThatCannotBeWrittenIsAFailure) {
    const QString data = QString::fromStdString(write("out.dat", "1\n2\n"));
    for (const char *command : {"stats", "table"}) {
        // Adds the command's name to any failure in this round of the loop.
        SCOPED_TRACE(command);
        QProcess p;
        // A Linux device on which every write fails with no space left. The program has to notice
        // this even if the failure only shows when buffered output is flushed.
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QString::fromUtf8(KESTRILA_BINARY), {QString::fromUtf8(command), data});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_EQ(p.readAllStandardError().toStdString(),
                  "標準出力に書き込めません。ディスクに十分な空き領域がありません。.\n");
    }
}

TEST_F(CommandLine, AChartThatCannotBeWrittenLeavesTheOlderFile) {
    const PermissionsApply permissions;
    // A process with root rights can write into a read-only folder, and then the failure this test
    // waits for wouldn't come.
    if (!permissions.active())
        GTEST_SKIP() << "cannot make permissions apply here";
    const std::string data = write("c.dat", "1\n2\n");
    const QString folder = dir.filePath(QStringLiteral("charts"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString old = folder + QStringLiteral("/chart.png");
    {
        // The block closes the file, so its content is on disk before the command runs.
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    // The folder takes no temporary file: the chart is not written in place over the old one.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const batchtest::Outcome r = batchtest::runBatch({"chart", data, "-o", old.toStdString()});
    // Given back before the checks, so that the temporary folder can be removed even if one of
    // them ends the test early.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "ファイル \"" + old.toStdString() + "\" を作成できません。アクセスが拒否されました。.\n");
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old content must be unchanged, neither emptied nor partly overwritten.
    EXPECT_EQ(f.readAll(), QByteArray("old picture"));
}

TEST_F(CommandLine, TheTableOfAPipeReadsTheDataOnce) {
    // Read twice, the second reading of a pipe would find it empty and print a table of zeros.
    QProcess p;
    // Names the pipe by a path instead of a dash, so it goes through the handling of ordinary file
    // names.
    p.start(QString::fromUtf8(KESTRILA_BINARY), {QStringLiteral("table"), QStringLiteral("/dev/stdin"),
                                                 QStringLiteral("--start"), QStringLiteral("0")});
    ASSERT_TRUE(p.waitForStarted());
    p.write("1\n6\n7\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const std::string table = p.readAllStandardOutput().toStdString();
    // 1 falls into the first class, 6 and 7 into the second; frequencies of 0 here would mean that
    // the values were lost between loading and counting.
    EXPECT_NE(table.find("0～5\t1\n5～10\t2\n"), std::string::npos) << table;
}

} // namespace
