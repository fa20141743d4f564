#include "runtime/SortDoubles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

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

namespace {

// Digits of 11 bits: six passes cover a key (eight with bytes); the counters of one digit still fit the
// first-level caches.
constexpr int kDigitBits = 11;
constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;

// A key in a buffer of 8-byte slots, which may be the storage of doubles: copied bytes, never a double read.
std::uint64_t loadKey(const unsigned char *buffer, std::size_t i) {
    std::uint64_t k;
    std::memcpy(&k, buffer + 8 * i, 8);
    return k;
}
void storeKey(unsigned char *buffer, std::size_t i, std::uint64_t k) {
    std::memcpy(buffer + 8 * i, &k, 8);
}

// Least-significant-digit radix sort of the n keys in `keys` through `scratch`, a second area of n slots.
void radixSort(unsigned char *keys, unsigned char *scratch, std::size_t n) {
    std::vector<std::array<std::size_t, kBuckets>> count(kDigits);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t k = loadKey(keys, i);
        for (int d = 0; d < kDigits; ++d)
            ++count[d][(k >> (kDigitBits * d)) & (kBuckets - 1)];
    }
    unsigned char *from = keys;
    unsigned char *to = scratch;
    for (int d = 0; d < kDigits; ++d) {
        auto &c = count[d];
        const int shift = kDigitBits * d;
        // A digit that all keys share leaves the order as it is.
        if (c[(loadKey(from, 0) >> shift) & (kBuckets - 1)] == n)
            continue;
        std::size_t sum = 0;
        for (std::size_t &slot : c) {
            const std::size_t here = slot;
            slot = sum;
            sum += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t k = loadKey(from, i);
            storeKey(to, c[(k >> shift) & (kBuckets - 1)]++, k);
        }
        std::swap(from, to);
    }
    if (from != keys)
        std::memcpy(keys, from, 8 * n);
}

} // namespace

std::vector<std::uint64_t> SortedOrderKeys(const std::vector<double> &values) {
    const std::size_t n = values.size();
    std::vector<std::uint64_t> keys(n);
    std::transform(values.begin(), values.end(), keys.begin(), DoubleOrderKey);
    if (n >= 2) {
        // Written before read: no need to clear it.
        const std::unique_ptr<std::uint64_t[]> scratch(new std::uint64_t[n]);
        radixSort(reinterpret_cast<unsigned char *>(keys.data()),
                  reinterpret_cast<unsigned char *>(scratch.get()), n);
    }
    return keys;
}

void SortAscending(std::vector<double> &values) {
    if (values.size() < 256) {
        std::sort(values.begin(), values.end());
        return;
    }
    // The keys take the values' own storage, so only the scratch area is new memory (each new page costs a
    // fault); it is written before it is read, so it is not cleared.
    const std::size_t n = values.size();
    auto *storage = reinterpret_cast<unsigned char *>(values.data());
    for (std::size_t i = 0; i < n; ++i)
        storeKey(storage, i, DoubleOrderKey(values[i]));
    const std::unique_ptr<std::uint64_t[]> scratch(new std::uint64_t[n]);
    radixSort(storage, reinterpret_cast<unsigned char *>(scratch.get()), n);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = DoubleFromOrderKey(loadKey(storage, i));
}

} // namespace rt
