// Median, modes and the statistics rows, checked against the plain exchange-sort procedure they replace.
#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/NumText.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The procedure as pupils' textbooks write it: exchange sorts, middle slots, runs of equal neighbours.
double referenceMedian(std::vector<double> w) {
    // Needs at least one value: for an empty vector the subtraction would wrap round to a huge
    // index.
    const std::size_t last = w.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        for (std::size_t j = i + 1; j <= last; ++j)
            if (w[i] < w[j])
                std::swap(w[i], w[j]);
    // The sort above runs from largest to smallest, which leaves the middle where it is. Four
    // values give last = 3 and mid = 2, so slots 1 and 2 are averaged; five give last = 4 and slot
    // 2 alone.
    const std::size_t mid = (last + 1) / 2;
    if (last % 2 == 1)
        return rt::RoundToDouble((static_cast<rt::extended>(w[mid - 1]) + w[mid]) / 2);
    return w[mid];
}

// Sorts upwards, so the modes come out smallest first. Needs at least one value, like
// referenceMedian.
std::vector<double> referenceModes(std::vector<double> w) {
    const std::size_t last = w.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        for (std::size_t j = i + 1; j <= last; ++j)
            if (w[i] > w[j])
                std::swap(w[i], w[j]);
    // The first pass only finds the length of the longest run; the second collects the values that
    // reach it.
    std::size_t run = 1, longest = 1;
    for (std::size_t k = 1; k <= last; ++k) {
        if (w[k] == w[k - 1])
            longest = std::max(longest, ++run);
        else
            run = 1;
    }
    std::vector<double> modes;
    run = 1;
    for (std::size_t k = 1; k <= last; ++k) {
        // A value is added at the moment its run reaches the longest length, so it is added once.
        // For 1 1 2 3 3 the longest is 2 and the modes are 1 and 3. With all values different no
        // run gets past 1, and there are no modes.
        if (w[k] == w[k - 1]) {
            if (++run == longest)
                modes.push_back(w[k]);
        } else {
            run = 1;
        }
    }
    return modes;
}

std::vector<std::string> texts(const std::vector<double> &values) {
    std::vector<std::string> out;
    for (double v : values)
        out.push_back(rt::FloatToStr(v));
    return out;
}

// Values as data files hold them: few distinct ones (so ties and several modes occur), both signs, both
// zeros, and magnitudes from denormal to huge.
std::vector<double> randomValues(std::mt19937_64 &rng, std::size_t count) {
    static const double pool[] = {0.0,    -0.0,     1.0,       -1.0, 0.1,   0.2,    2.5,  -2.5,    1e300,
                                  -1e300, 4.9e-324, -4.9e-324, 1e-5, 160.5, 160.25, 1e16, 1e16 + 2};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
    std::uniform_int_distribution<std::size_t> span(1, std::size(pool));
    // Only the first so many pool entries are used: 1 gives nothing but 0.0, 3 gives both zeros
    // and 1.0. The huge and denormal values need a larger draw.
    const std::size_t distinct = span(rng);
    std::vector<double> values(count);
    for (double &v : values)
        v = pool[pick(rng) % distinct];
    return values;
}

} // namespace

TEST(MedianAndModes, AgreeWithTheExchangeSortProcedure) {
    // The seed is fixed, so a failing count and round can be run again.
    std::mt19937_64 rng(20240601);
    // Sizes below and above the point where the radix sort takes over.
    for (std::size_t count : {1, 2, 3, 4, 5, 10, 255, 256, 257, 600, 1201}) {
        for (int round = 0; round < 12; ++round) {
            const std::vector<double> values = randomValues(rng, count);
            const double median = data::medianOf(values.data(), values.size());
            const double expected = referenceMedian(values);
            EXPECT_EQ(median, expected) << "count " << count << " round " << round;
            // The comparison of doubles takes 0.0 and -0.0 as equal, so the written form is
            // checked too.
            EXPECT_EQ(rt::FloatToStr(median), rt::FloatToStr(expected));
            EXPECT_EQ(texts(data::modesOf(values.data(), values.size())), texts(referenceModes(values)))
                << "count " << count << " round " << round;
        }
    }
}

TEST(MedianAndModes, EvenCountMedianIsRoundedFromTheExtendedSum) {
    // DBL_MAX + DBL_MAX stays finite in the extended format, so the mean of the middle pair does too.
    const double big[] = {1.7976931348623157e308, 1.7976931348623157e308};
    // In plain double the sum would overflow to infinity before the halving.
    EXPECT_EQ(data::medianOf(big, 2), 1.7976931348623157e308);
    const double pair[] = {0.1, 0.2};
    EXPECT_EQ(rt::FloatToStr(data::medianOf(pair, 2)), "0.15");
}

TEST(MedianAndModes, NoValuesIsTheRangeError) {
    EXPECT_THROW(
        {
            try {
                data::medianOf(nullptr, 0);
            } catch (const rt::Error &e) {
                // EXPECT_THROW checks only the type, so the message is read here and the error
                // thrown on for it.
                EXPECT_STREQ(e.what(), "範囲チェックエラー");
                throw;
            }
        },
        rt::Error);
    // Modes differ from the median here: no values is an empty answer, not an error.
    EXPECT_TRUE(data::modesOf(nullptr, 0).empty());
}

TEST(StatisticsRows, LabelsValuesAndModeNumbering) {
    // Filled by hand, so only the labels, number texts and order of the rows are tested.
    data::Statistics s;
    s.minimum = 0.00001;
    s.maximum = 1e16;
    s.mean = 0.15;
    s.median = 2.5;
    s.modes = {1, 2, 3};
    const std::vector<data::StatRow> rows = data::statisticsRows(s);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto &r : rows)
        got.emplace_back(r.label, r.value);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"最小値", "1E-5"}, {"最大値", "1E16"}, {"平均値", "0.15"}, {"中央値", "2.5"},
        {"最頻値1", "1"},   {"最頻値2", "2"},   {"最頻値3", "3"}};
    EXPECT_EQ(got, expected);
    // A single mode carries no number; numbering from 1 starts with several.
    EXPECT_EQ(data::modeRows({4}).at(0).label, "最頻値");
    EXPECT_TRUE(data::modeRows({}).empty());
}
