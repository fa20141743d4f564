// The comparison's shared classes: boundaries from a start and a width up to the highest value of all the
// sets, and each set's frequencies on them by the table's counting rule.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "runtime/Error.h"
#include "table/core/SharedClasses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const double start = input.number<double>();
    const double width = input.number<double>();
    // The fields and the files give finite numbers only.
    if (!std::isfinite(start) || !std::isfinite(width))
        return 0;
    std::vector<double> values;
    while (!input.empty() && values.size() < 4096) {
        const double v = input.number<double>();
        if (std::isfinite(v))
            values.push_back(v);
    }
    if (values.empty())
        return 0;
    const double highest = *std::max_element(values.begin(), values.end());
    std::vector<rt::extended> b;
    try {
        b = table::sharedBoundaries(start, width, highest);
    } catch (const rt::Error &) {
        return 0;
    }
    if (b.empty())
        return 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        FUZZ_CHECK(b[i] < b[i + 1]);
    std::vector<std::int64_t> f;
    try {
        f = table::classFrequencies(values, b);
    } catch (const rt::Error &) {
        return 0;
    }
    FUZZ_CHECK(f.size() + 1 == b.size());
    for (const std::int64_t c : f)
        FUZZ_CHECK(c >= 0);
    FUZZ_CHECK(std::accumulate(f.begin(), f.end(), std::int64_t{0}) <=
               static_cast<std::int64_t>(values.size()));
    return 0;
}
