#pragma once
// Exact decimal arithmetic for the numbers a pupil checks by hand: values read from decimal texts taken as
// whole numbers of units of 10^-places, so differences, fences and shares come out as the textbook's
// decimals and not as the binary approximation's digits.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Decimals of the shortest text that reads back as v (0 for whole numbers; large for tiny values).
int ShortestDecimals(double v);

// The data's decimal scale: the most decimals among the values' shortest texts (0 for none), or -1 when a
// value has more than 15, where no exact scale is kept.
int DataDecimals(const std::vector<double> &values);

// v as the nearest whole number of units of 10^-places (places 0 to 18). False when that number would reach
// 2^50 in size or v is no finite value: beyond that a double no longer tells neighbouring units apart
// safely, and callers keep binary arithmetic.
bool ToUnits(double v, int places, std::int64_t &units);

// units x 10^-places as the double nearest that decimal.
double FromUnits(std::int64_t units, int places);

// count / total (total > 0, count >= 0) rounded halves up to `places` decimals (0 to 9) in whole numbers,
// floor((2 count 10^places + total) / (2 total)), written with exactly `places` decimals: 29 / 40 at 2
// places is "0.73".
std::string RoundedShare(std::int64_t count, std::int64_t total, int places);

} // namespace rt
