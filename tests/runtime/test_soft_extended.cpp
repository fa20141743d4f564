// The software 80-bit type (what WebAssembly computes with) against the hardware's long double: every
// operation the core uses, on hand-picked rows and on a fixed number of random operands from a fixed seed.
#include "runtime/SoftExtended.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "RandomDecimals.h"

#include <gtest/gtest.h>

static_assert(LDBL_MANT_DIG == 64, "the reference is the hardware's 80-bit long double");

namespace {

using rt::SoftExtended;
using Hard = long double;

constexpr Hard kInfinity = std::numeric_limits<Hard>::infinity();
constexpr Hard kNaN = std::numeric_limits<Hard>::quiet_NaN();
constexpr int kRandomCases = 100000;
constexpr int kRandomDecimalCases = 20000;

std::string describe(Hard h) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%La (%.21Lg)", h, h);
    return buf;
}

std::string describe(SoftExtended s) {
    if (s.isNaN())
        return "NaN";
    if (s.isInfinite())
        return s.isNegative() ? "-inf" : "inf";
    if (s.isZero())
        return s.isNegative() ? "-0" : "0";
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s0x%016llxp%+d", s.isNegative() ? "-" : "",
                  static_cast<unsigned long long>(s.significand()), s.exponent() - 63);
    return buf;
}

// The same value (and sign of zero); any NaN equals any NaN, as the program never looks at a NaN's sign.
testing::AssertionResult same(SoftExtended soft, Hard hard) {
    const SoftExtended expected(hard); // exact: the hardware format is the soft one's
    const bool equal =
        expected.isNaN()
            ? soft.isNaN()
            : !soft.isNaN() && soft.isInfinite() == expected.isInfinite() &&
                  soft.isZero() == expected.isZero() && soft.isNegative() == expected.isNegative() &&
                  (soft.isInfinite() || soft.isZero() ||
                   (soft.exponent() == expected.exponent() && soft.significand() == expected.significand()));
    if (equal)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "soft " << describe(soft) << ", hardware " << describe(hard) << " = " << describe(expected);
}

// Operands that stress the rounding: random significands at random exponents, exact ties at 64 bits,
// neighbours of ties, subnormal doubles, nearly equal values for cancellation. The seed is fixed.
class Operands {
  public:
    explicit Operands(std::uint64_t seed) : m_random(seed) {}

    std::uint64_t bits() { return m_random(); }
    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }

    Hard value() {
        const Hard v = magnitude();
        return (bits() & 1) ? -v : v;
    }

    // A second operand made to meet `a` where the rounding is decided.
    Hard partner(Hard a) {
        int e = 0;
        std::frexp(a, &e);
        switch (below(6)) {
        case 0: { // a tie: exactly half a unit of a's last bit, or that and a bit
            const Hard extra = below(2) ? 0 : std::ldexp(Hard(1), -below(63) - 1);
            return std::ldexp(1 + extra, e - 65);
        }
        case 1: // cancellation: a with its last bits changed
            return -(a + std::ldexp(Hard(static_cast<std::int64_t>(bits() % 4096) - 2048), e - 64));
        case 2: { // close in size
            const Hard m = significandOf(bits());
            const int shift = below(5) - 2;
            return std::ldexp(m, e - 1 + shift) * ((bits() & 1) ? -1 : 1);
        }
        case 3: { // far below: only a sticky bit left
            const Hard m = significandOf(bits());
            return std::ldexp(m, e - 64 - below(80));
        }
        default:
            return value();
        }
    }

    double doubleValue() {
        switch (below(4)) {
        case 0: { // any bit pattern but NaN
            double d;
            do {
                const std::uint64_t b = bits();
                std::memcpy(&d, &b, sizeof d);
            } while (std::isnan(d));
            return d;
        }
        case 1: { // subnormal
            const std::uint64_t b =
                (bits() & ((std::uint64_t(1) << 52) - 1)) | (bits() & (std::uint64_t(1) << 63));
            double d;
            std::memcpy(&d, &b, sizeof d);
            return d;
        }
        default: { // short decimals, as data files hold them
            const double whole = static_cast<double>(static_cast<std::int64_t>(bits() % 2000001) - 1000000);
            return whole / std::pow(10.0, below(6));
        }
        }
    }

  private:
    std::mt19937_64 m_random;

    static Hard significandOf(std::uint64_t b) { return std::ldexp(Hard(b | (std::uint64_t(1) << 63)), -63); }

    Hard magnitude() {
        switch (below(5)) {
        case 0: // a double, normal or subnormal
            return std::fabs(static_cast<Hard>(doubleValue()));
        case 1: { // few significant bits: sums and products end on ties
            const std::uint64_t b = bits() >> below(64);
            return std::ldexp(Hard(b | 1), below(200) - 100);
        }
        case 2: { // huge or tiny, beyond the double range
            const Hard m = significandOf(bits());
            return std::ldexp(m, (bits() & 1) ? 1024 + below(4000) : -1075 - below(4000));
        }
        default: {
            const Hard m = significandOf(bits());
            return std::ldexp(m, below(400) - 200);
        }
        }
    }
};

// --- arithmetic ---------------------------------------------------------------------------------------

struct ArithmeticRow {
    const char *name;
    Hard a, b;
    friend void PrintTo(const ArithmeticRow &row, std::ostream *out) { *out << row.name; }
};

const ArithmeticRow kArithmeticRows[] = {
    {"tie_to_even_down", 1, 0x1p-64L},
    {"tie_to_even_up", 1 + 0x1p-63L, 0x1p-64L},
    {"tie_and_a_sticky_bit", 1, 0x1p-64L + 0x1p-130L},
    {"just_below_a_tie", 1, 0x1p-64L - 0x1p-128L},
    {"carry_out_of_64_bits", 0x1.fffffffffffffffep0L, 0x1p-64L},
    {"cancellation_to_one_bit", 1 + 0x1p-63L, -1},
    {"cancellation_with_borrow", 1, -(0x1p-1L + 0x1p-66L)},
    {"exact_cancellation", 0.1L, -0.1L},
    {"far_below", 1, 0x1p-200L},
    {"far_below_negative", 1, -0x1p-200L},
    {"subnormal_doubles", 0x1p-1074L, 0x1.8p-1073L},
    {"smallest_and_largest_double", 0x1p-1074L, 0x1.fffffffffffffp1023L},
    {"tenths", 0.1L, 0.2L},
    {"class_width", 3690.9L, 0.9L},
    {"near_overflow", 0x1.fffffffffffffffep16383L, 0x1p16320L},
    {"overflow", 0x1.fffffffffffffffep16383L, 0x1.fffffffffffffffep16383L},
    {"into_the_subnormal_range", 0x1p-16300L, 0x1.234567p-120L},
    {"subnormal_tie_to_even_down", 0x1.0000000000000008p-16382L, 0x1p-3L},
    {"subnormal_tie_to_even_up", 0x1.0000000000000018p-16382L, 0x1p-3L},
    {"half_the_smallest_subnormal", 0x1p-16382L, 0x1p-64L},
    {"below_the_smallest_subnormal", 0x1p-16382L, 0x1p-70L},
    {"halfway_to_the_smallest_subnormal", 0x1p-16382L, 0x1.0000000000001p-64L},
    {"zero_and_negative_zero", 0.0L, -0.0L},
    {"zero_by_value", 0.0L, 5},
    {"infinity_and_value", kInfinity, -3},
    {"infinities", kInfinity, -kInfinity},
    {"nan", kNaN, 1},
    {"int64_range", 9223372036854775807.0L, -1},
};

class SoftExtendedArithmetic : public testing::TestWithParam<ArithmeticRow> {};

// Every row with its operands both ways round and with both signs.
TEST_P(SoftExtendedArithmetic, AgreesWithTheHardware) {
    const ArithmeticRow &row = GetParam();
    for (const auto &[a, b] : {std::pair{row.a, row.b}, std::pair{row.b, row.a}, std::pair{-row.a, row.b},
                               std::pair{row.a, -row.b}}) {
        const SoftExtended sa(a), sb(b);
        SCOPED_TRACE(describe(a) + " and " + describe(b));
        EXPECT_TRUE(same(sa + sb, a + b));
        EXPECT_TRUE(same(sa - sb, a - b));
        EXPECT_TRUE(same(sa * sb, a * b));
        EXPECT_TRUE(same(sa / sb, a / b));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SoftExtendedArithmetic, testing::ValuesIn(kArithmeticRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SoftExtendedRandom, ArithmeticAgreesWithTheHardware) {
    Operands operands(20240527);
    int failures = 0;
    for (int i = 0; i < kRandomCases && failures < 10; ++i) {
        const Hard a = operands.value();
        const Hard b = operands.partner(a);
        const SoftExtended sa(a), sb(b);
        const bool ok =
            same(sa + sb, a + b) && same(sa - sb, a - b) && same(sa * sb, a * b) && same(sa / sb, a / b);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << describe(a) << " and " << describe(b) << ": " << same(sa + sb, a + b).message()
                          << " " << same(sa - sb, a - b).message() << " " << same(sa * sb, a * b).message()
                          << " " << same(sa / sb, a / b).message();
        }
    }
}

// Square roots (standard deviations): the hardware's fsqrt rounds once; so must the software. Random
// operands of every exponent, exact squares, squares' neighbours, and the special values.
TEST(SoftExtendedRandom, SquareRootsAgreeWithTheHardware) {
    Operands operands(20261218);
    int failures = 0;
    std::vector<Hard> values = {0.0L,      -0.0L,      1.0L, 2.0L,     4.0L,     0.25L,         -1.0L,
                                kInfinity, -kInfinity, kNaN, LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, 1e-4940L};
    for (int i = 0; i < kRandomCases; ++i) {
        const Hard v = std::fabs(operands.value());
        values.push_back(v);
        const Hard whole = std::trunc(std::sqrt(std::fmin(v, 1e18L)));
        values.push_back(whole * whole);
        values.push_back(std::nextafter(whole * whole, kInfinity));
    }
    for (const Hard v : values) {
        if (failures >= 10)
            break;
        const testing::AssertionResult ok = same(std::sqrt(SoftExtended(v)), std::sqrt(v));
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "sqrt " << describe(v) << ": " << ok.message();
        }
    }
}

// Whole numbers of up to 127 bits (exact sums of squares) rounded once, as the hardware converts them.
TEST(SoftExtendedConversions, WideIntegersRoundOnce) {
    Operands operands(20261219);
    for (int i = 0; i < kRandomCases; ++i) {
        const int width = 1 + operands.below(127);
        unsigned __int128 magnitude =
            (static_cast<unsigned __int128>(operands.bits()) << 64) | operands.bits();
        magnitude >>= 128 - width;
        if (magnitude == 0)
            continue;
        const bool negative = (operands.bits() & 1) != 0;
        const __int128 v = negative ? -static_cast<__int128>(magnitude) : static_cast<__int128>(magnitude);
        ASSERT_TRUE(same(SoftExtended::rounded(negative, magnitude, 0), static_cast<Hard>(v))) << width;
    }
}

// --- comparisons, whole parts, conversions ------------------------------------------------------------

TEST(SoftExtendedRandom, ComparisonsAgreeWithTheHardware) {
    Operands operands(7);
    const Hard specials[] = {0.0L, -0.0L, kInfinity, -kInfinity, kNaN, 1, -1};
    for (int i = 0; i < kRandomCases; ++i) {
        const Hard a = i < 49 ? specials[i % 7] : operands.value();
        const Hard b = i < 49 ? specials[i / 7] : (operands.below(4) == 0 ? a : operands.partner(a));
        const SoftExtended sa(a), sb(b);
        const bool soft[] = {sa == sb, sa != sb, sa<sb, sa <= sb, sa> sb, sa >= sb};
        const bool hard[] = {a == b, a != b, a<b, a <= b, a> b, a >= b};
        ASSERT_TRUE(std::equal(std::begin(soft), std::end(soft), hard))
            << describe(a) << " and " << describe(b);
    }
}

TEST(SoftExtendedRandom, WholePartsAgreeWithTheHardware) {
    Operands operands(11);
    const Hard rows[] = {0.5L,    1.5L,  2.5L,    -0.5L,    -2.5L, 0.49999999999999999997L, 0x1p62L + 0.5L,
                         0x1p63L, -0.0L, 1e-300L, -1e-300L, 4101,  4100.999999999999999L,   kInfinity};
    for (int i = 0; i < kRandomCases; ++i) {
        const Hard x = i < int(std::size(rows)) ? rows[i] : operands.value() / (1 + operands.below(100));
        const SoftExtended s(x);
        SCOPED_TRACE(describe(x));
        ASSERT_TRUE(same(std::trunc(s), std::trunc(x)));
        ASSERT_TRUE(same(std::floor(s), std::floor(x)));
        ASSERT_TRUE(same(std::ceil(s), std::ceil(x)));
        ASSERT_TRUE(same(std::round(s), std::round(x)));
        ASSERT_TRUE(same(std::fabs(s), std::fabs(x)));
    }
}

TEST(SoftExtendedConversions, Int64BothWays) {
    Operands operands(13);
    const std::int64_t rows[] = {
        0, 1, -1, INT64_MAX, INT64_MIN, INT64_MAX - 1, (std::int64_t(1) << 53) + 1, -4101};
    for (int i = 0; i < kRandomCases; ++i) {
        const std::uint64_t b = operands.bits();
        const std::int64_t n =
            i < int(std::size(rows)) ? rows[i] : static_cast<std::int64_t>(b >> operands.below(64));
        ASSERT_TRUE(same(SoftExtended(n), static_cast<Hard>(n))) << n;
        ASSERT_EQ(static_cast<std::int64_t>(SoftExtended(n)), n);
        // Truncation of values inside the range, as rt::Trunc hands them over.
        const Hard x = std::ldexp(static_cast<Hard>(n), -operands.below(70));
        ASSERT_EQ(static_cast<std::int64_t>(SoftExtended(x)), static_cast<std::int64_t>(x)) << describe(x);
    }
}

TEST(SoftExtendedConversions, DoubleBothWays) {
    Operands operands(17);
    const double rows[] = {0.0,
                           -0.0,
                           0x1p-1074,
                           0x1p-1022,
                           0x1.fffffffffffffp-1023,
                           DBL_MAX,
                           0.1,
                           std::numeric_limits<double>::infinity()};
    const Hard toDoubleRows[] = {
        1 + 0x1p-53L,                          // tie: to even, down
        1 + 0x3p-53L,                          // tie: to even, up
        1 + 0x1p-53L + 0x1p-63L,               // just above a tie
        0x1.fffffffffffff8p1023L,              // halfway to 2^1024: overflow
        0x1.fffffffffffff7fep1023L,            // just below it: the largest double
        0x1p-1075L,                            // half the smallest subnormal: to zero
        0x1.0000000000000002p-1075L,           // a little more: the smallest subnormal
        0x1.8p-1074L,                          // a subnormal tie: to even, up
        0x1.fffffffffffffp-1023L + 0x1p-1075L, // carries into the normal range
        0x1p-16000L,
        0x1p16000L,
        -0x1p16000L,
    };
    for (int i = 0; i < kRandomCases; ++i) {
        const double d = i < int(std::size(rows)) ? rows[i] : operands.doubleValue();
        ASSERT_TRUE(same(SoftExtended(d), static_cast<Hard>(d))) << d;
        const Hard x = i < int(std::size(toDoubleRows)) ? toDoubleRows[i] : operands.value();
        const double expected = static_cast<double>(x), got = static_cast<double>(SoftExtended(x));
        ASSERT_EQ(std::memcmp(&expected, &got, sizeof got), 0)
            << describe(x) << ": " << got << " for " << expected;
    }
}

// The x87 encoding, as the tables made at build time hold the native powl and log10l results.
TEST(SoftExtendedConversions, FromTheBitsOfTheHardwareFormat) {
    Operands operands(19);
    const Hard rows[] = {0x1p-16445L, 0x1.8p-16440L, 0x1p-16382L, LDBL_MAX, -0.0L, kInfinity, 1e4000L};
    for (int i = 0; i < kRandomCases; ++i) {
        const Hard x = i < int(std::size(rows)) ? rows[i] : operands.value();
        unsigned char bytes[sizeof(Hard)];
        std::memcpy(bytes, &x, sizeof bytes);
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, bytes, 8);
        std::memcpy(&signAndExponent, bytes + 8, 2);
        ASSERT_TRUE(same(SoftExtended::fromBits(signAndExponent, significand), x));
    }
}

// --- decimal text -------------------------------------------------------------------------------------

std::string printed(Hard x, int precision) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%.*Le", precision, std::fabs(x));
    return buf;
}

// What the core asks for: 18 significant digits (FloatToStr), and others that round elsewhere.
TEST(SoftExtendedDecimal, ScientificTextAsGlibcPrintsIt) {
    Operands operands(23);
    const Hard rows[] = {0.0L,
                         0.5L,
                         0.125L,
                         0.25L,
                         9.5L,
                         1e18L,
                         999999999999999999.5L,
                         0.1L,
                         1 + 0x1p-63L,
                         0x1p-1074L,
                         DBL_MAX,
                         LDBL_MAX,
                         0x1p-16445L,
                         0x1p-16382L,
                         123456789012345678901234.0L,
                         0.99999999999999999995L};
    const int precisions[] = {17, 0, 1, 14, 20, 30};
    for (int i = 0; i < kRandomDecimalCases; ++i) {
        const Hard x = i < int(std::size(rows)) ? rows[i]
                       : operands.below(2)      ? operands.value()
                                                : Hard(operands.doubleValue());
        if (!std::isfinite(x))
            continue;
        for (const int precision : precisions) {
            // Huge and tiny values cost a long exact expansion: the core prints doubles' range only.
            if (i >= int(std::size(rows)) && precision != 17 && i % 16 != 0)
                continue;
            ASSERT_EQ(rt::ScientificText(SoftExtended(std::fabs(x)), precision), printed(x, precision))
                << describe(x);
        }
    }
}

Hard readHardware(const std::string &text) {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, cLocale);
}

// Texts on and next to the midpoints between neighbouring 64-bit values decide the one rounding; beyond the
// format's ends they give infinity, zero and the subnormals.
TEST(SoftExtendedDecimal, ParseAsStrtoldReads) {
    const std::vector<std::string> rows = {
        "0",
        "-0",
        "0.1",
        "1e-1",
        "123.456",
        "-7.25e+3",
        "1e4932",
        "1.2e4932",
        "1e4933",
        "1e5000",
        "-1e99999999",
        "1e-4950",
        "3.6e-4951",
        "1.8e-4951",
        "1e-4952",
        "1e-4970",
        "1e-5000",
        // 1 + 2^-64, the midpoint after 1, exactly: to even (1); and the next midpoint, to even (up)
        "1.0000000000000000000542101086242752217003726400434970855712890625",
        "1.0000000000000000001626303258728256651011179201304912567138671875",
        // the first just above and just below
        "1.00000000000000000005421010862427522170037264004349708557128906250000000000000000001",
        "1.00000000000000000005421010862427522170037264004349708557128906249999999999999999999",
        // 1 + 2^-53 + 2^-64: a binary128 reading rounds a text just above it to the midpoint itself first
        "1.0000000000000001110765125711399292640635394491255283355712890625",
        "1.00000000000000011107651257113992926406353944912552833557128906250000000000000000000001",
        "0.30000000000000000000000000000000000000000000000000000000000000000000000001",
        "18446744073709551615",
        "18446744073709551617",
        "9223372036854775807.5",
        "36893488147419103231",
        "000000000000000000000.0000000000000000000012345",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.79769313486231580793728971405301e308",
    };
    for (const std::string &text : rows)
        EXPECT_TRUE(same(rt::ParseDecimal(text.c_str()), readHardware(text))) << text;
    // Random decimals of up to 20 digits, and random values printed with 25 digits (near midpoints).
    RandomDecimals decimals(29);
    Operands operands(31);
    std::string text;
    for (int i = 0; i < kRandomDecimalCases; ++i) {
        if (i % 2 == 0) {
            decimals.next(text);
        } else {
            char buf[80];
            std::snprintf(buf, sizeof buf, "%.*Le", 18 + operands.below(8), operands.value());
            text = buf;
        }
        ASSERT_TRUE(same(rt::ParseDecimal(text.c_str()), readHardware(text))) << text;
    }
}

// --- shortcuts through double arithmetic --------------------------------------------------------------

// A double's bits, so that the sign of zero counts.
testing::AssertionResult sameDouble(double got, double expected) {
    if (std::memcmp(&got, &expected, sizeof got) == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "got " << describe(Hard(got)) << ", hardware " << describe(Hard(expected));
}

// m * 10^exponent as the load reads a short decimal natively: one hardware operation with the exact power.
double hardwareDecimal(std::uint64_t m, int exponent) {
    Hard power = 1;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10; // exact up to 10^27
    return static_cast<double>(exponent >= 0 ? Hard(m) * power : Hard(m) / power);
}

struct DecimalShortcutRow {
    const char *name;
    std::uint64_t m;
    int exponent;
    bool taken;
    friend void PrintTo(const DecimalShortcutRow &row, std::ostream *out) { *out << row.name; }
};

const DecimalShortcutRow kDecimalShortcutRows[] = {
    {"one_decimal", 1234, -1, true},
    {"four_decimals_largest_significand", (std::uint64_t(1) << 53) - 1, -4, true},
    {"significand_of_54_bits", std::uint64_t(1) << 53, -1, false},
    {"five_decimals", 12345, -5, false},
    // Rounded twice natively, to the other neighbour than the double division gives.
    {"six_decimals_rounding_twice", 4094151861505337, -6, false},
    {"whole_number_of_64_bits", UINT64_MAX, 0, true},
    {"whole_number_on_a_tie", (std::uint64_t(1) << 53) + 1, 0, true},
    {"product_just_below_2_to_64", 1844674407370955161, 1, true},
    {"product_beyond_2_to_64", 1844674407370955162, 1, false},
    {"ten_to_19", 1, 19, true},
    {"ten_to_20", 1, 20, false},
    {"zero", 0, -3, true},
};

class DecimalShortcut : public testing::TestWithParam<DecimalShortcutRow> {};

TEST_P(DecimalShortcut, TakenWhereProvedAndThenAsTheHardware) {
    const DecimalShortcutRow &row = GetParam();
    double got = 0;
    ASSERT_EQ(rt::DecimalAsDouble(row.m, row.exponent, got), row.taken);
    if (row.taken) {
        EXPECT_TRUE(sameDouble(got, hardwareDecimal(row.m, row.exponent)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DecimalShortcut, testing::ValuesIn(kDecimalShortcutRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DecimalShortcutRandom, AsTheHardwareWhereTaken) {
    Operands operands(37);
    for (int i = 0; i < kRandomCases; ++i) {
        // Significands of every length up to 64 bits, exponents of the exact reading's range.
        const std::uint64_t m = operands.bits() >> operands.below(64);
        const int exponent = operands.below(55) - 27;
        double got = 0;
        if (rt::DecimalAsDouble(m, exponent, got)) {
            ASSERT_TRUE(sameDouble(got, hardwareDecimal(m, exponent))) << m << "e" << exponent;
        }
    }
}

struct SumShortcutRow {
    const char *name;
    double a, b;
    bool taken;
    friend void PrintTo(const SumShortcutRow &row, std::ostream *out) { *out << row.name; }
};

const SumShortcutRow kSumShortcutRows[] = {
    {"exact", 1.5, 2.25, true},
    {"tenths", 0.1, 0.7, true},
    {"tenths_on_a_tie", 0.1, 0.2, false},
    {"cancellation", 0.1, -0.1, true},
    {"zeros", 0.0, -0.0, true},
    {"negative_zeros", -0.0, -0.0, true},
    {"subnormals", 0x1p-1074, 0x1p-1074, true},
    {"error_just_below_the_bound", 1.5, 510 * 0x1p-62, true},
    {"error_on_the_bound", 1.5, 511 * 0x1p-62, false},
    // Natively 1.5 + 2^-53 after the 80-bit rounding, a tie that goes to even: 1.5, not the double sum.
    {"rounding_twice", 1.5, 0x1p-53 + 0x1p-80, false},
    {"sum_a_power_of_two", 1, 0x1p-60, false},
    {"below_2_to_minus_960", 0x1.8p-1000, 0x1p-1060, false},
    {"overflow", DBL_MAX, DBL_MAX, false},
    // Natively the 80-bit sum is the midpoint above the largest double: overflow.
    {"overflow_after_rounding_twice", DBL_MAX, 0x1p970 - 0x1p917, false},
};

class SumShortcut : public testing::TestWithParam<SumShortcutRow> {};

TEST_P(SumShortcut, TakenWhereProvedAndThenAsTheHardware) {
    const SumShortcutRow &row = GetParam();
    for (const auto &[a, b] : {std::pair{row.a, row.b}, std::pair{row.b, row.a}, std::pair{-row.a, -row.b}}) {
        double got = 0;
        ASSERT_EQ(rt::SumAsDouble(a, b, got), row.taken) << a << " + " << b;
        if (row.taken) {
            EXPECT_TRUE(sameDouble(got, static_cast<double>(Hard(a) + Hard(b))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SumShortcut, testing::ValuesIn(kSumShortcutRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SumShortcutRandom, AsTheHardwareWhereTaken) {
    Operands operands(41);
    double runningSum = 0;
    for (int i = 0; i < kRandomCases; ++i) {
        // Pairs of doubles of any kind, and a running sum of short decimals as the load adds them.
        const double a = i % 2 ? static_cast<double>(operands.doubleValue()) : runningSum;
        const double b = static_cast<double>(i % 2 ? operands.partner(a) : operands.doubleValue());
        const double expected = static_cast<double>(Hard(a) + Hard(b));
        double got = 0;
        if (rt::SumAsDouble(a, b, got)) {
            ASSERT_TRUE(sameDouble(got, expected)) << describe(a) << " + " << describe(b);
        }
        if (i % 2 == 0 && std::isfinite(expected))
            runningSum = expected;
    }
}

} // namespace
