/*
 * Wraps the table's class and counting rules for use without a grid: boundaries are made once,
 * then each data set is counted against them.
 */
#include "table/core/SharedClasses.h"

#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "table/core/Classes.h"
#include "table/core/TableMessages.h"

namespace table {

std::vector<rt::extended> sharedBoundaries(double start, double width, double highest) {
    const std::int32_t k = ClassCount(start, width, highest);
    if (k <= 0)
        return {};
    return classBoundaries(k, start, width);
}

std::vector<std::int64_t> classFrequencies(const std::vector<double> &values,
                                           const std::vector<rt::extended> &boundaries) {
    std::vector<std::int64_t> counts;
    if (boundaries.size() < 2)
        return counts;
    const ValueCounter counter(values, 0);
    // Each frequency is the difference of two neighbouring counts, so a value equal to a boundary
    // belongs to the class that starts there.
    std::int64_t below = counter.countBelow(boundaries.front());
    for (std::size_t i = 1; i < boundaries.size(); ++i) {
        const std::int64_t next = counter.countBelow(boundaries[i]);
        counts.push_back(next - below);
        below = next;
    }
    return counts;
}

} // namespace table
