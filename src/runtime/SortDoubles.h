#pragma once
// Ascending order of many doubles by a byte-wise radix sort: a few passes however the values are spread,
// where a comparison sort of a million values takes several times as long. NaN never occurs here.
#include <cstdint>
#include <vector>

namespace rt {

// An unsigned key per double in the order of the values: negative values with every bit flipped, the
// others with the sign bit set (-0 sorts just before +0).
std::uint64_t DoubleOrderKey(double value);
double DoubleFromOrderKey(std::uint64_t key);

// The order keys of the values, ascending.
std::vector<std::uint64_t> SortedOrderKeys(const std::vector<double> &values);
// Sorts the values ascending.
void SortAscending(std::vector<double> &values);

} // namespace rt
