// Extended arithmetic: the run time's errors raised by explicit checks.
#include "ErrorOf.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Checks the points where extended arithmetic must raise an error instead of giving an infinity, a
// NaN or a wrapped integer. Each failing call runs in a lambda handed to errorOf, whose text is
// compared with the exact message; the calls inside the range compare values without a tolerance.
TEST(Extended, DivisionErrors) {
    EXPECT_EQ(errorOf([] { rt::Divide(1, 0); }), "0 による浮動小数点数除算");
    EXPECT_EQ(errorOf([] { rt::Divide(-1, 0); }), "0 による浮動小数点数除算");
    EXPECT_EQ(errorOf([] { rt::Divide(0, 0); }), "不正な浮動小数点数演算命令");
    EXPECT_EQ(rt::Divide(23, 5), 23.0L / 5);
}

TEST(Extended, TruncationStaysInThe64BitRange) {
    EXPECT_EQ(rt::Trunc(4.6L), 4);
    EXPECT_EQ(rt::Trunc(-1.2L), -1);
    EXPECT_EQ(rt::Trunc(-9223372036854775808.0L), INT64_MIN);
    // The range applies after the fraction is dropped: 2^63 - 0.5 still gives INT64_MAX, while
    // 2^63 itself fails.
    EXPECT_EQ(rt::Trunc(9223372036854775807.5L), INT64_MAX);
    EXPECT_EQ(errorOf([] { rt::Trunc(9223372036854775808.0L); }), "不正な浮動小数点数演算命令");
    EXPECT_EQ(errorOf([] { rt::Trunc(-9223372036854775809.0L); }), "不正な浮動小数点数演算命令");
}

TEST(Extended, RoundingToDoubleOverflowsBeyondItsRange) {
    EXPECT_EQ(rt::RoundToDouble(0.1L), 0.1);
    EXPECT_EQ(errorOf([] { rt::RoundToDouble(1e400L); }), "浮動小数点数のオーバーフロー");
    EXPECT_EQ(errorOf([] { rt::RoundToDouble(-1e400L); }), "浮動小数点数のオーバーフロー");
    EXPECT_EQ(errorOf([] { rt::RoundToDouble(std::numeric_limits<long double>::infinity()); }),
              "浮動小数点数のオーバーフロー");
    EXPECT_EQ(errorOf([] { rt::RoundToDouble(std::numeric_limits<long double>::quiet_NaN()); }),
              "不正な浮動小数点数演算命令");
    // Halfway between two doubles in the extended format: to even, once.
    EXPECT_EQ(rt::RoundToDouble(1.0L + 0x1p-53L), 1.0);
    // Doubles just above 1 are 2^-52 apart, so 3 * 2^-53 lies between one and two steps; two is
    // the even neighbour.
    EXPECT_EQ(rt::RoundToDouble(1.0L + 0x3p-53L), 1.0 + 0x1p-51);
}

TEST(Extended, NegativeArrayLengthIsARangeError) {
    EXPECT_EQ(rt::CheckedLength(0), 0);
    EXPECT_EQ(errorOf([] { rt::CheckedLength(-1); }), "範囲チェックエラー");
}

} // namespace
