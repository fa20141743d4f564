#include "runtime/SortDoubles.h"

#include <algorithm>
#include <array>
#include <bit>

namespace rt {

namespace {
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
}

std::uint64_t DoubleOrderKey(double value) {
    const auto u = std::bit_cast<std::uint64_t>(value);
    return (u & kSignBit) ? ~u : (u | kSignBit);
}

double DoubleFromOrderKey(std::uint64_t key) {
    return std::bit_cast<double>((key & kSignBit) ? (key & ~kSignBit) : ~key);
}

std::vector<std::uint64_t> SortedOrderKeys(const std::vector<double> &values) {
    const std::size_t n = values.size();
    std::vector<std::uint64_t> keys;
    keys.reserve(n);
    std::array<std::array<std::size_t, 256>, 8> count{};
    for (double x : values) {
        const std::uint64_t k = DoubleOrderKey(x);
        keys.push_back(k);
        for (int d = 0; d < 8; ++d)
            ++count[d][(k >> (8 * d)) & 0xff];
    }
    if (n < 2)
        return keys;
    std::vector<std::uint64_t> scratch(n);
    for (int d = 0; d < 8; ++d) {
        auto &c = count[d];
        const int shift = 8 * d;
        // A byte that all keys share leaves the order as it is.
        if (c[(keys[0] >> shift) & 0xff] == n)
            continue;
        std::size_t sum = 0;
        for (std::size_t &slot : c) {
            const std::size_t here = slot;
            slot = sum;
            sum += here;
        }
        for (std::uint64_t k : keys)
            scratch[c[(k >> shift) & 0xff]++] = k;
        keys.swap(scratch);
    }
    return keys;
}

void SortAscending(std::vector<double> &values) {
    if (values.size() < 256) {
        std::sort(values.begin(), values.end());
        return;
    }
    const std::vector<std::uint64_t> keys = SortedOrderKeys(values);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = DoubleFromOrderKey(keys[i]);
}

} // namespace rt
