#pragma once
// Quartiles by the school method: the median splits the sorted values into a lower and an upper half (an
// odd count leaves the middle value in neither), and the quartiles are the halves' medians, each computed
// as the median is. With the range, the interquartile range and the mean, they make the summary of a data
// set that box plots draw.
#include "data/core/DataFile.h"
#include "runtime/Extended.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace data {

struct Summary {
    std::size_t count = 0;
    double minimum = 0;
    double q1 = 0;
    double median = 0;
    double q3 = 0;
    double maximum = 0;
    double range = 0; // maximum - minimum, exact at the data's decimals
    double iqr = 0;   // q3 - q1, exact at one decimal more (a quartile may be a half-sum)
    double mean = 0;  // the representative values' mean
    // 分散 and 標準偏差, divided by n (data::spreadOf).
    rt::extended variance = 0;
    rt::extended standardDeviation = 0;
    // The data's decimal scale d (-1 when the values have no exact decimal scale: more than 15 decimals, or
    // too many digits) and, when d >= 0, Q1 and Q3 as exact whole numbers of units of 10^-(d + 1): the
    // fences are compared with them in whole numbers, not in binary.
    int decimals = -1;
    std::int64_t q1Units = 0;
    std::int64_t q3Units = 0;
};

// The summary of a data set with at least one value (none is the range check error). Pass the set by move
// where it is no longer needed: its values are sorted in place, and handed to `sorted` when given.
Summary summarise(DataSet set, std::vector<double> *sorted = nullptr);

// Where a box plot's whiskers end: at the minimum and the maximum, or with `outliers` at the most extreme
// values that are no outliers. An outlier lies at or below Q1 - 1.5 IQR or at or above Q3 + 1.5 IQR, the
// fences compared exactly at the data's decimals plus two (in extended precision only for data without an
// exact scale); when the IQR is 0 the fences are the box itself, and values on it stay inside. Outliers
// ascending.
struct Whiskers {
    double low = 0;
    double high = 0;
    std::vector<double> outliers;
};
Whiskers whiskersOf(const Summary &s, const std::vector<double> &sorted, bool outliers);

// A data set's name: its file's name without the folders and without a final ".dat" ("-" stays "-").
std::string dataSetName(const std::string &path);

// The summary's rows as the summary table shows them: label and value text, in order (データ数, 最小値,
// 第1四分位数, 中央値, 第3四分位数, 最大値, 範囲, 四分位範囲, 平均値, 分散, 標準偏差).
std::vector<std::pair<std::string, std::string>> summaryTableRows(const Summary &s);
// The same for a table's column: its missing values (欠測値の数) follow データ数.
std::vector<std::pair<std::string, std::string>> summaryTableRows(const Summary &s, std::size_t missing);

} // namespace data
