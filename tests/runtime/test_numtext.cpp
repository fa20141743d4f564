// Numbers as text and back: the general and one-decimal formats, strict parsing and their messages.
#include "RandomDecimals.h"
#include "runtime/Error.h"
#include "runtime/ExactDecimal.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks numbers written as text, read back from text and rounded as decimals, mostly through
// tables of hand-picked cases. The parameterized suites take their rows from a struct and their
// test names from the row; the other tests loop over local tables and name the row in the failure.
// Accepted input is compared exactly, rejected input by its message. The fast decimal reader is
// held against strtold bit by bit, and the decimal helpers are checked at the halves where binary
// fractions would round the wrong way.
std::string caseName(std::string s) {
    // GoogleTest allows only letters, digits and underscores in a test's name. Different texts can
    // end up the same here, as "-" and "." both give "_", so the suite puts the row's index in
    // front.
    for (char &c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return s.empty() ? "empty" : s;
}

// The name becomes part of the test's name, so it must be unique within its suite and free of
// spaces and punctuation. The value is extended: a row written without the L suffix carries the
// double's error into the formatter.
struct FormatCase {
    const char *name;
    long double value;
    const char *text;
};

class FloatToStrTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrTest, FormatsWithFifteenDigits) {
    EXPECT_EQ(rt::FloatToStr(GetParam().value), GetParam().text);
}

// Fixed notation ends where the rounded number needs a sixteenth digit before the point:
// 999999999999999.5 has 16 digits, rounds at 15 to 10^15 and so is shown as 1E15, while
// 999999999999999 stays plain. At the small end 0.0001 is still fixed and 0.00001 becomes 1E-5.
// Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToStrTest,
    ::testing::Values(
        FormatCase{"zero", 0.0L, "0"}, FormatCase{"negative_zero", -0.0L, "0"},
        FormatCase{"integer", 7.0L, "7"}, FormatCase{"negative", -2.5L, "-2.5"},
        FormatCase{"mean_of_0_1_and_0_2", static_cast<double>((0.1 + 0.2) / 2), "0.15"},
        FormatCase{"tenth", 0.1, "0.1"}, FormatCase{"three_tenths_extended", 3 * 0.1L + 0, "0.3"},
        FormatCase{"one_third", 1.0L / 3, "0.333333333333333"},
        FormatCase{"two_thirds_rounds_up", 2.0L / 3, "0.666666666666667"},
        FormatCase{"smallest_fixed", 0.0001L, "0.0001"}, FormatCase{"exponent_minus_5", 0.00001L, "1E-5"},
        FormatCase{"exponent_with_digits", 0.000012345L, "1.2345E-5"},
        FormatCase{"fifteen_digits_fixed", 999999999999999.0L, "999999999999999"},
        FormatCase{"negative_fifteen_digits", -999999999999999.0L, "-999999999999999"},
        FormatCase{"half_below_10_to_15", 999999999999999.5L, "1E15"}, FormatCase{"ten_to_15", 1e15L, "1E15"},
        FormatCase{"ten_to_16", 1e16L, "1E16"}, FormatCase{"rounding_carries", 0.99999999999999999L, "1"},
        FormatCase{"large_with_fraction", 123456.789L, "123456.789"},
        FormatCase{"double_nearest_1e400_limit", 1.7976931348623157e308, "1.79769313486232E308"},
        FormatCase{"negative_small", -0.00001L, "-1E-5"}),
    [](const auto &info) { return std::string(info.param.name); });

class FloatToStrF1Test : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrF1Test, FormatsWithOneDecimal) {
    EXPECT_EQ(rt::FloatToStrF1(GetParam().value), GetParam().text);
}

// 6.25 and -12.25 are exact in binary, so they are true halves and show the direction: away from
// zero, to 6.3 and -12.3. The one decimal stays even when it is 0, and a carry may lengthen the
// whole part, as 99.96 becomes 100.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToStrF1Test,
    ::testing::Values(FormatCase{"half_rounds_away", 6.25L, "6.3"},
                      FormatCase{"five_hundredths", 0.05L, "0.1"},
                      FormatCase{"four_hundredths", 0.04L, "0.0"}, FormatCase{"zero", 0.0L, "0.0"},
                      FormatCase{"hundred", 100.0L, "100.0"}, FormatCase{"one_sixth", 100.0L / 6, "16.7"},
                      FormatCase{"one_third", 100.0L / 3, "33.3"},
                      FormatCase{"rounds_to_hundred", 99.96L, "100.0"}, FormatCase{"fifty", 50.0L, "50.0"},
                      FormatCase{"negative", -12.25L, "-12.3"}),
    [](const auto &info) { return std::string(info.param.name); });

// The value counts only where ok is true; rejected rows hold 0 as a filler.
struct ParseCase {
    const char *text;
    bool ok;
    double value;
};

class StrToFloatTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatTest, AcceptsOnlyTheStrictSyntax) {
    const ParseCase &c = GetParam();
    if (c.ok) {
        EXPECT_EQ(rt::StrToFloat(c.text), c.value);
    } else {
        // A rejected text must throw rt::Error with this message. FAIL leaves the test when the
        // call returns normally, so an accepted text cannot pass unnoticed.
        try {
            rt::StrToFloat(c.text);
            FAIL() << "accepted " << c.text;
        } catch (const rt::Error &e) {
            // The text as messages show it (control characters and marks visible).
            EXPECT_EQ(e.message(), "'" + rt::shownText(c.text) + "' は浮動小数点数ではありません");
        }
    }
}

// Spaces around a number are dropped, but a tab, a byte-order mark or full-width digits make it
// invalid. The rows ending in x have too many digits or too large an exponent before the bad
// character: they must still give the syntax message, not an overflow. A zero significand accepts
// any exponent, so -0e999999999 is 0; the comparison does not see the sign of that zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToFloatTest,
    ::testing::Values(ParseCase{"12", true, 12}, ParseCase{"  12  ", true, 12}, ParseCase{"-3.5", true, -3.5},
                      ParseCase{"+4", true, 4}, ParseCase{"1.0", true, 1}, ParseCase{"1e3", true, 1000},
                      ParseCase{"2.5E-2", true, 0.025}, ParseCase{".5", true, 0.5}, ParseCase{"5.", true, 5},
                      ParseCase{"0.1", true, 0.1}, ParseCase{"", false, 0}, ParseCase{" ", false, 0},
                      ParseCase{"\t12", false, 0}, ParseCase{"1,000", false, 0}, ParseCase{"１２", false, 0},
                      ParseCase{"abc", false, 0}, ParseCase{"1e", false, 0}, ParseCase{"1 2", false, 0},
                      ParseCase{"\xEF\xBB\xBF"
                                "1",
                                false, 0},
                      ParseCase{"0x10", false, 0}, ParseCase{"--1", false, 0}, ParseCase{".", false, 0},
                      ParseCase{"-", false, 0}, ParseCase{"e5", false, 0}, ParseCase{"1e+", false, 0},
                      ParseCase{"1E-", false, 0}, ParseCase{"1e5x", false, 0}, ParseCase{"1.2.3", false, 0},
                      ParseCase{"1e2.5", false, 0}, ParseCase{"12345678901234567890x", false, 0},
                      ParseCase{"1e999999999x", false, 0}, ParseCase{"1E+05", true, 1e5},
                      ParseCase{"-0e999999999", true, 0},
                      ParseCase{"12345678901234567890", true, 12345678901234567890.0}),
    [](const auto &info) { return std::to_string(info.index) + "_" + caseName(info.param.text); });

// 1e400 still fits the extended format and fails only as a double, while 1e5000 is beyond both.
// The caller gets the same message either way.
TEST(StrToFloat, ValuesBeyondTheDoubleRangeOverflow) {
    for (const char *text : {"1e400", "-1e400", "1e5000"}) {
        try {
            rt::StrToFloat(text);
            FAIL() << text;
        } catch (const rt::Error &e) {
            EXPECT_STREQ(e.what(), "浮動小数点数のオーバーフロー") << text;
        }
    }
}

TEST(StrToInt, AcceptsDecimalIntegersInThe32BitRange) {
    EXPECT_EQ(rt::StrToInt("6"), 6);
    EXPECT_EQ(rt::StrToInt(" -2 "), -2);
    EXPECT_EQ(rt::StrToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int literal.
    EXPECT_EQ(rt::StrToInt("-2147483648"), -2147483647 - 1);
    // A whole number outside the 32-bit range, such as 2147483648, gets the same message as a text
    // that is no number.
    for (const char *text : {"", "1.5", "2147483648", "abc", "1e3", "\t1", "１"}) {
        try {
            rt::StrToInt(text);
            FAIL() << text;
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.message(), "'" + rt::shownText(text) + "' は整数ではありません");
        }
    }
}

TEST(IntToStr, PlainDecimal) {
    EXPECT_EQ(rt::IntToStr(0), "0");
    EXPECT_EQ(rt::IntToStr(-15), "-15");
}

} // namespace

// The fast reading must give strtold's extended value bit for bit, or decline.
namespace {

// The reference reading. It names the C locale itself, so the decimal point is a full stop
// whatever locale the process has set. The locale object is made on the first call and kept until
// the process ends.
long double byStrtold(const std::string &s) {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(s.c_str(), nullptr, c);
}

// The 80-bit format fills 10 bytes; the rest of a long double is padding with no defined content,
// so comparing sizeof(long double) bytes could fail for equal values. Unlike ==, this also tells
// -0 from 0.
bool sameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

} // namespace

// The rows sit on both sides of the fast path's limits. 10^27 is the last power of ten that is
// exact in 64 bits, since 5^27 is below 2^63 and 5^28 above 2^64; so 1e27 is read and 1e28
// declined. Up to 19 digits are taken and 20 are not, even when the extra ones are trailing zeros.
// Leading zeros do not count, and zero is read with a huge exponent too.
TEST(ShortDecimal, HardCasesMatchStrtoldOrFallBack) {
    struct Case {
        const char *text;
        bool fast; // read by the fast path
    } cases[] = {
        {"0", true},
        {"-0", true},
        {"-0.000", true},
        {"0e99999", true},
        {"0.1", true},
        {"-2.5", true},
        {"155.9", true},
        {"+7", true},
        {".5", true},
        {"5.", true},
        {"1e27", true},
        {"1e-27", true},
        {"1e28", false},
        {"1e-28", false},
        {"12e26", true},
        {"0.00000000000000000000000000001", false},
        // 2^53 + 1 and its neighbours: exact in extended, halfway for the double rounding that follows.
        {"9007199254740993", true},
        {"9007199254740995", true},
        {"4503599627370497.5", true},
        // 2^64 - 1 and the most digits that fit; one more digit declines.
        {"18446744073709551615", false},
        {"9999999999999999999", true},
        {"99999999999999999999", false},
        {"1234567890.123456789", true},
        {"1234567890.1234567891", false},
        {"000000000000000000000000001", true},
        {"1.0000000000000000000", false},
        {"0.3", true},
        {"2.2250738585072014e-308", false},
        {"4.9e-324", false},
        {"1e-400", false},
        {"1e400", false},
        {"1.7976931348623157e308", false},
        {"123456789e-27", true},
        {"8.589973e9", true},
        {"1e+00000000000000000000000000000000005", true},
        {"1e99999999999", false},
    };
    for (const Case &c : cases) {
        long double v = 0;
        const bool fast = rt::detail::ReadShortDecimal(c.text, v);
        // Declining is checked as well as reading: a row that moves to the other path fails even
        // if its value would still be right.
        EXPECT_EQ(fast, c.fast) << c.text;
        if (fast) {
            EXPECT_TRUE(sameBits(v, byStrtold(c.text))) << c.text;
        }
    }
    EXPECT_EQ(rt::StrToFloat("9007199254740993"), 9007199254740992.0) << "ties to even after the exact read";
}

TEST(ShortDecimal, RandomTextsMatchStrtold) {
    // 10^5 texts of 1 to 20 digits, a point anywhere, exponents -30 to 30 (the benchmark runs 10^7).
    RandomDecimals texts(0x9E3779B97F4A7C15u);
    std::string s;
    int fast = 0;
    for (int i = 0; i < 100000; ++i) {
        texts.next(s);
        long double v = 0;
        // A declined text is no failure here, as the caller then has a slower reading to fall back
        // on; only a wrong value is.
        if (rt::detail::ReadShortDecimal(s, v)) {
            ++fast;
            ASSERT_TRUE(sameBits(v, byStrtold(s))) << s;
        }
    }
    // Without this count, a reader that declined everything would pass the loop above.
    EXPECT_GT(fast, 50000) << "most such texts take the fast path";
}

// Rounding starts from 18 significant digits, so 0.995L, whose binary value is only close to the
// half, reads as 0.995 and gives 1.00. Trailing zeros are kept, 0 places leave no point, and a
// negative value that rounds to zero loses its sign: -0.001 at 2 places is 0.00.
TEST(FloatToStrFixed, ExactlyThePlacesWithHalvesAwayFromZero) {
    struct Case {
        long double value;
        int places;
        const char *text;
    };
    const Case cases[] = {
        {0.125L, 2, "0.13"},
        {0.375L, 2, "0.38"},
        {1.0L / 3, 2, "0.33"},
        {1.0L, 2, "1.00"},
        {0.0L, 2, "0.00"},
        {0.995L, 2, "1.00"},
        {0.004L, 2, "0.00"},
        {0.005L, 2, "0.01"},
        {0.05L, 1, "0.1"},
        {0.25L, 1, "0.3"},
        {0.0625L, 4, "0.0625"},
        {2.0L / 3, 4, "0.6667"},
        {0.00005L, 4, "0.0001"},
        {-0.125L, 2, "-0.13"},
        {-0.001L, 2, "0.00"},
        {12345.678L, 1, "12345.7"},
        {0.999L, 2, "1.00"},
        {7.0L, 0, "7"},
        {static_cast<double>(0.1), 3, "0.100"},
        // The double nearest 0.285 lies below it, but its 18 digits 0.284999999999999976 round at 2 places
        // from the 18-digit form, which has no half: 0.28.
        {static_cast<double>(0.285), 2, "0.28"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rt::FloatToStrFixed(c.value, c.places), c.text)
            << static_cast<double>(c.value) << " " << c.places;
}

// Plain double subtraction of 36.1 from 36.9 gives 0.7999999999999972, which FloatToStr would show
// as 0.799999999999997. The helper must give the 0.8 that a reader gets from the two texts.
TEST(DecimalDifference, IsTheDifferenceOfTheDecimalTexts) {
    struct Case {
        double a, b;
        const char *text;
    };
    const Case cases[] = {{36.9, 36.1, "0.8"}, {0.3, 0.1, "0.2"},       {182.9, 144.1, "38.8"},
                          {12, 2, "10"},       {9.5, 4, "5.5"},         {0.15, 0.1, "0.05"},
                          {-0.1, 0.2, "-0.3"}, {1e-20, 0, "1E-20"},     {1e300, -1e300, "2E300"},
                          {5.25, 5.25, "0"},   {100.125, 0.5, "99.625"}};
    for (const Case &c : cases)
        EXPECT_EQ(rt::FloatToStr(rt::DecimalDifference(c.a, c.b)), c.text) << c.a << " - " << c.b;
}

// The rounding must work on the integers: 29/40 is exactly 0.725 and becomes 0.73, while 1/201,
// about 0.004975, stays below the half and gives 0.00. The last row carries through all four
// places to 1.0000 although count is less than total.
TEST(RoundedShare, RoundsTheExactFractionHalvesUp) {
    struct Case {
        std::int64_t count, total;
        int places;
        const char *text;
    };
    // 29/40, 39/40 and 85/100 lie on the half as fractions but just below it as doubles.
    const Case cases[] = {{29, 40, 2, "0.73"},
                          {39, 40, 2, "0.98"},
                          {15, 100, 1, "0.2"},
                          {85, 100, 1, "0.9"},
                          {1, 8, 2, "0.13"},
                          {1, 200, 2, "0.01"},
                          {1, 201, 2, "0.00"},
                          {0, 7, 3, "0.000"},
                          {40, 40, 2, "1.00"},
                          {2, 3, 4, "0.6667"},
                          {1, 3, 1, "0.3"},
                          {5, 5, 0, "1"},
                          {999999999999, 1000000000000, 4, "1.0000"}};
    for (const Case &c : cases)
        EXPECT_EQ(rt::RoundedShare(c.count, c.total, c.places), c.text) << c.count << "/" << c.total;
}

TEST(ExactDecimal, DataDecimalsAndUnitsFollowTheShortestTexts) {
    // The result is the largest number of decimals in the list, here the three of -0.125; whole
    // numbers need none. The -1 below marks values for which no usable number of places exists, as
    // with 1e-16.
    EXPECT_EQ(rt::DataDecimals({150.1, 155.25, 163, -0.125}), 3);
    EXPECT_EQ(rt::DataDecimals({1, 2, 3}), 0);
    EXPECT_EQ(rt::DataDecimals({1e-16}), -1);
    std::int64_t units = 0;
    // Units are the value times 10^places as an integer: 163.85 at 2 places is 16385. The result
    // is returned first as success or failure, so units may be read only after a true.
    ASSERT_TRUE(rt::ToUnits(163.85, 2, units));
    EXPECT_EQ(units, 16385);
    ASSERT_TRUE(rt::ToUnits(-0.1, 1, units));
    EXPECT_EQ(units, -1);
    EXPECT_FALSE(rt::ToUnits(1e15, 1, units)); // 10^16 units: neighbours no longer safely apart
    // 860 units at 2 places are 8.60; the general format then drops the trailing zero.
    EXPECT_EQ(rt::FloatToStr(rt::FromUnits(860, 2)), "8.6");
    EXPECT_EQ(rt::FloatToStr(rt::FromUnits(-5, 3)), "-0.005");
    EXPECT_EQ(rt::FromUnits(16385, 2), 163.85);
}
