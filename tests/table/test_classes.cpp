// The arithmetic of the frequency table: class count, boundaries, the counting rule, percentages, labels.
#include "ErrorOf.h"
#include "runtime/Error.h"
#include "table/core/Classes.h"
#include "table/core/TableMessages.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

using table::extended;

namespace {

// GoogleTest takes only letters, digits and underscores in parameter names, so "a.b" becomes
// "a_b". The cast matters because isalnum is undefined for negative char values.
std::string nameOf(const std::string &s) {
    std::string out;
    for (char c : s)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// ---- class count ----

struct CountCase {
    const char *name;
    double start, width, axisMax;
    std::int32_t classCount; // when no error
    std::string error;       // empty: no error
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CountCase &c, std::ostream *os) {
    *os << c.name;
}

class ClassCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ClassCountTest, FollowsTheQuotientAndTheChecks) {
    const CountCase &c = GetParam();
    // No case expects -99, so a call that throws cannot pass on a leftover value.
    std::int32_t got = -99;
    EXPECT_EQ(errorOf([&] { got = table::ClassCount(c.start, c.width, c.axisMax); }), c.error);
    if (c.error.empty()) {
        EXPECT_EQ(got, c.classCount);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClassCountTest,
    ::testing::Values(
        CountCase{"twelve_by_five", 0, 5, 12, 3, ""}, CountCase{"maximum_on_a_boundary", 0, 5, 25, 6, ""},
        CountCase{"point3_by_point1_falls_just_below_3", 0, 0.1, 0.3, 3, ""},
        CountCase{"axis_max_equal_to_start", 10, 5, 10, 1, ""},
        CountCase{"quotient_minus_1_2_gives_0", 10, 5, 4, 0, ""},
        CountCase{"quotient_minus_2_is_refused", 10, 5, -0.5, 0, table::msg::StartTooHigh},
        CountCase{"exactly_10000_classes", 0, 1, 9999.5, 10000, ""},
        CountCase{"10001_classes", 0, 1, 10000, 0,
                  "階級の数が多すぎます（10001）。階級の幅を大きくしてください"},
        // 2^32 + 5 classes would keep only 5 in the low 32 bits: refused before the bits are cut.
        CountCase{"huge_quotient_does_not_wrap", 0, 1, 4294967300.0, 0,
                  "階級の数が多すぎます（4294967301）。階級の幅を大きくしてください"},
        CountCase{"negative_width", 0, -5, 12, 0, table::msg::NegativeWidth},
        CountCase{"negative_width_even_for_one_class", 3, -5, 3, 0, table::msg::NegativeWidth},
        CountCase{"width_0", 0, 0, 12, 0, "0 による浮動小数点数除算"},
        CountCase{"width_0_and_no_span", 12, 0, 12, 0, "不正な浮動小数点数演算命令"},
        CountCase{"quotient_beyond_64_bits", 0, 1e-300, 1e10, 0, "不正な浮動小数点数演算命令"}),
    [](const auto &info) { return nameOf(info.param.name); });

TEST(ClassCountOf, KeepsTheLow32BitsOfTheQuotient) {
    EXPECT_EQ(table::classCountOf(2), 3);
    EXPECT_EQ(table::classCountOf(-1), 0);
    EXPECT_EQ(table::classCountOf(-2), -1);
    // The low 32 bits of 2^32 + 4 are 4, and one more makes 5.
    EXPECT_EQ(table::classCountOf((std::int64_t{1} << 32) + 4), 5);
    // Adding one to the largest 32-bit value wraps round to the smallest instead of failing.
    EXPECT_EQ(table::classCountOf(0x7fffffff), INT32_MIN);
}

TEST(ClassBoundary, IsComputedInExtendedPrecisionInTheWrittenOrder) {
    // 3 x 0.1 in extended precision lies above the double 0.3 and prints as 0.3.
    const extended b3 = table::classBoundary(3, 0, 0.1);
    // The double 0.1 is widened, not written as 0.1L: it lies slightly above one tenth, and the
    // product has to carry that excess.
    EXPECT_EQ(b3, 3.0L * static_cast<extended>(0.1));
    EXPECT_GT(b3, static_cast<extended>(0.3));
    EXPECT_EQ(table::classLabel(table::classBoundary(2, 0, 0.1), b3), "0.2～0.3");
    // Class 0 runs from boundary 0, the start itself, to boundary 1: -2.5 + 5 = 2.5.
    EXPECT_EQ(table::classLabel(table::classBoundary(0, -2.5, 5), table::classBoundary(1, -2.5, 5)),
              "-2.5～2.5");
    EXPECT_EQ(table::classLabel(table::classBoundary(1, 0, 1e20), table::classBoundary(2, 0, 1e20)),
              "1E20～2E20");
}

// ---- the counting rule ----

struct BelowCase {
    const char *name;
    double x;
    extended boundary;
    std::optional<bool> below; // empty: the error
    std::string error;
};
void PrintTo(const BelowCase &c, std::ostream *os) {
    *os << c.name;
}

class LiesBelowTest : public ::testing::TestWithParam<BelowCase> {};

TEST_P(LiesBelowTest, RoundsTheDifferenceTo10Decimals) {
    const BelowCase &c = GetParam();
    bool got = false;
    EXPECT_EQ(errorOf([&] { got = table::liesBelow(c.x, c.boundary); }), c.error);
    // Cases that expect an error leave this empty, as there is no result to compare.
    if (c.below) {
        EXPECT_EQ(got, *c.below);
    }
}

// A value is below only if the difference, rounded to 10 decimals, is still negative.
// 4.99999999999 is 1e-11 short of 5, which rounds to 0, so it counts as on the boundary; 1e-10
// short survives the rounding. The size limit fits a signed 64-bit integer after scaling by 10^10:
// 9e8 becomes 9e18, which fits under about 9.22e18, and 9.3e8 does not. -1e308 - 1e308 is already
// beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Table, LiesBelowTest,
    ::testing::Values(
        BelowCase{"1e_11_below_counts_as_on", 4.99999999999, 5, false, ""},
        BelowCase{"1e_10_below_lies_below", 4.9999999999, 5, true, ""},
        BelowCase{"on_the_boundary", 5, 5, false, ""}, BelowCase{"above", 5.5, 5, false, ""},
        BelowCase{"well_below", 3, 5, true, ""},
        BelowCase{"0_3_on_3_times_0_1", 0.3, 3.0L * static_cast<extended>(0.1), false, ""},
        BelowCase{"difference_9_2e8_is_invalid", 0, 9.3e8L, std::nullopt, "不正な浮動小数点数演算命令"},
        BelowCase{"difference_minus_9_2e8_is_invalid", 9.3e8, 0, std::nullopt, "不正な浮動小数点数演算命令"},
        BelowCase{"difference_9e8_is_fine", 0, 9e8L, true, ""},
        BelowCase{"difference_beyond_doubles_overflows", -1e308, 1e308, std::nullopt,
                  "浮動小数点数のオーバーフロー"}),
    [](const auto &info) { return nameOf(info.param.name); });

// Checks the fast count against countBelowInOrder, which serves as the reference, on the same
// values and boundaries.
TEST(ValueCounter, BinarySearchEqualsTheSlotBySlotCount) {
    // The fixed seed gives the same generator sequence on every run, so a failure can be repeated.
    std::mt19937_64 rng(12345);
    std::vector<double> values;
    // Both signs, both zeros and far-apart magnitudes; then values on, just off and 0.5e-10 around boundaries
    // of width 0.1, and random ones: enough for the radix sort.
    for (double v : {-4e8, 4e8, -1e-300, 1e-300, -0.0, 0.0, 5e-324, -5e-324})
        values.push_back(v);
    for (int i = 0; i < 2500; ++i) {
        // The bases are the multiples of 0.1 from -1.0 to 4.9. The boundaries tried below run from
        // -1.5 to 5.0, so they reach past the bases at both ends.
        const double base = (static_cast<int>(rng() % 60) - 10) * 0.1;
        // The offsets lie on both sides of the rounding point: 4.9e-11 rounds to 0 and stays on
        // the boundary, 5.1e-11 rounds to 1e-10 and leaves it.
        const double offsets[] = {0, 1e-11, -1e-11, 4.9e-11, -4.9e-11, 5.1e-11, -5.1e-11, 1e-10, -1e-10};
        values.push_back(base + offsets[rng() % std::size(offsets)]);
        values.push_back(std::uniform_real_distribution<double>(-1, 5)(rng));
    }
    // Run without and with unfilled slots, as these are counted on top of the listed values.
    for (std::int64_t zeros : {0, 3}) {
        const table::ValueCounter counter(values, zeros);
        for (std::int64_t j = -5; j <= 60; ++j) {
            const extended b = table::classBoundary(j, -1, 0.1);
            EXPECT_EQ(counter.countBelow(b), counter.countBelowInOrder(b)) << "j=" << j << " zeros=" << zeros;
        }
    }
}

// The counter acts as if it held 0, 0, 3 and 5. Nothing lies below 0 because the zeros are on that
// boundary; below 5 there are three, as the 5 itself does not count.
TEST(ValueCounter, CountsTheUnfilledSlotsAsZeros) {
    const table::ValueCounter counter({3, 5}, 2);
    EXPECT_EQ(counter.size(), 4);
    EXPECT_EQ(counter.countBelow(0), 0);
    EXPECT_EQ(counter.countBelow(1), 2);
    EXPECT_EQ(counter.countBelow(5), 3);
    EXPECT_EQ(counter.countBelow(6), 4);
}

// A search over sorted values would meet -1e308 first whatever its place in the file, so the error
// has to be settled by file order.
TEST(ValueCounter, FailsWithTheErrorOfTheFirstFailingSlotInFileOrder) {
    // Against the boundary 1e308, the value 0 cannot be rounded (invalid operation) and -1e308 overflows.
    const extended b = 1e308; // the double, so the value 1e308 lies on it
    const std::string invalid = "不正な浮動小数点数演算命令", overflow = "浮動小数点数のオーバーフロー";
    // 1e308 lies on the boundary and passes, so the 0 after it is the first to fail. Swapping the
    // last two values, as in the next check, changes the error.
    EXPECT_EQ(errorOf([&] { table::ValueCounter({1e308, 0, -1e308}, 0).countBelow(b); }), invalid);
    EXPECT_EQ(errorOf([&] { table::ValueCounter({1e308, -1e308, 0}, 0).countBelow(b); }), overflow);
    // The unfilled slots come after the file's values.
    EXPECT_EQ(errorOf([&] { table::ValueCounter({-1e308}, 1).countBelow(b); }), overflow);
    // The only listed value passes, so the error comes from the unfilled slot, which counts as 0.
    EXPECT_EQ(errorOf([&] { table::ValueCounter({1e308}, 1).countBelow(b); }), invalid);
}

// ---- percentages ----

struct PercentCase {
    const char *name;
    std::int64_t f;
    std::int32_t n;
    // Both texts stay empty where an error is expected.
    std::string classText, totalText, error;
};
void PrintTo(const PercentCase &c, std::ostream *os) {
    *os << c.name;
}

class PercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTest, DividesFirstAndRoundsHalvesAway) {
    const PercentCase &c = GetParam();
    std::string cls, tot;
    // The class and total texts are made by separate functions, which must agree on the error as
    // well.
    EXPECT_EQ(errorOf([&] { cls = table::classPercentText(c.f, c.n); }), c.error);
    EXPECT_EQ(errorOf([&] { tot = table::totalPercentText(c.f, c.n); }), c.error);
    if (c.error.empty()) {
        EXPECT_EQ(cls, c.classText);
        EXPECT_EQ(tot, c.totalText);
    }
}

// 1 / 16 is exactly 6.25 percent and has to give 6.3, where rounding halves to even would give
// 6.2. A total of 0 with no values is 0 / 0, an error and not 0.0.
INSTANTIATE_TEST_SUITE_P(Table, PercentTest,
                         ::testing::Values(PercentCase{"one_in_six", 1, 6, "16.7", "16.7", ""},
                                           PercentCase{"three_in_six", 3, 6, "50.0", "50.0", ""},
                                           PercentCase{"two_in_six", 2, 6, "33.3", "33.3", ""},
                                           PercentCase{"all", 6, 6, "100.0", "100.0", ""},
                                           PercentCase{"one_in_16_is_6_25", 1, 16, "6.3", "6.3", ""},
                                           PercentCase{"one_in_2000_is_0_05", 1, 2000, "0.1", "0.1", ""},
                                           PercentCase{"none", 0, 7, "0.0", "0.0", ""},
                                           PercentCase{"zero_of_zero", 0, 0, "", "",
                                                       "不正な浮動小数点数演算命令"}),
                         [](const auto &info) { return nameOf(info.param.name); });

// ---- range warnings ----

TEST(RangeWarning, ChoosesAtMostOneBoxByMinimumAndEnd) {
    struct Row {
        double dataMin, start;
        extended end;
        double axisMax;
        const char *warning;
    };
    // The smaller-data warning needs a minimum below the start, as 3 is below 4. The larger-data
    // warning needs an end below the axis maximum, as 10 is below 12. If both hold, one combined
    // text replaces the two.
    const Row rows[] = {
        {3, 0, 15, 12, nullptr},
        {3, 0, 10, 12, table::msg::LargerData},
        {3, 4, 14, 12, table::msg::SmallerData},
        {3, 4, 10, 12, table::msg::SmallerAndLargerData},
        {0, 0, 12, 12, nullptr}, // both comparisons include equality
    };
    for (const Row &r : rows) {
        const char *got = table::rangeWarning(r.dataMin, r.start, r.end, r.axisMax);
        // Null means no warning; it is turned into an empty text first, because a std::string must
        // not be built from a null pointer.
        EXPECT_EQ(std::string(got ? got : ""), std::string(r.warning ? r.warning : ""));
    }
}

// Two rows come on top of the classes: 3 classes give 26 x 5 = 130 and 9 give 26 x 11 = 286. Ten
// classes reach 312 by the same sum, and from there the height stays fixed: 11 would otherwise
// need 338.
TEST(TableHeight, Is26PerRowBelow10ClassesElse312) {
    EXPECT_EQ(table::tableHeight(0), 52);
    EXPECT_EQ(table::tableHeight(3), 130);
    EXPECT_EQ(table::tableHeight(9), 286);
    EXPECT_EQ(table::tableHeight(10), 312);
    EXPECT_EQ(table::tableHeight(11), 312);
}

} // namespace
