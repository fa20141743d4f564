#pragma once
// Classes shared by several data sets (the comparison's polygons): boundaries and counting by the frequency
// table's own rules, so each set's frequencies are those its own table would show on these classes.
#include "runtime/Extended.h"

#include <cstdint>
#include <vector>

namespace table {

// B(0) .. B(k) for classes from `start`, `width` apart, up to the class that holds `highest`; k as the table
// build counts classes up to an X-axis maximum of `highest` (its errors included: a negative width, a start
// above the data, too many classes), and neighbouring boundaries that read alike. No classes: an empty list.
std::vector<rt::extended> sharedBoundaries(double start, double width, double highest);

// The frequency of each class B(i-1) .. B(i), i = 1 .. k (element i - 1), by the table's counting rule.
std::vector<std::int64_t> classFrequencies(const std::vector<double> &values,
                                           const std::vector<rt::extended> &boundaries);

} // namespace table
