#pragma once
// Variance, standard deviation and 偏差値 as 数学I defines them (divided by n), with the working table a
// pupil fills in by hand: each value, its deviation from the mean and the deviation squared.
#include "runtime/Extended.h"

#include <cstddef>
#include <string>
#include <vector>

namespace data {

// The spread of a data set with at least one value (none is the range check error). Where the values have
// an exact decimal scale, everything is computed from whole numbers of units (the mean as the fraction
// S / n): a deviation is exactly zero where the value is the mean, and a pupil's short decimals come out as
// such. Otherwise two passes in extended precision: the mean, then the squared deviations.
struct Spread {
    rt::extended mean = 0;
    std::vector<rt::extended> deviations; // x - mean, in the values' order
    std::vector<rt::extended> squares;    // (x - mean)², in the same order
    rt::extended deviationSum = 0;        // exactly 0 in the exact form
    rt::extended sumOfSquares = 0;        // the sum of the squared deviations
    rt::extended variance = 0;            // sumOfSquares / n
    rt::extended standardDeviation = 0;   // the square root of the variance
    rt::extended sum = 0;                 // the values' sum
};
Spread spreadOf(const std::vector<double> &values);
// The same without the per-value columns (deviations and squares stay empty): the summary's rows.
Spread spreadWithoutDeviations(const std::vector<double> &values);
// The same for values whose decimal scale is known already (rt::DataDecimals; -1 for none): finding it again
// would cost the summary of a million values as much as the rest of the spread.
Spread spreadWithoutDeviations(const std::vector<double> &values, int places);

// 偏差値 = 50 + 10 (x - mean) / s, as the text of one decimal rounded halves away from zero. Only for s > 0.
std::string standardScoreText(rt::extended deviation, rt::extended standardDeviation);

// One line of the working table: 値, 偏差, 偏差の2乗, 偏差値 (empty where there is none).
struct DeviationLine {
    std::string label; // the values' lines have none; 合計 and 平均
    std::string value, deviation, squared, score;
};

// The working table: one line per value in the values' order, then 合計 and 平均; below it 分散 and 標準偏差.
// When every value is the same, s = 0 and no value has a 偏差値: `scores` is false and the column is empty.
struct DeviationTable {
    std::vector<DeviationLine> lines;
    DeviationLine total, mean;
    std::string variance, standardDeviation;
    bool scores = true;
};
// `places` 1 to 4 writes the deviations, their squares and the spread rounded to so many decimals (halves
// away from zero), as a textbook's exercise asks; 0 writes them in full.
DeviationTable deviationTable(const std::vector<double> &values, int places = 0);

} // namespace data
