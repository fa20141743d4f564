#include "data/core/Quartiles.h"

#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/SortDoubles.h"

namespace data {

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
    s.range = rt::DecimalDifference(s.maximum, s.minimum);
    s.iqr = rt::DecimalDifference(s.q3, s.q1);
    s.mean = meanOf(set.sum, w.size());
    if (sorted)
        *sorted = std::move(w);
    return s;
}

Whiskers whiskersOf(const Summary &s, const std::vector<double> &sorted, bool outliers) {
    Whiskers w{s.minimum, s.maximum, {}};
    if (!outliers || sorted.empty())
        return w;
    const rt::extended reach = static_cast<rt::extended>(s.iqr) * 1.5L;
    const rt::extended lowFence = static_cast<rt::extended>(s.q1) - reach;
    const rt::extended highFence = static_cast<rt::extended>(s.q3) + reach;
    bool lowSet = false;
    for (double v : sorted) {
        if (v < lowFence || v > highFence) {
            w.outliers.push_back(v);
            continue;
        }
        if (!lowSet) {
            w.low = v;
            lowSet = true;
        }
        w.high = v;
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
            {text::Mean, rt::FloatToStr(s.mean)}};
}

} // namespace data
