// Reading data files by the load's rules, the running sum's rounding, and the problem file's path and text.
#include "ErrorOf.h"
#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "runtime/Error.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class TempFiles {
  public:
    std::string write(const std::string &name, const std::string &bytes) {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

  private:
    QTemporaryDir m_dir;
};

std::size_t openFileCount() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

struct CountCase {
    const char *name;
    std::string bytes;
    std::size_t count;
};

class CountLines : public ::testing::TestWithParam<CountCase> {};

void PrintTo(const CountCase &c, std::ostream *os) {
    *os << c.name;
}

} // namespace

TEST_P(CountLines, StopsWhereTheReadingPassStops) {
    TempFiles files;
    const std::string path = files.write("x.dat", GetParam().bytes);
    EXPECT_EQ(data::countDataLines(path), GetParam().count);
    data::DataSet set;
    const std::string error = errorOf([&] { data::readDataValues(path, set); });
    // Both passes stop at the same line: the reading pass keeps as many lines as the counting pass saw.
    if (error.empty()) {
        EXPECT_EQ(set.texts.size(), GetParam().count);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CountLines,
                         ::testing::Values(CountCase{"lf", "1\n2\n3\n", 3},
                                           CountCase{"crlf", "1\r\n2\r\n", 2},
                                           CountCase{"no_final_line_end", "1\n2", 2},
                                           CountCase{"empty_line_ends_values", "1\n\n2\n", 1},
                                           CountCase{"crlf_empty_line", "1\r\n\r\n2\r\n", 1},
                                           CountCase{"blank_line_counts", "1\n  \n2\n", 3},
                                           CountCase{"empty_file", "", 0},
                                           CountCase{"first_line_empty", "\n1\n", 0},
                                           CountCase{"ctrl_z_ends_file", "1\n2\x1a\n3\n", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReadDataValues, SumIsRoundedToADoubleAfterEachAddition) {
    TempFiles files;
    data::DataSet set;
    // 1e16 + 1 is a tie between neighbouring doubles and rounds back to 1e16, twice.
    data::readDataValues(files.write("a.dat", "1e16\n1\n1\n"), set);
    EXPECT_EQ(set.sum, 1e16);
    // 1 + (2^-53 + 2^-105): the extended sum drops the 2^-105 and leaves a tie that rounds to 1; adding in
    // doubles directly would give the next double above 1.
    data::readDataValues(files.write("b.dat", "1\n1.1102230246251568e-16\n"), set);
    EXPECT_EQ(set.sum, 1.0);
    EXPECT_EQ(set.minimum, 1.1102230246251568e-16);
    EXPECT_EQ(set.maximum, 1.0);
}

TEST(ReadDataValues, KeepsTheLinesReadUpToAFailure) {
    TempFiles files;
    data::DataSet set;
    EXPECT_EQ(errorOf([&] { data::readDataValues(files.write("a.dat", "1\n2\n3e\n4\n"), set); }),
              "'3e' は浮動小数点数ではありません");
    EXPECT_EQ(set.texts, (std::vector<std::string>{"1", "2", "3e"}));
    EXPECT_EQ(errorOf([&] { data::readDataValues(files.write("b.dat", "x\n2\n"), set); }),
              "'x' は浮動小数点数ではありません");
    EXPECT_TRUE(set.texts.empty());
    // A line in CP932 (as the data entry window writes) reads as its characters in the message.
    EXPECT_EQ(errorOf([&] { data::readDataValues(files.write("c.dat", "1\n\x82\x50\x82\x51\n"), set); }),
              "'１２' は浮動小数点数ではありません");
    EXPECT_EQ(set.texts.back(), "１２");
}

TEST(ReadDataValues, ClosesTheFileOnEveryWayOut) {
    TempFiles files;
    const std::string good = files.write("good.dat", "1\n2\n");
    const std::string bad = files.write("bad.dat", "1\nx\n");
    const std::string overflow = files.write("big.dat", "1e308\n1e308\n");
    const std::size_t before = openFileCount();
    data::DataSet set;
    data::countDataLines(good);
    data::readDataValues(good, set);
    EXPECT_FALSE(errorOf([&] { data::readDataValues(bad, set); }).empty());
    EXPECT_EQ(errorOf([&] { data::readDataValues(overflow, set); }), "浮動小数点数のオーバーフロー");
    EXPECT_EQ(errorOf([&] { data::countDataLines(good + ".missing"); }), "ファイルが見つかりません");
    EXPECT_EQ(openFileCount(), before);
}

TEST(ReadDataValues, StatisticsOfAReadFile) {
    TempFiles files;
    data::DataSet set;
    data::readDataValues(files.write("a.dat", " 2\n1 \n2\n4\n"), set);
    const data::Statistics s = data::computeStatistics(set);
    EXPECT_EQ(s.minimum, 1);
    EXPECT_EQ(s.maximum, 4);
    EXPECT_EQ(s.mean, 2.25);
    EXPECT_EQ(s.median, 2);
    EXPECT_EQ(s.modes, std::vector<double>{2});
}

TEST(ProblemFile, PathReplacesEveryDatInExactCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"/data/test.dat", "/data/test.prob"},    {"/my.data/test.dat", "/my.proba/test.prob"},
        {"/data/TEST.DAT", "/data/TEST.DAT"},     {"/data/test.Dat", "/data/test.Dat"},
        {"/data/a.dat.dat", "/data/a.prob.prob"},
    };
    for (const auto &[data, problem] : cases)
        EXPECT_EQ(data::problemPath(data), problem) << data;
}

TEST(ProblemFile, OfATableTakesThePlaceOfItsExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {"/data/survey.csv", "/data/survey.prob"}, {"/a.dat/x.TSV", "/a.dat/x.prob"}, {"x.txt", "x.prob"}};
    for (const auto &[data, problem] : cases)
        EXPECT_EQ(data::problemPath(data), problem) << data;
}

TEST(ProblemFile, TextIsCp932UnlessItIsUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"\x96\xe2\x91\xe8\r\n\x81\x60", "問題\r\n～"}, // CP932, 0x8160 is the full-width tilde
        {"問題\n～", "問題\n～"},                       // UTF-8 with non-ASCII characters
        {"\xef\xbb\xbf"
         "ABC\r\n",
         "ABC\r\n"},                        // byte-order mark: UTF-8, mark dropped
        {"\xef\xbb\xbf\xe5\x95\x8f", "問"}, // byte-order mark before UTF-8
        {"\xef\xbb\xbf"
         "12\n\xff",
         "12\n\xef\xbf\xbd"}, // a mark, then a byte no UTF-8 has
        {"plain ascii", "plain ascii"},
        {"\xb1\xb2\xb3", "ｱｲｳ"}, // half-width katakana in CP932
        {"", ""},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(data::problemText(bytes), text) << text;
}

TEST(ProblemFile, ALongLineOrALongTextIsCutWithAnEllipsis) {
    const auto times = [](std::size_t n, const std::string &unit) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += unit;
        return s;
    };
    const std::string line4000 = std::string(4000, 'a') + "\r\n";
    struct Case {
        const char *name;
        std::string bytes;
        bool more; // the bytes are the start of a longer file
        std::string text;
    };
    const Case cases[] = {
        {"a short text as it is", "\x96\xe2\x91\xe8\r\n\x81\x60", false, "問題\r\n～"},
        {"a line of 4096 characters whole", std::string(4096, 'a'), false, std::string(4096, 'a')},
        {"a line of 4097 characters cut after 4096", std::string(4097, 'a'), false,
         std::string(4096, 'a') + "…"},
        {"characters, not bytes: UTF-8", times(5000, "問") + "\r\n次", false, times(4096, "問") + "…\r\n次"},
        {"characters, not bytes: CP932", times(5000, "\x96\xe2") + "\r\n", false,
         times(4096, "問") + "…\r\n"},
        // 17 lines of 4000 characters and CR LF: 68 034 characters, cut after 65 536.
        {"the whole text cut after 64 Ki characters", times(17, line4000), false,
         times(16, line4000) + std::string(65536 - 16 * 4002, 'a') + "…"},
        {"a file longer than the bytes read", "abc", true, "abc…"},
        {"a cut line already says so", std::string(5000, 'a'), true, std::string(4096, 'a') + "…"},
        // The bytes end inside a UTF-8 character: the rest is not taken for CP932.
        {"a character cut by the read", "問題\r\n問" + std::string("\xe9\xa1"), true, "問題\r\n問…"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(data::boundedProblemText(c.bytes, c.more), c.text) << c.name;
}

TEST(ProblemFile, Utf8Validity) {
    EXPECT_TRUE(data::isValidUtf8("a\xc3\xa9\xe5\x95\x8f\xf0\x9f\x98\x80"));
    EXPECT_FALSE(data::isValidUtf8("\xc0\xaf"));         // overlong
    EXPECT_FALSE(data::isValidUtf8("\xed\xa0\x80"));     // surrogate
    EXPECT_FALSE(data::isValidUtf8("\xe5\x95"));         // cut short
    EXPECT_FALSE(data::isValidUtf8("\x82\x50\x82\x51")); // CP932 full-width digits
}
