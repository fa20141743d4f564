// Quartiles by the school method, against textbook answers: odd and even counts and halves, ties, negative
// and decimal values, and half-sums that binary cannot hold exactly.
#include "data/core/Quartiles.h"

#include "data/core/Statistics.h"
#include "runtime/NumText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

data::DataSet setOf(const std::vector<double> &values) {
    data::DataSet set;
    set.values = values;
    set.minimum = values.front();
    set.maximum = values.front();
    for (double v : values) {
        set.sum += v;
        set.minimum = std::min(set.minimum, v);
        set.maximum = std::max(set.maximum, v);
    }
    return set;
}

struct QuartileCase {
    const char *name;
    std::vector<double> values; // in any order
    const char *q1, *q2, *q3, *iqr; // as the summary table writes them
};

class Quartiles : public ::testing::TestWithParam<QuartileCase> {};

TEST_P(Quartiles, AreTheHalvesMedians) {
    const QuartileCase &c = GetParam();
    const data::Summary s = data::summarise(setOf(c.values));
    EXPECT_EQ(s.count, c.values.size());
    EXPECT_EQ(rt::FloatToStr(s.q1), c.q1);
    EXPECT_EQ(rt::FloatToStr(s.median), c.q2);
    EXPECT_EQ(rt::FloatToStr(s.q3), c.q3);
    EXPECT_EQ(rt::FloatToStr(s.iqr), c.iqr);
    // The median is the representative values' median.
    EXPECT_EQ(s.median, data::medianOf(c.values.data(), c.values.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Quartiles,
    ::testing::Values(QuartileCase{"one", {7}, "7", "7", "7", "0"}, QuartileCase{"two", {4, 1}, "1", "2.5", "4", "3"},
                      QuartileCase{"three", {3, 1, 2}, "1", "2", "3", "2"}, QuartileCase{"four", {1, 2, 3, 4}, "1.5", "2.5", "3.5", "2"},
                      QuartileCase{"five", {5, 4, 3, 2, 1}, "1.5", "3", "4.5", "3"},
                      QuartileCase{"eight", {1, 2, 3, 4, 5, 6, 7, 8}, "2.5", "4.5", "6.5", "4"},
                      // The textbook's nine values: the middle 7 belongs to neither half.
                      QuartileCase{"nine", {2, 3, 5, 6, 7, 8, 9, 10, 12}, "4", "7", "9.5", "5.5"},
                      QuartileCase{"ten", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "3", "5.5", "8", "5"},
                      QuartileCase{"eleven", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "3", "6", "9", "6"},
                      QuartileCase{"ties", {5, 5, 5, 5, 6, 6, 9}, "5", "5", "6", "1"},
                      QuartileCase{"negative", {-3, -1, -7, 2, 0, -5}, "-5", "-2", "0", "5"},
                      QuartileCase{"one_decimal", {36.5, 35.8, 36.1, 37.2, 36.9, 36.4}, "36.1", "36.45", "36.9", "0.8"},
                      // (0.1 + 0.2) / 2 in extended precision, rounded once: the double nearest 0.15.
                      QuartileCase{"binary_halves", {0.1, 0.2}, "0.1", "0.15", "0.2", "0.1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Summary, RowsInTheTablesOrderWithRangeAndMean) {
    const data::Summary s = data::summarise(setOf({2, 3, 5, 6, 7, 8, 9, 10, 12}));
    const auto rows = data::summaryTableRows(s);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"データ数", "9"}, {"最小値", "2"},  {"第1四分位数", "4"}, {"中央値", "7"},      {"第3四分位数", "9.5"},
        {"最大値", "12"},  {"範囲", "10"},   {"四分位範囲", "5.5"}, {"平均値", "6.88888888888889"}};
    EXPECT_EQ(rows, expected);
}

} // namespace

TEST(Whiskers, EndInsideTheFencesAndLeaveTheOutliersBeyondThem) {
    // Q1 10.5, Q3 15.5, IQR 5: fences 3 and 23.
    std::vector<double> sorted;
    const data::Summary s = data::summarise(setOf({40, 1, 10, 11, 12, 13, 14, 15, 16}), &sorted);
    EXPECT_EQ(s.q1, 10.5);
    EXPECT_EQ(s.q3, 15.5);
    const data::Whiskers plain = data::whiskersOf(s, sorted, false);
    EXPECT_EQ(plain.low, 1);
    EXPECT_EQ(plain.high, 40);
    EXPECT_TRUE(plain.outliers.empty());
    const data::Whiskers fenced = data::whiskersOf(s, sorted, true);
    EXPECT_EQ(fenced.low, 10);
    EXPECT_EQ(fenced.high, 16);
    EXPECT_EQ(fenced.outliers, (std::vector<double>{1, 40}));
    // A value exactly on a fence is inside.
    const data::Summary t = data::summarise(setOf({3, 10, 11, 12, 13, 14, 15, 16, 23}), &sorted);
    EXPECT_TRUE(data::whiskersOf(t, sorted, true).outliers.empty());
}
