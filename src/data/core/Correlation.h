#pragma once
// The correlation coefficient of two-variable data (数学I): means, standard deviations and covariance
// divided by n, r = s_xy / (s_x s_y), exact at the data's decimal scale; r to two decimals and its reading.
#include "data/core/PairedData.h"
#include "runtime/Extended.h"

#include <cstddef>
#include <string>
#include <vector>

namespace data {

struct Correlation {
    std::size_t count = 0;
    rt::extended meanX = 0;
    rt::extended meanY = 0;
    rt::extended deviationX = 0; // standard deviations, divided by n
    rt::extended deviationY = 0;
    rt::extended covariance = 0;
    rt::extended coefficient = 0; // r, within [-1, 1]
};

// The correlation of the pairs (two or more). From whole numbers of units of the data's decimal scale the
// sums are exact, so a pupil's hand-worked r, means and covariance come out as their decimals; values
// without such a scale, or sums beyond 128 bits, take two passes in extended precision. Throws rt::Error
// when the x or the y values are all equal (r is undefined).
Correlation correlate(const PairedData &pairs);

// The rows the command line writes: label and FloatToStr text (データ数 as a whole number), in order.
struct CorrelationRow {
    std::string label;
    std::string value;
};
std::vector<CorrelationRow> correlationRows(const Correlation &c);

// r with exactly two decimals, halves away from zero (四捨五入): 0.125 gives "0.13", -0.125 "-0.13", 1
// "1.00"; never "-0.00".
std::string coefficientTwoDecimals(rt::extended r);
// The reading of r from its two-decimal text (as shown, so 0.695 reads as 0.70, a strong correlation).
const char *correlationReading(const std::string &twoDecimals);

} // namespace data
