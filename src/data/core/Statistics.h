#pragma once
// The representative values of a data set: median, modes, and the label/value rows of the statistics table.
#include <cstddef>
#include <string>
#include <vector>

namespace data {

struct DataSet;

// The middle value of the sorted values, or the mean of the two middle ones (rounded to a double) for an
// even count. No values is the range check error.
double medianOf(const double *values, std::size_t count);
// The same for values already in ascending order: the middle one, or the two middle ones added in extended
// precision, halved and rounded to a double.
double medianOfSorted(const double *values, std::size_t count);

// The values that occur most often, in ascending order; none when no value occurs twice. Values are equal
// when their doubles are.
std::vector<double> modesOf(const double *values, std::size_t count);

struct StatRow {
    std::string label;
    std::string value;
};

// Rows 1 to 3 of the table: minimum, maximum and mean.
std::vector<StatRow> summaryRows(double minimum, double maximum, double mean);
// Row 4: the median.
StatRow medianRow(double median);
// Mode n of m: "最頻値" alone for a single mode, else numbered from 1 ("最頻値1", "最頻値2", ...).
std::string modeLabel(std::size_t n, std::size_t m);
// Rows 5 onward: one per mode.
std::vector<StatRow> modeRows(const std::vector<double> &modes);

struct Statistics {
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    double median = 0;
    std::vector<double> modes;
};

// Every representative value of a data set that has at least one value (pass the set by move where it is
// no longer needed: its values are sorted in place).
Statistics computeStatistics(DataSet set);
// The rows 1 to 4 + m of the statistics table, in order.
std::vector<StatRow> statisticsRows(const Statistics &stats);

} // namespace data
