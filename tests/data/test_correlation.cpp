// Two-variable data and the correlation coefficient: files of pairs as a pupil writes them, the exact
// decimals of hand-worked examples, r to two decimals with its reading, and every error's message.
#include "ErrorOf.h"
#include "data/core/Correlation.h"
#include "data/core/PairedData.h"
#include "data/core/PairedTexts.h"
#include "runtime/NumText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// The adjacent string literals are joined at compile time, so KESTRILA_TEST_DATA has to be a
// string literal, and the slash before "paired" is supplied here.
std::string fixture(const std::string &name) {
    return std::string(KESTRILA_TEST_DATA "/paired/") + name;
}

// Data built in memory always carries the column names "x" and "y". The two vectors must be the
// same length, since values are paired by position and nothing here checks it.
data::PairedData pairs(std::vector<double> x, std::vector<double> y) {
    return {"x", "y", std::move(x), std::move(y)};
}

// The texts of the figures a pupil works out, in the command's order.
std::vector<std::string> figures(const data::PairedData &p) {
    // Keeps only the printed value of each row, so the tests below compare decimals as text rather
    // than doubles within a tolerance. A change in the order or number of rows breaks them too.
    std::vector<std::string> texts;
    for (const data::CorrelationRow &row : data::correlationRows(data::correlate(p)))
        texts.push_back(row.value);
    return texts;
}

std::string coefficient(const data::PairedData &p) {
    return rt::FloatToStr(data::correlate(p).coefficient);
}

// --- reading files of pairs -------------------------------------------------------------------------------

struct FileCase {
    // Becomes the last part of the test's name through the lambda at the end of the instantiation,
    // so it must be unique in the list and hold only letters, digits and underscores.
    const char *name;
    const char *file;
    // A column can be given by its header name or by its number counted from 1: in spaces.txt, "3"
    // and "z" choose the same column.
    const char *x; // the chosen columns, empty for the defaults
    const char *y;
    const char *xName;
    const char *yName;
    std::vector<double> xs;
    std::vector<double> ys;
};

class PairedFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(PairedFiles, GiveTheChosenColumnsWithTheirNames) {
    const FileCase &c = GetParam();
    // Reading and choosing are separate steps: the table is parsed whole, then two of its columns
    // are picked. The file name is passed again to the second step, which has only the table
    // otherwise.
    const data::PairedData p = data::choosePair(data::readPairedTable(fixture(c.file)), c.file, c.x, c.y);
    EXPECT_EQ(p.xName, c.xName);
    EXPECT_EQ(p.yName, c.yName);
    // Compares doubles with exact equality, so the reader must give the same double as the
    // compiler does for the literal, for instance for 45.2.
    EXPECT_EQ(p.x, c.xs);
    EXPECT_EQ(p.y, c.ys);
}

// With no choice the first two columns become x and y. With one choice the other side takes the
// first column not already used: in spaces.txt (x, y, z) choosing z for x gives x for y, and
// choosing x for y gives y for x. The CP932 case expects the same result as comma_with_header.csv,
// a byte order mark must not stick to the first name, and a file without a header gets numbered
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairedFiles,
    ::testing::Values(
        FileCase{"comma_with_header",
                 "comma_with_header.csv",
                 "",
                 "",
                 "国語",
                 "数学",
                 {56, 57, 58, 59, 60, 60, 61, 62, 63, 64},
                 {72, 61, 71, 66, 70, 70, 68, 75, 67, 80}},
        FileCase{"columns_by_name_swapped",
                 "comma_with_header.csv",
                 "数学",
                 "国語",
                 "数学",
                 "国語",
                 {72, 61, 71, 66, 70, 70, 68, 75, 67, 80},
                 {56, 57, 58, 59, 60, 60, 61, 62, 63, 64}},
        FileCase{"cp932_header",
                 "cp932_header.csv",
                 "",
                 "",
                 "国語",
                 "数学",
                 {56, 57, 58, 59, 60, 60, 61, 62, 63, 64},
                 {72, 61, 71, 66, 70, 70, 68, 75, 67, 80}},
        FileCase{"bom_crlf", "bom_crlf.csv", "", "", "身長", "体重", {150.5, 160.0}, {45.2, 50.1}},
        FileCase{
            "tab_no_header", "tab_no_header.txt", "", "", "列1", "列2", {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}},
        FileCase{"spaces", "spaces.txt", "", "", "x", "y", {1, 2, 3, 4, 5}, {10, 8, 6, 4, 2}},
        FileCase{"spaces_by_number", "spaces.txt", "3", "1", "z", "x", {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        FileCase{"only_x_given_takes_first_other",
                 "spaces.txt",
                 "z",
                 "",
                 "z",
                 "x",
                 {5, 4, 3, 2, 1},
                 {1, 2, 3, 4, 5}},
        FileCase{"only_y_given_takes_first_other",
                 "spaces.txt",
                 "",
                 "x",
                 "y",
                 "x",
                 {10, 8, 6, 4, 2},
                 {1, 2, 3, 4, 5}}),
    [](const auto &info) { return std::string(info.param.name); });

// The names come from the file names without folder or extension, and the values are matched by
// position: the first of one file with the first of the other.
TEST(PairedDataFiles, PairLineByLineWithTheDataSetsNames) {
    const data::PairedData p = data::readPairedDataFiles(fixture("tenths_x.dat"), fixture("tenths_y.dat"));
    EXPECT_EQ(p.xName, "tenths_x");
    EXPECT_EQ(p.yName, "tenths_y");
    EXPECT_EQ(p.x, (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(p.y, (std::vector<double>{0.3, 0.1, 0.2}));
}

// A row of a table with x or y missing is left out of the pairs and counted; a category column is passed over
// by the default choice.
TEST(PairedFiles, LeaveOutAndCountRowsWithAMissingValue) {
    const data::PairedData p =
        data::choosePair(data::readPairedTable(fixture("short_row.csv")), "short_row.csv");
    EXPECT_EQ(p.x, (std::vector<double>{1, 4}));
    EXPECT_EQ(p.y, (std::vector<double>{2, 5}));
    EXPECT_EQ(p.leftOut, 1u);
    // Column 組 holds text such as "1組", so the default choice moves on to 身長 and 体重. Row 2 has NA
    // for the height and row 3 an empty weight, so (150, 40) and (170, 60) remain and two rows are
    // counted as left out.
    const data::PairedData survey = data::choosePair(
        data::parsePairedTable("組,身長,体重\n1組,150,40\n2組,NA,45\n1組,160,\n2組,170,60\n", "s.csv"),
        "s.csv");
    EXPECT_EQ(survey.xName, "身長");
    EXPECT_EQ(survey.yName, "体重");
    EXPECT_EQ(survey.x, (std::vector<double>{150, 170}));
    EXPECT_EQ(survey.leftOut, 2u);
}

// --- errors: each names what a pupil must fix --------------------------------------------------------------

struct ErrorCase {
    const char *name;
    // Held as a callable so that the failing call runs inside errorOf, not while the list of cases
    // is being built.
    std::function<void()> run;
    std::string message;
};

class PairedErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PairedErrors, NameTheFileTheLineAndTheColumn) {
    EXPECT_EQ(errorOf(GetParam().run), GetParam().message);
}

// Runs both steps, so a case may fail in reading or in choosing. Both get the full path, which
// lets in() build the expected start of the message for either.
void readFile(const std::string &name, const char *x = "", const char *y = "") {
    data::choosePair(data::readPairedTable(fixture(name)), fixture(name), x, y);
}

// Ends with a space because the rest of each message follows directly, beginning with a particle
// such as の or に.
std::string in(const std::string &name) {
    return "ファイル \"" + fixture(name) + "\" ";
}

// Messages are compared whole, so any change of wording must be made here as well. Column numbers
// start at 1, so "0" is refused just like "4" in a table of three columns. The two cases with all
// values equal get through reading and choosing and fail only in correlate, where a standard
// deviation of zero would make r a division by zero; their message names the column, not the file
// "f".
INSTANTIATE_TEST_SUITE_P(
    Cases, PairedErrors,
    ::testing::Values(
        ErrorCase{"not_a_number", [] { readFile("not_a_number.csv"); },
                  "列 \"b\" は数値の列ではありません（3 行目の 'abc' "
                  "は数値ではありません）。数値の列を選んでください"},
        ErrorCase{"long_row", [] { readFile("long_row.csv"); },
                  in("long_row.csv") + "の 3 行目は値が 3 個あります（見出しは 2 列です）"},
        ErrorCase{"one_column", [] { readFile("one_column.csv"); },
                  in("one_column.csv") +
                      "には列が 2 つ以上必要です（カンマ、タブ、空白のどれかで区切ってください）"},
        ErrorCase{"one_pair", [] { readFile("one_pair.csv"); },
                  in("one_pair.csv") + "には組になったデータが 2 組以上必要です"},
        ErrorCase{"unknown_column_name", [] { readFile("spaces.txt", "w"); },
                  in("spaces.txt") + "に列 \"w\" はありません（列: x、y、z）"},
        ErrorCase{"unknown_column_number", [] { readFile("spaces.txt", "", "4"); },
                  in("spaces.txt") + "に列 \"4\" はありません（列: x、y、z）"},
        ErrorCase{"column_zero", [] { readFile("spaces.txt", "0"); },
                  in("spaces.txt") + "に列 \"0\" はありません（列: x、y、z）"},
        ErrorCase{"different_lengths",
                  [] {
                      // Three values against two: the extra value is an error here, whereas a
                      // table row with a missing value is left out and counted.
                      data::readPairedDataFiles(fixture("different_lengths_a.dat"),
                                                fixture("different_lengths_b.dat"));
                  },
                  "ファイル \"" + fixture("different_lengths_a.dat") + "\" と \"" +
                      fixture("different_lengths_b.dat") +
                      "\" のデータの数が違います（3 個と 2 個）。1 行目どうし、2 行目どうしを組にするので、"
                      "同じ数にしてください"},
        ErrorCase{"bad_value_in_dat",
                  [] { data::readPairedDataFiles(fixture("tenths_x.dat"), fixture("bad_value.dat")); },
                  fixture("bad_value.dat") + ": 'x' は浮動小数点数ではありません"},
        ErrorCase{
            "all_x_equal",
            [] { data::correlate(data::choosePair(data::readPairedTable(fixture("all_x_equal.csv")), "f")); },
            "x（x）の値がすべて等しいため、相関係数を求められません"},
        ErrorCase{
            "all_y_equal",
            [] { data::correlate(data::choosePair(data::readPairedTable(fixture("all_y_equal.csv")), "f")); },
            "y（y）の値がすべて等しいため、相関係数を求められません"}),
    [](const auto &info) { return std::string(info.param.name); });

// --- the figures a pupil checks by hand --------------------------------------------------------------------

TEST(Correlation, PerfectLinesGiveExactlyOneAndMinusOne) {
    // For y = 2x the sums are 10, 40 and 20, so r = 20 / √400 = 1; the falling line gives -20 and
    // so -1. The third set lies on y = 2x + 1.15.
    EXPECT_EQ(coefficient(pairs({1, 2, 3, 4, 5}, {2, 4, 6, 8, 10})), "1");
    EXPECT_EQ(coefficient(pairs({1, 2, 3, 4, 5}, {10, 8, 6, 4, 2})), "-1");
    // A line through decimals of different scales, where doubles carry binary noise.
    EXPECT_EQ(coefficient(pairs({0.1, 0.2, 0.7}, {1.35, 1.55, 2.55})), "1");
}

// Ten pupils' 国語 and 数学: deviations (-4 .. 4) and (2, -9, 1, -4, 0, 0, -2, 5, -3, 10), Σ(x-x̄)² = 60,
// Σ(y-ȳ)² = 240, Σ(x-x̄)(y-ȳ) = 60: s_x = √6, s_y = √24, s_xy = 6, r = 6 / √144 = 0.5.
TEST(Correlation, TenPupilsTwoSubjectsAsWorkedByHand) {
    const data::PairedData p =
        data::choosePair(data::readPairedTable(fixture("comma_with_header.csv")), "comma_with_header.csv");
    // The order is the number of pairs, the two means, the two standard deviations, the covariance
    // and r. Sums are divided by n, not n - 1: 60 / 10 = 6, where 60 / 9 would print
    // 6.66666666666667.
    EXPECT_EQ(figures(p), (std::vector<std::string>{"10", "60", "70", "2.44948974278318", "4.89897948556636",
                                                    "6", "0.5"}));
}

// Means 0.2 and 0.2; deviations (-0.1, 0, 0.1) and (0.1, -0.1, 0): s_x² = s_y² = 0.02 / 3 = 1/150,
// s_xy = -0.01 / 3 = -1/300, r = -0.5. Doubles' deviations would show the binary error of 0.1 and 0.3.
TEST(Correlation, TenthsGiveTheirDecimalsNotBinaryNoise) {
    // The second check shifts x by 1000000 and keeps y, so only the mean of x may change; the
    // spread, covariance and r must print the same digits.
    EXPECT_EQ(figures(pairs({0.1, 0.2, 0.3}, {0.3, 0.1, 0.2})),
              (std::vector<std::string>{"3", "0.2", "0.2", "0.0816496580927726", "0.0816496580927726",
                                        "-0.00333333333333333", "-0.5"}));
    // Far from zero a double's error in 0.1 is a millionth of a per cent: deviations from doubles show it.
    EXPECT_EQ(figures(pairs({1000000.1, 1000000.2, 1000000.3}, {0.3, 0.1, 0.2})),
              (std::vector<std::string>{"3", "1000000.2", "0.2", "0.0816496580927726", "0.0816496580927726",
                                        "-0.00333333333333333", "-0.5"}));
}

// Values beyond an exact scale (more than 15 decimals, or units past 2^50) take two passes in extended
// precision and still find a perfect line.
TEST(Correlation, ValuesWithoutAnExactScaleStillGiveThePerfectLine) {
    // Here s_x = √(2/3) · 1e-20 and s_xy = (2/3) · 1e-20, so tiny figures must neither vanish to
    // zero nor disturb r.
    EXPECT_EQ(figures(pairs({1e-20, 2e-20, 3e-20}, {1, 2, 3})),
              (std::vector<std::string>{"3", "2E-20", "2", "8.16496580927726E-21", "0.816496580927726",
                                        "6.66666666666667E-21", "1"}));
    EXPECT_EQ(coefficient(pairs({1e15, 2e15, 3e15}, {3, 2, 1})), "-1");
    // Fifteen decimals in 20000 pairs: the sums of squared deviations pass 128 bits.
    std::vector<double> x, y;
    // An even count puts 10000 pairs at each of two points, so both means fall exactly halfway and
    // every deviation is 0.4 in size. x is high where y is low, which gives s_xy = -0.16 and r =
    // -0.16 / (0.4 · 0.4) = -1.
    for (int i = 0; i < 20000; ++i) {
        x.push_back(i % 2 ? 0.900000000000001 : 0.100000000000001);
        y.push_back(i % 2 ? 0.100000000000001 : 0.900000000000001);
    }
    EXPECT_EQ(figures(pairs(x, y)),
              (std::vector<std::string>{"20000", "0.500000000000001", "0.500000000000001", "0.4", "0.4",
                                        "-0.16", "-1"}));
}

// --- r to two decimals and its reading ---------------------------------------------------------------------

struct RoundingCase {
    const char *name;
    // A long double, so that a case can hold both 0.695L and the double nearest to 0.695, which
    // differ where long double is the wider type. Both must show 0.70.
    long double r;
    const char *shown;
    const char *reading;
};

class TwoDecimals : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(TwoDecimals, RoundHalvesAwayFromZeroAndReadTheShownValue) {
    const RoundingCase &c = GetParam();
    // The reading is taken from the rounded text, not from r, so the words never contradict the
    // number shown: 0.695 shows as 0.70 and therefore reads as strong.
    const std::string shown = data::coefficientTwoDecimals(c.r);
    EXPECT_EQ(shown, c.shown);
    EXPECT_STREQ(data::correlationReading(shown), c.reading);
}

// The cases sit at the edges of the bands: strong from 0.70, plain from 0.40, weak from 0.20, none
// below, with the negative side mirrored. -0.125 is exact in binary, so it is a true tie and must
// go to -0.13. 0.6949999999 lies only 1e-10 under a half and must still round down, which limits
// any allowance made for the double 0.695. -0.004 must lose its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoDecimals,
    ::testing::Values(RoundingCase{"one", 1.0L, "1.00", data::text::StrongPositive},
                      RoundingCase{"minus_one", -1.0L, "-1.00", data::text::StrongNegative},
                      RoundingCase{"half_up_to_strong", 0.695L, "0.70", data::text::StrongPositive},
                      RoundingCase{"half_as_a_double", 0.695, "0.70", data::text::StrongPositive},
                      RoundingCase{"just_below_the_half", 0.6949999999L, "0.69", data::text::Positive},
                      RoundingCase{"negative_half_away_from_zero", -0.125L, "-0.13",
                                   data::text::NoCorrelation},
                      RoundingCase{"minus_a_half", -0.5L, "-0.50", data::text::Negative},
                      RoundingCase{"strong_negative_edge", -0.7L, "-0.70", data::text::StrongNegative},
                      RoundingCase{"up_to_moderate", 0.399L, "0.40", data::text::Positive},
                      RoundingCase{"weak_negative_edge", -0.2L, "-0.20", data::text::WeakNegative},
                      RoundingCase{"weak_positive_top", 0.394L, "0.39", data::text::WeakPositive},
                      RoundingCase{"below_weak", 0.1949L, "0.19", data::text::NoCorrelation},
                      RoundingCase{"tiny_negative_is_zero", -0.004L, "0.00", data::text::NoCorrelation}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
