// Variance, standard deviation and 偏差値 against hand-worked answers: the working table's every cell as a
// pupil writes it (exact decimals, no binary noise), 偏差値 halves rounded away from zero, all values equal,
// and values without an exact decimal scale.
#include "data/core/Spread.h"

#include "data/core/Quartiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Line {
    const char *value, *deviation, *squared, *score;
};

struct SpreadCase {
    const char *name;
    std::vector<double> values;
    std::vector<Line> lines; // per value, in order
    Line total, mean;        // score unused
    const char *variance, *standardDeviation;
};

class DeviationTables : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(DeviationTables, AreTheHandWorkedOnes) {
    const SpreadCase &c = GetParam();
    const data::DeviationTable t = data::deviationTable(c.values);
    ASSERT_EQ(t.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.lines[i].value, c.lines[i].value);
        EXPECT_EQ(t.lines[i].deviation, c.lines[i].deviation);
        EXPECT_EQ(t.lines[i].squared, c.lines[i].squared);
        EXPECT_EQ(t.lines[i].score, c.lines[i].score);
    }
    EXPECT_EQ(t.total.label, "合計");
    EXPECT_EQ(t.total.value, c.total.value);
    EXPECT_EQ(t.total.deviation, c.total.deviation);
    EXPECT_EQ(t.total.squared, c.total.squared);
    EXPECT_EQ(t.mean.label, "平均");
    EXPECT_EQ(t.mean.value, c.mean.value);
    EXPECT_EQ(t.mean.deviation, c.mean.deviation);
    EXPECT_EQ(t.mean.squared, c.mean.squared);
    EXPECT_EQ(t.variance, c.variance);
    EXPECT_EQ(t.standardDeviation, c.standardDeviation);
    EXPECT_EQ(t.scores, c.lines.front().score[0] != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviationTables,
    ::testing::Values(
        // The textbook's first example: mean 3, variance 2, s = √2 = 1.41421356237309…
        SpreadCase{"one_to_five",
                   {1, 2, 3, 4, 5},
                   {{"1", "-2", "4", "35.9"},
                    {"2", "-1", "1", "42.9"},
                    {"3", "0", "0", "50.0"},
                    {"4", "1", "1", "57.1"},
                    {"5", "2", "4", "64.1"}},
                   {"15", "0", "10", ""},
                   {"3", "0", "2", ""},
                   "2",
                   "1.4142135623731"},
        // s = 1.6 exactly: the scores 38.75, 51.25 and 63.75 are halves and round away from zero; 57.5 stays.
        SpreadCase{"halves_of_scores",
                   {0, 0, 2, 3, 4},
                   {{"0", "-1.8", "3.24", "38.8"},
                    {"0", "-1.8", "3.24", "38.8"},
                    {"2", "0.2", "0.04", "51.3"},
                    {"3", "1.2", "1.44", "57.5"},
                    {"4", "2.2", "4.84", "63.8"}},
                   {"9", "0", "12.8", ""},
                   {"1.8", "0", "2.56", ""},
                   "2.56",
                   "1.6"},
        // Tenths whose binary forms do not add up: still 0.2, -0.1, 0 and 0.01.
        SpreadCase{
            "tenths",
            {0.1, 0.2, 0.3},
            {{"0.1", "-0.1", "0.01", "37.8"}, {"0.2", "0", "0", "50.0"}, {"0.3", "0.1", "0.01", "62.2"}},
            {"0.6", "0", "0.02", ""},
            {"0.2", "0", "0.00666666666666667", ""},
            "0.00666666666666667",
            "0.0816496580927726"},
        // A mean of 5/3: the deviations' total is exactly 0, not the sum of three rounded thirds.
        SpreadCase{"thirds",
                   {1, 2, 2},
                   {{"1", "-0.666666666666667", "0.444444444444444", "35.9"},
                    {"2", "0.333333333333333", "0.111111111111111", "57.1"},
                    {"2", "0.333333333333333", "0.111111111111111", "57.1"}},
                   {"5", "0", "0.666666666666667", ""},
                   {"1.66666666666667", "0", "0.222222222222222", ""},
                   "0.222222222222222",
                   "0.471404520791032"},
        // Every value the same: s = 0, so there is no 偏差値 (and no division by zero).
        SpreadCase{"all_equal",
                   {7.5, 7.5, 7.5},
                   {{"7.5", "0", "0", ""}, {"7.5", "0", "0", ""}, {"7.5", "0", "0", ""}},
                   {"22.5", "0", "0", ""},
                   {"7.5", "0", "0", ""},
                   "0",
                   "0"},
        // More decimals than an exact scale holds: the two passes in extended precision.
        SpreadCase{"no_exact_scale",
                   {1e-20, 3e-20},
                   {{"1E-20", "-1E-20", "1E-40", "40.0"}, {"3E-20", "1E-20", "1E-40", "60.0"}},
                   {"4E-20", "0", "2E-40", ""},
                   {"2E-20", "0", "1E-40", ""},
                   "1E-40",
                   "1E-20"},
        // At the ends of the double range the squares exceed it; the extended format holds them.
        SpreadCase{"largest_magnitudes",
                   {1e308, -1e308},
                   {{"1E308", "1E308", "1E616", "60.0"}, {"-1E308", "-1E308", "1E616", "40.0"}},
                   {"0", "0", "2E616", ""},
                   {"0", "0", "1E616", ""},
                   "1E616",
                   "1E308"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SpreadOf, NoValuesIsTheRangeError) {
    EXPECT_THROW(data::deviationTable({}), std::exception);
}

// The summary's rows after 平均値, from the same computation as the working table.
TEST(SummaryRows, EndWithVarianceAndStandardDeviation) {
    data::DataSet set;
    set.values = {5, 3, 1, 4, 2};
    set.sum = 15;
    set.minimum = 1;
    set.maximum = 5;
    const auto rows = data::summaryTableRows(data::summarise(set));
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[8], (std::pair<std::string, std::string>{"平均値", "3"}));
    EXPECT_EQ(rows[9], (std::pair<std::string, std::string>{"分散", "2"}));
    EXPECT_EQ(rows[10], (std::pair<std::string, std::string>{"標準偏差", "1.4142135623731"}));
}

} // namespace
