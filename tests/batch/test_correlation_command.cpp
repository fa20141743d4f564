// `kestrila correlation`: the figures of a file of pairs or of two data files, one "label<TAB>value" line
// each, and its errors: status 1 with the message on standard error, status 2 with the usage.
#include "BatchRun.h"

#include "batch/core/BatchTexts.h"

#include <gtest/gtest.h>

using batchtest::Outcome;

namespace {

// The macro has to expand to a string literal, since the compiler joins it to "/paired/" before
// the std::string is built.
std::string fixture(const std::string &name) {
    return std::string(KESTRILA_TEST_DATA "/paired/") + name;
}

const std::string kSample = KESTRILA_TEST_DATA "/../../examples/heights_handspan.csv";

// Ends every row with a newline, the last one included, so comparing the result with the whole
// output checks the order of the rows and the final line break as well as the figures.
std::string lines(const std::vector<std::pair<const char *, const char *>> &rows) {
    std::string text;
    for (const auto &[label, value] : rows)
        text += std::string(label) + '\t' + value + '\n';
    return text;
}

// The sample class of 36: figures worked out as exact fractions, then rounded to 15 significant digits.
TEST(CorrelationCommand, SampleGivesEveryFigureInOrder) {
    const std::string expected = lines({{"データ数", "36"},
                                        {"xの平均値", "158.752777777778"},
                                        {"yの平均値", "19.1972222222222"},
                                        {"xの標準偏差", "5.31859871431852"},
                                        {"yの標準偏差", "1.03453857430663"},
                                        {"共分散", "3.9159799382716"},
                                        {"相関係数", "0.711699310960714"}});
    // The same arguments run twice, first through runBatch and then as the built program, and both
    // must give the same text byte for byte.
    const Outcome inProcess = batchtest::runBatch({"correlation", kSample});
    EXPECT_EQ(inProcess.status, 0) << inProcess.err;
    EXPECT_EQ(inProcess.out, expected);
    // The built program, without a display: the command needs none.
    const Outcome program =
        batchtest::runProgram({QStringLiteral("correlation"), QString::fromStdString(kSample)});
    EXPECT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(program.out, expected);
    EXPECT_EQ(program.err, "");
}

TEST(CorrelationCommand, ReadsStandardInputAsAFile) {
    // Worked by hand: both means are 2, the deviations are -1, 0, 1 and 1, -1, 0, so the products
    // sum to -1 and each sum of squares is 2, giving -1 / 2 = -0.5. The heading line and the CRLF
    // endings must not disturb this.
    const std::string input = "x,y\r\n1,3\r\n2,1\r\n3,2\r\n";
    const Outcome r = batchtest::runProgram({QStringLiteral("correlation"), QStringLiteral("-")},
                                            QString::fromUtf8(KESTRILA_BINARY), &input);
    EXPECT_EQ(r.status, 0) << r.err;
    // Taking the text from the label to the end also checks that the coefficient is the last line.
    // If the label is absent, rfind gives npos and substr throws, which fails the test.
    EXPECT_EQ(r.out.substr(r.out.rfind("相関係数\t")), "相関係数\t-0.5\n");
}

TEST(CorrelationCommand, TwoDataFilesPairLineByLine) {
    const Outcome r = batchtest::runBatch({"correlation", fixture("tenths_x.dat"), fixture("tenths_y.dat")});
    EXPECT_EQ(r.status, 0) << r.err;
    // The deviations and the covariance divide by the count, 3, not by 2. The coefficient follows
    // from them: -0.00333… / (0.08165 × 0.08165) = -0.5.
    EXPECT_EQ(r.out, lines({{"データ数", "3"},
                            {"xの平均値", "0.2"},
                            {"yの平均値", "0.2"},
                            {"xの標準偏差", "0.0816496580927726"},
                            {"yの標準偏差", "0.0816496580927726"},
                            {"共分散", "-0.00333333333333333"},
                            {"相関係数", "-0.5"}}));
}

// Columns by name, by number, in both option forms: z falls as x rises, and y rises with z.
TEST(CorrelationCommand, ColumnsAreChosenByNameOrNumber) {
    // Takes its own copy of the options, so the command and file can be put in front of them. The
    // check inside must be an EXPECT, because a fatal ASSERT cannot be used in a function that
    // returns a value.
    const auto coefficient = [](std::vector<std::string> args) {
        args.insert(args.begin(), {"correlation", fixture("spaces.txt")});
        const Outcome r = batchtest::runBatch(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out.substr(r.out.rfind("相関係数\t"));
    };
    EXPECT_EQ(coefficient({}), "相関係数\t-1\n");
    // The one pairing here with a positive sign: if the names were ignored and the default columns
    // used, the result would be -1.
    EXPECT_EQ(coefficient({"--x", "y", "--y", "z"}), "相関係数\t1\n");
    EXPECT_EQ(coefficient({"--x=1", "--y=3"}), "相関係数\t-1\n");
}

TEST(CorrelationCommand, ErrorsGiveTheMessageAndStatusOne) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"correlation", fixture("not_a_number.csv")},
         "列 \"b\" は数値の列ではありません（3 行目の 'abc' "
         "は数値ではありません）。数値の列を選んでください.\n"},
        {{"correlation", fixture("all_x_equal.csv")},
         "x（x）の値がすべて等しいため、相関係数を求められません.\n"},
        {{"correlation", fixture("different_lengths_a.dat"), fixture("different_lengths_b.dat")},
         "ファイル \"" + fixture("different_lengths_a.dat") + "\" と \"" +
             fixture("different_lengths_b.dat") +
             "\" のデータの数が違います（3 個と 2 個）。1 行目どうし、2 行目どうしを組にするので、"
             "同じ数にしてください.\n"},
        {{"correlation", fixture("missing.csv")}, "ファイルが見つかりません.\n"},
    };
    for (const auto &c : cases) {
        const Outcome r = batchtest::runBatch(c.args);
        // args[1] is the first file and names the failing case, so each row needs at least two
        // arguments.
        EXPECT_EQ(r.status, 1) << c.args[1];
        EXPECT_EQ(r.err, c.message);
        // A failed run must leave standard output empty, with no partial figures before the
        // message.
        EXPECT_EQ(r.out, "");
    }
}

TEST(CorrelationCommand, HelpIsItsUsageAndTheGeneralUsageNamesIt) {
    const Outcome help = batchtest::runBatch({"correlation", "--help"});
    EXPECT_EQ(help.status, 0);
    // Requested help goes to standard output with status 0, whereas the same usage text after a
    // wrong call goes to standard error with status 2.
    EXPECT_EQ(help.out, batch::text::CorrelationUsage);
    EXPECT_NE(batchtest::runBatch({"--help"}).out.find("kestrila correlation ファイル"), std::string::npos);
}

TEST(CorrelationCommand, UsageErrorsGiveTheUsageAndStatusTwo) {
    // The messages are held without the command prefix and the usage, which the loop adds. The
    // file names are bare and no files are made for them: status 2 instead of 1 shows that the
    // arguments are judged before a missing file is reported.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"correlation"}, batch::text::MissingFile},
        {{"correlation", "a.dat", "b.dat", "c.dat"}, "余分な引数があります: c.dat"},
        {{"correlation", "a.dat", "b.dat", "--x", "1"}, batch::text::ColumnsOfOneFile},
        {{"correlation", "a.csv", "--x"}, "オプション --x には値が必要です"},
    };
    for (const auto &c : cases) {
        const Outcome r = batchtest::runBatch(c.args);
        // No case label from args[1] here, since the first row holds only the command name.
        EXPECT_EQ(r.status, 2);
        // The whole of standard error is compared: prefix, message, one blank line, then the
        // usage.
        EXPECT_EQ(r.err, "kestrila correlation: " + c.message + "\n\n" + batch::text::CorrelationUsage);
    }
}

} // namespace
