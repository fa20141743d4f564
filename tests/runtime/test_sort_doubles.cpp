// The radix sort behind the modes and the table's counting: the same order as a comparison sort for every
// kind of double, at the sizes that take the radix path and the small ones that do not.
#include "runtime/SortDoubles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

// Compares bit patterns, so -0 before +0 counts.
std::vector<std::uint64_t> bits(const std::vector<double> &v) {
    std::vector<std::uint64_t> b;
    for (double x : v)
        b.push_back(std::bit_cast<std::uint64_t>(x));
    return b;
}

std::vector<double> mixedValues(std::size_t n, unsigned seed) {
    const std::vector<double> special = {0.0,
                                         -0.0,
                                         std::numeric_limits<double>::denorm_min(),
                                         -std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::max(),
                                         -std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         1e-310,
                                         0.1,
                                         -0.1};
    std::mt19937_64 rng(seed);
    std::vector<double> v;
    for (std::size_t i = 0; i < n; ++i) {
        switch (rng() % 4) {
        case 0: // one-decimal data with many ties
            v.push_back(static_cast<double>(static_cast<long>(rng() % 2001) - 1000) / 10);
            break;
        case 1: // any bit pattern that is a number
            for (double x = std::bit_cast<double>(rng());; x = std::bit_cast<double>(rng()))
                if (!std::isnan(x)) {
                    v.push_back(x);
                    break;
                }
            break;
        default:
            v.push_back(special[rng() % special.size()]);
        }
    }
    return v;
}

} // namespace

TEST(SortDoubles, AscendingAsAComparisonSortWithMinusZeroFirst) {
    for (std::size_t n : {0u, 1u, 2u, 255u, 256u, 257u, 5000u, 100000u}) {
        std::vector<double> v = mixedValues(n, static_cast<unsigned>(n));
        std::vector<double> expected = v;
        // -0 before +0, as the order keys have it.
        std::sort(expected.begin(), expected.end(), [](double a, double b) {
            return a < b || (a == 0 && b == 0 && std::signbit(a) && !std::signbit(b));
        });
        std::vector<double> sorted = v;
        rt::SortAscending(sorted);
        if (n < 256) // the small path is a comparison sort: zeros of either sign are equal there
            EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << n;
        else
            EXPECT_EQ(bits(sorted), bits(expected)) << n;

        std::vector<std::uint64_t> keys = rt::SortedOrderKeys(v);
        std::vector<double> fromKeys;
        for (std::uint64_t k : keys)
            fromKeys.push_back(rt::DoubleFromOrderKey(k));
        EXPECT_EQ(bits(fromKeys), bits(expected)) << n;
    }
}

TEST(SortDoubles, KeysThatShareDigitsStayInOrder) {
    // Equal high digits (skipped passes) and equal values.
    std::vector<double> v(3000, 1.0);
    for (std::size_t i = 0; i < v.size(); i += 3)
        v[i] = 1.0 + std::numeric_limits<double>::epsilon() * static_cast<double>(v.size() - i);
    std::vector<double> expected = v;
    std::sort(expected.begin(), expected.end());
    rt::SortAscending(v);
    EXPECT_EQ(bits(v), bits(expected));
}
