#pragma once
// The analysis charts in words, for screen readers: the parts of what a chart area shows, from which the
// windows make their chart areas' descriptions (UTF-8).
#include "data/core/Quartiles.h"
#include "runtime/Extended.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// One set's box plot: its name, then the five numbers and the mean as the summary table writes them; with
// the outliers marked, the outliers (or that there are none) and, when there are some, where the whiskers
// end: "1組：最小値 142、第1四分位数 150、中央値 155、第3四分位数 160、最大値 190、平均値 155.2、
// 外れ値 185、190、ひげ 142～171".
std::string boxPlotDescription(const std::string &name, const Summary &s, const Whiskers &w,
                               bool outliersMarked);

// The classes B(0) .. B(k) with their frequencies f(1) .. f(k) (elements 0 .. k-1), as the main chart's
// description gives them: "階級 140～145 度数 3、階級 145～150 度数 7".
std::string frequenciesDescription(const std::vector<rt::extended> &boundaries,
                                   const std::vector<std::int64_t> &frequencies);

// One set's relative frequencies on the classes, frequency / total rounded halves up to `places` decimals
// as the detailed table writes them: "1組：階級 140～145 0.05、階級 145～150 0.18".
std::string sharesDescription(const std::string &name, const std::vector<rt::extended> &boundaries,
                              const std::vector<std::int64_t> &frequencies, std::int64_t total, int places);

} // namespace data
