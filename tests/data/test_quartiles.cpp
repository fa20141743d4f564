// Quartiles by the school method, against textbook answers: odd and even counts and halves, ties, negative
// and decimal values, and half-sums that binary cannot hold exactly.
#include "data/core/Quartiles.h"

#include "data/core/Statistics.h"
#include "runtime/NumText.h"

#include <algorithm>
#include <cstdint>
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
    std::vector<double> values;     // in any order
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
    ::testing::Values(
        QuartileCase{"one", {7}, "7", "7", "7", "0"}, QuartileCase{"two", {4, 1}, "1", "2.5", "4", "3"},
        QuartileCase{"three", {3, 1, 2}, "1", "2", "3", "2"},
        QuartileCase{"four", {1, 2, 3, 4}, "1.5", "2.5", "3.5", "2"},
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
        QuartileCase{"binary_halves", {0.1, 0.2}, "0.1", "0.15", "0.2", "0.1"},
        // 163.85 as a half-sum is not the double nearest 163.85: the IQR is the exact decimal.
        QuartileCase{"heights_iqr",
                     {150.1, 155.2, 155.3, 158.0, 160.4, 163.8, 163.9, 170.2},
                     "155.25",
                     "159.2",
                     "163.85",
                     "8.6"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Summary, RowsInTheTablesOrderWithRangeMeanAndSpread) {
    const data::Summary s = data::summarise(setOf({2, 3, 5, 6, 7, 8, 9, 10, 12}));
    const auto rows = data::summaryTableRows(s);
    const std::vector<std::pair<std::string, std::string>> expected{{"データ数", "9"},
                                                                    {"最小値", "2"},
                                                                    {"第1四分位数", "4"},
                                                                    {"中央値", "7"},
                                                                    {"第3四分位数", "9.5"},
                                                                    {"最大値", "12"},
                                                                    {"範囲", "10"},
                                                                    {"四分位範囲", "5.5"},
                                                                    {"平均値", "6.88888888888889"},
                                                                    {"分散", "9.4320987654321"},
                                                                    {"標準偏差", "3.0711722135745"}};
    EXPECT_EQ(rows, expected);
}

} // namespace

struct FenceCase {
    const char *name;
    std::vector<double> values;
    double low, high;             // where the whiskers end
    std::vector<double> outliers; // ascending
};

class Fences : public ::testing::TestWithParam<FenceCase> {};

TEST_P(Fences, MarkTheValuesAtOrBeyondThemAsOutliers) {
    const FenceCase &c = GetParam();
    std::vector<double> sorted;
    const data::Summary s = data::summarise(setOf(c.values), &sorted);
    const data::Whiskers plain = data::whiskersOf(s, sorted, false);
    EXPECT_EQ(plain.low, s.minimum);
    EXPECT_EQ(plain.high, s.maximum);
    EXPECT_TRUE(plain.outliers.empty());
    const data::Whiskers fenced = data::whiskersOf(s, sorted, true);
    EXPECT_EQ(fenced.low, c.low);
    EXPECT_EQ(fenced.high, c.high);
    EXPECT_EQ(fenced.outliers, c.outliers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fences,
    ::testing::Values(
        // Q1 10.5, Q3 15.5, IQR 5: fences 3 and 23.
        FenceCase{"beyond", {40, 1, 10, 11, 12, 13, 14, 15, 16}, 10, 16, {1, 40}},
        FenceCase{"exactly_on_both", {3, 10, 11, 12, 13, 14, 15, 16, 23}, 10, 16, {3, 23}},
        FenceCase{"inside_both", {4, 10, 11, 12, 13, 14, 15, 16, 22}, 4, 22, {}},
        // Q1 0.5, Q3 0.7: 0.7 + 1.5 x 0.2 is 1.0 exactly, though not in binary; the same data times ten
        // gets the same answer.
        FenceCase{"on_the_fence_in_tenths", {0.5, 0.5, 0.5, 0.6, 0.7, 0.7, 0.7, 1.0}, 0.5, 0.7, {1.0}},
        FenceCase{"on_the_fence_in_units", {5, 5, 5, 6, 7, 7, 7, 10}, 5, 7, {10}},
        FenceCase{"just_inside_in_tenths", {0.5, 0.5, 0.5, 0.6, 0.7, 0.7, 0.7, 0.9}, 0.5, 0.9, {}},
        // Q1 = Q3: the fences are the box itself, whose values are no outliers.
        FenceCase{"no_spread", {1, 5, 5, 5, 5, 5, 9}, 5, 5, {1, 9}},
        FenceCase{"no_spread_runs_of_outliers_both_sides",
                  {9, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 8, 2, 3},
                  5,
                  5,
                  {1, 2, 3, 8, 9}},
        FenceCase{"one_value", {2.5}, 2.5, 2.5, {}},
        // Beyond 15 decimals there is no exact scale: the fences are compared in extended precision.
        FenceCase{
            "no_decimal_scale", {1e-20, 2e-20, 3e-20, 4e-20, 5e-20, 6e-20, 1e-18}, 1e-20, 6e-20, {1e-18}}),
    [](const auto &info) { return std::string(info.param.name); });

// Classes of one-decimal heights as a teacher generates them: the range has at most one decimal and the IQR
// at most two, each the exact difference of the decimal texts.
TEST(Summary, RangeAndIqrOfGeneratedClassesAreExactDecimals) {
    std::uint64_t seed = 0x2545F4914F6CDD1DULL;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    // Tenths as text: 1553 -> "155.3".
    auto decimalText = [](long long units, int places) {
        const bool negative = units < 0;
        std::string digits = std::to_string(negative ? -units : units);
        if (digits.size() <= static_cast<std::size_t>(places))
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
        return (negative ? "-" : "") + digits;
    };
    // The median of sorted tenths in hundredths.
    auto medianHundredths = [](const long long *t, std::size_t n) {
        return n % 2 == 1 ? t[n / 2] * 10 : (t[n / 2 - 1] + t[n / 2]) * 5;
    };
    for (int classNo = 0; classNo < 300; ++classNo) {
        const std::size_t n = 28 + next() % 13;
        std::vector<long long> tenths;
        std::vector<double> values;
        for (std::size_t i = 0; i < n; ++i) {
            tenths.push_back(1400 + static_cast<long long>(next() % 450));
            values.push_back(rt::StrToFloat(decimalText(tenths.back(), 1)));
        }
        std::sort(tenths.begin(), tenths.end());
        const data::Summary s = data::summarise(setOf(values));
        const std::size_t half = n / 2;
        const long long iqr =
            medianHundredths(tenths.data() + (n - half), half) - medianHundredths(tenths.data(), half);
        SCOPED_TRACE("class " + std::to_string(classNo));
        EXPECT_EQ(rt::FloatToStr(s.range), decimalText(tenths.back() - tenths.front(), 1));
        EXPECT_EQ(rt::FloatToStr(s.iqr), decimalText(iqr, 2));
    }
}
