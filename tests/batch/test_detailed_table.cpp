// The detailed frequency table on the command line: cells worked out by hand for the cases that go wrong
// most easily (halves in the relative columns, boundaries of 0.1 steps, tied modes, no data in the classes,
// other numbers of decimals).
#include "BatchRun.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string repeat(const std::string &line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += line;
    return s;
}

struct DetailCase {
    const char *name;
    std::string data;
    std::vector<std::string> options;
    const char *out;
    const char *err;
};

class DetailedTable : public ::testing::TestWithParam<DetailCase> {};

TEST_P(DetailedTable, GivesTheCellsAndLinesWorkedOutByHand) {
    const DetailCase &c = GetParam();
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("data.dat")).toStdString();
    std::ofstream(path, std::ios::binary) << c.data;
    std::vector<std::string> args{"table", path, "--detail"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const batchtest::Outcome r = batchtest::runBatch(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailedTable,
    ::testing::Values(
        // 1/8 = 0.125 and 3/8 = 0.375 round up; cumulative shares come from the counts (4/8), not from
        // adding rounded shares (0.13 + 0.38 = 0.51).
        DetailCase{"eighths",
                   "1\n2\n3\n3\n4\n4\n5\n5\n",
                   {"--start", "0", "--width", "2"},
                   "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
                   "0～2\t1\t1\t0.13\t1\t0.13\n"
                   "2～4\t3\t3\t0.38\t4\t0.50\n"
                   "4～6\t5\t4\t0.50\t8\t1.00\n"
                   "合計\t\t8\t1.00\t\t\n"
                   "\n範囲\t4\n最頻値（階級値）\t5\n平均値（度数分布表から）\t3.75\n",
                   ""},
        DetailCase{"four_places",
                   "1\n2\n3\n3\n4\n4\n5\n5\n",
                   {"--start", "0", "--width", "2", "--places", "4"},
                   "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
                   "0～2\t1\t1\t0.1250\t1\t0.1250\n"
                   "2～4\t3\t3\t0.3750\t4\t0.5000\n"
                   "4～6\t5\t4\t0.5000\t8\t1.0000\n"
                   "合計\t\t8\t1.0000\t\t\n"
                   "\n範囲\t4\n最頻値（階級値）\t5\n平均値（度数分布表から）\t3.75\n",
                   ""},
        // 29/40 = 0.725 and 39/40 = 0.975 round up as the pupil rounds the fraction, though their doubles
        // lie just below the half.
        DetailCase{"fortieths",
                   repeat("1\n", 29) + repeat("11\n", 10) + "21\n",
                   {"--start", "0", "--width", "10"},
                   "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
                   "0～10\t5\t29\t0.73\t29\t0.73\n"
                   "10～20\t15\t10\t0.25\t39\t0.98\n"
                   "20～30\t25\t1\t0.03\t40\t1.00\n"
                   "合計\t\t40\t1.00\t\t\n"
                   "\n範囲\t20\n最頻値（階級値）\t5\n平均値（度数分布表から）\t8\n",
                   ""},
        DetailCase{"hundredths_at_one_place",
                   repeat("1\n", 15) + repeat("11\n", 85),
                   {"--start", "0", "--width", "10", "--places", "1"},
                   "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
                   "0～10\t5\t15\t0.2\t15\t0.2\n"
                   "10～20\t15\t85\t0.9\t100\t1.0\n"
                   "合計\t\t100\t1.0\t\t\n"
                   "\n範囲\t10\n最頻値（階級値）\t15\n平均値（度数分布表から）\t13.5\n",
                   ""},
        // Boundaries of 0.1 steps and their class marks; 1.4 / 6 in the mean.
        DetailCase{"tenths",
                   "0.12\n0.15\n0.23\n0.28\n0.28\n0.31\n",
                   {"--start", "0.1", "--width", "0.1"},
                   "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
                   "0.1～0.2\t0.15\t2\t0.33\t2\t0.33\n"
                   "0.2～0.3\t0.25\t3\t0.50\t5\t0.83\n"
                   "0.3～0.4\t0.35\t1\t0.17\t6\t1.00\n"
                   "合計\t\t6\t1.00\t\t\n"
                   "\n範囲\t0.19\n最頻値（階級値）\t0.25\n平均値（度数分布表から）\t0.233333333333333\n",
                   ""},
        // Two classes share the greatest frequency; one decimal; units in the headings.
        DetailCase{"tied_modes",
                   "10\n11\n12\n15\n16\n17\n20\n",
                   {"--start", "10", "--width", "5", "--places", "1", "--xunit", "kg", "--yunit", "人"},
                   "以上　未満(kg)\t階級値\t度数(人)\t相対度数\t累積度数\t累積相対度数\n"
                   "10～15\t12.5\t3\t0.4\t3\t0.4\n"
                   "15～20\t17.5\t3\t0.4\t6\t0.9\n"
                   "20～25\t22.5\t1\t0.1\t7\t1.0\n"
                   "合計\t\t7\t1.0\t\t\n"
                   "\n範囲\t10\n最頻値（階級値）\t12.5、17.5\n平均値（度数分布表から）\t16.0714285714286\n",
                   ""},
        // No value inside the classes: the shares and the lines stay empty, the range warning comes as the
        // table build gives it.
        DetailCase{"nothing_inside",
                   "1\n2\n3\n",
                   {"--start", "100", "--width", "50", "--xmax", "200"},
                   "以上　未満\t階級値\t度数\t相対度数\t累積度数\t累積相対度数\n"
                   "100～150\t125\t0\t\t0\t\n"
                   "150～200\t175\t0\t\t0\t\n"
                   "200～250\t225\t0\t\t0\t\n"
                   "合計\t\t0\t\t\t\n"
                   "\n範囲\t\n最頻値（階級値）\t\n平均値（度数分布表から）\t\n",
                   "度数分布表の範囲よりも小さなデータがあります\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DetailedTableArguments, PlacesAreOneToFourAndOnlyForTheTable) {
    for (const char *bad : {"0", "5", "two"}) {
        const batchtest::Outcome r = batchtest::runBatch({"table", "a.dat", "--detail", "--places", bad});
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("--places には 1 から 4 の整数を指定してください"), std::string::npos) << r.err;
    }
    EXPECT_EQ(batchtest::runBatch({"chart", "a.dat", "--detail", "-o", "x.png"}).status, 2);
}

} // namespace
