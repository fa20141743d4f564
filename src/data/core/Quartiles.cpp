#include "data/core/Quartiles.h"

#include "data/core/DataTableTexts.h"
#include "data/core/Spread.h"
#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "runtime/Error.h"
#include "runtime/ExactDecimal.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/SortDoubles.h"

#include <algorithm>
#include <functional>

namespace data {

namespace {

// The median of w[0 .. count) in units of 10^-(decimals + 1), from the values' units at `decimals`.
std::int64_t medianUnits(const double *w, std::size_t count, int decimals) {
    std::int64_t a = 0, b = 0;
    const std::size_t mid = count / 2;
    rt::ToUnits(w[mid], decimals, a);
    if (count % 2 == 1)
        return a * 10;
    rt::ToUnits(w[mid - 1], decimals, b);
    return (a + b) * 5;
}

// Range, IQR and the quartiles' units at the data's decimal scale; false where the data have none.
bool exactSpreads(const std::vector<double> &w, std::size_t half, Summary &s) {
    const int d = rt::DataDecimals(w);
    std::int64_t low = 0, high = 0;
    // Every value lies between the extremes, so their units bound all the others'.
    if (d < 0 || !rt::ToUnits(s.minimum, d, low) || !rt::ToUnits(s.maximum, d, high))
        return false;
    s.decimals = d;
    if (half == 0) {
        s.q1Units = s.q3Units = medianUnits(w.data(), w.size(), d);
    } else {
        s.q1Units = medianUnits(w.data(), half, d);
        s.q3Units = medianUnits(w.data() + (w.size() - half), half, d);
    }
    s.range = rt::FromUnits(high - low, d);
    s.iqr = rt::FromUnits(s.q3Units - s.q1Units, d + 1);
    return true;
}

} // namespace

Summary summarise(DataSet set, std::vector<double> *sorted) {
    std::vector<double> &w = set.values;
    if (w.empty())
        rt::raise(msg::RangeError);
    rt::SortAscending(w);
    Summary s;
    s.count = w.size();
    s.minimum = set.minimum;
    s.maximum = set.maximum;
    s.median = medianOfSorted(w.data(), w.size());
    const std::size_t half = w.size() / 2;
    if (half == 0) {
        s.q1 = s.q3 = s.median;
    } else {
        s.q1 = medianOfSorted(w.data(), half);
        s.q3 = medianOfSorted(w.data() + (w.size() - half), half);
    }
    if (!exactSpreads(w, half, s)) {
        s.range = rt::DecimalDifference(s.maximum, s.minimum);
        s.iqr = rt::DecimalDifference(s.q3, s.q1);
    }
    s.mean = meanOf(set.sum, w.size());
    // The decimal scale found for the range serves the spread too (-1: none, or too many digits for units).
    const Spread spread = spreadWithoutDeviations(w, s.decimals);
    s.variance = spread.variance;
    s.standardDeviation = spread.standardDeviation;
    if (sorted)
        *sorted = std::move(w);
    return s;
}

Whiskers whiskersOf(const Summary &s, const std::vector<double> &sorted, bool outliers) {
    Whiskers w{s.minimum, s.maximum, {}};
    if (!outliers || sorted.empty())
        return w;
    // below(v), above(v): at or beyond that fence, and off the box (which the fences reach at an IQR of 0).
    std::function<bool(double)> below, above;
    if (s.decimals >= 0) {
        // Whole numbers of units of 10^-(d + 2): quartiles times 10, 1.5 IQR as 15 IQR units.
        const std::int64_t reach = 15 * (s.q3Units - s.q1Units);
        const std::int64_t q1 = s.q1Units * 10, q3 = s.q3Units * 10;
        const std::int64_t lowFence = q1 - reach, highFence = q3 + reach;
        const int d = s.decimals;
        const auto unitsOf = [d](double v) {
            std::int64_t units = 0;
            rt::ToUnits(v, d, units);
            return units * 100;
        };
        below = [=](double v) {
            const std::int64_t units = unitsOf(v);
            return units <= lowFence && units < q1;
        };
        above = [=](double v) {
            const std::int64_t units = unitsOf(v);
            return units >= highFence && units > q3;
        };
    } else {
        const rt::extended reach = static_cast<rt::extended>(s.iqr) * 1.5L;
        const rt::extended lowFence = static_cast<rt::extended>(s.q1) - reach;
        const rt::extended highFence = static_cast<rt::extended>(s.q3) + reach;
        below = [=](double v) { return v <= lowFence && v < s.q1; };
        above = [=](double v) { return v >= highFence && v > s.q3; };
    }
    // Both tests rise with the value: the outliers below are a run at the start of the sorted values, those
    // above a run at the end, found by halving rather than by testing a million values on every drawing.
    const auto first = std::partition_point(sorted.begin(), sorted.end(), below);
    const auto last = std::partition_point(first, sorted.end(), [&](double v) { return !above(v); });
    w.outliers.assign(sorted.begin(), first);
    w.outliers.insert(w.outliers.end(), last, sorted.end());
    if (first != last) {
        w.low = *first;
        w.high = *(last - 1);
    }
    return w;
}

std::string dataSetName(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0)
        name.resize(name.size() - 4);
    return name;
}

std::vector<std::pair<std::string, std::string>> summaryTableRows(const Summary &s) {
    return {{text::Count, rt::IntToStr(static_cast<long long>(s.count))},
            {text::Minimum, rt::FloatToStr(s.minimum)},
            {text::FirstQuartile, rt::FloatToStr(s.q1)},
            {text::Median, rt::FloatToStr(s.median)},
            {text::ThirdQuartile, rt::FloatToStr(s.q3)},
            {text::Maximum, rt::FloatToStr(s.maximum)},
            {text::Range, rt::FloatToStr(s.range)},
            {text::InterquartileRange, rt::FloatToStr(s.iqr)},
            {text::Mean, rt::FloatToStr(s.mean)},
            {text::Variance, rt::FloatToStr(s.variance)},
            {text::StandardDeviation, rt::FloatToStr(s.standardDeviation)}};
}

std::vector<std::pair<std::string, std::string>> summaryTableRows(const Summary &s, std::size_t missing) {
    std::vector<std::pair<std::string, std::string>> rows = summaryTableRows(s);
    rows.insert(rows.begin() + 1, {text::MissingCount, rt::IntToStr(static_cast<long long>(missing))});
    return rows;
}

} // namespace data
