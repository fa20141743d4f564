/*
 * Computes the median, the modes and the label and value rows that present them with the minimum,
 * maximum and mean. computeStatistics takes the extremes and the sum from the data set as given,
 * then sorts the values once so that the median and the modes can both be read from the same
 * ascending order. statisticsRows turns the result into text rows. medianOf and modesOf accept
 * unsorted values and work on a copy, leaving the caller's array alone.
 */
#include "data/core/Statistics.h"

#include "data/core/DataFile.h"
#include "data/core/StatisticsTexts.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/SortDoubles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace data {

double medianOf(const double *values, std::size_t count) {
    if (count == 0)
        rt::raise(msg::RangeError);
    // Only the middle of the sorted order matters, so a selection takes the place of a full sort.
    std::vector<double> w(values, values + count);
    const std::size_t mid = count / 2;
    // After this, w[mid] holds what a full sort would put there and nothing before it is greater,
    // though both sides stay unordered.
    std::nth_element(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(mid), w.end());
    if (count % 2 == 1)
        return w[mid];
    // The lower middle value is therefore the largest of the first mid elements. For 4, 1, 3, 2,
    // mid is 2, w[2] is 3 and lower is 2, giving 2.5.
    const double lower = *std::max_element(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(mid));
    return rt::RoundToDouble(rt::Divide(static_cast<rt::extended>(w[mid]) + lower, 2));
}

namespace {

// The modes of values in ascending order.
std::vector<double> modesOfSorted(const std::vector<double> &w) {
    // The first pass only finds the length of the longest run of equal neighbours, which is why
    // the input must be sorted.
    std::size_t run = 1, longest = 1;
    for (std::size_t k = 1; k < w.size(); ++k) {
        if (w[k] == w[k - 1]) {
            ++run;
            longest = std::max(longest, run);
        } else {
            run = 1;
        }
    }
    std::vector<double> modes;
    if (longest < 2)
        return modes;
    run = 1;
    for (std::size_t k = 1; k < w.size(); ++k) {
        if (w[k] == w[k - 1]) {
            // No run is longer than longest, so each mode is pushed exactly once, when its run
            // reaches that length. For 1, 1, 2, 3, 3, longest is 2 and the modes are 1 and 3.
            if (++run == longest)
                modes.push_back(w[k]);
        } else {
            run = 1;
        }
    }
    return modes;
}

} // namespace

double medianOfSorted(const double *w, std::size_t count) {
    if (count == 0)
        rt::raise(msg::RangeError);
    const std::size_t mid = count / 2;
    if (count % 2 == 1)
        return w[mid];
    return rt::RoundToDouble(rt::Divide(static_cast<rt::extended>(w[mid]) + w[mid - 1], 2));
}

std::vector<double> modesOf(const double *values, std::size_t count) {
    std::vector<double> w(values, values + count);
    rt::SortAscending(w);
    return modesOfSorted(w);
}

std::vector<StatRow> summaryRows(double minimum, double maximum, double mean) {
    return {{text::Minimum, rt::FloatToStr(minimum)},
            {text::Maximum, rt::FloatToStr(maximum)},
            {text::Mean, rt::FloatToStr(mean)}};
}

StatRow medianRow(double median) {
    return {text::Median, rt::FloatToStr(median)};
}

std::string modeLabel(std::size_t n, std::size_t m) {
    return m == 1 ? std::string(text::Mode) : text::Mode + std::to_string(n);
}

std::vector<StatRow> modeRows(const std::vector<double> &modes) {
    std::vector<StatRow> rows;
    rows.reserve(modes.size());
    for (std::size_t n = 1; n <= modes.size(); ++n)
        rows.push_back({modeLabel(n, modes.size()), rt::FloatToStr(modes[n - 1])});
    return rows;
}

Statistics computeStatistics(DataSet set) {
    Statistics s;
    s.minimum = set.minimum;
    s.maximum = set.maximum;
    s.mean = meanOf(set.sum, set.values.size());
    // One sort serves the median and the modes, in the set's own storage.
    rt::SortAscending(set.values);
    // Both calls rely on the sort above; on unsorted values they would give wrong results without
    // any error.
    s.median = medianOfSorted(set.values.data(), set.values.size());
    s.modes = modesOfSorted(set.values);
    return s;
}

std::vector<StatRow> statisticsRows(const Statistics &stats) {
    std::vector<StatRow> rows = summaryRows(stats.minimum, stats.maximum, stats.mean);
    rows.push_back(medianRow(stats.median));
    for (StatRow &r : modeRows(stats.modes))
        rows.push_back(std::move(r));
    return rows;
}

} // namespace data
