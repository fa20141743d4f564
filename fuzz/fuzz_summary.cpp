// The summary of a data file as `summary` and the box plot windows make it: the values read by the load's
// rules, the quartiles, the fences and outliers (with and without them), the spread and the summary table's
// texts.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "MemoryFile.h"
#include "data/core/DataFile.h"
#include "data/core/Quartiles.h"
#include "runtime/Error.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const MemoryFile file(input.rest());
    data::DataSet set;
    try {
        data::readDataValues(file.path(), set, 0, rt::TextReader::Pipes::Refused, data::Texts::Drop);
    } catch (const rt::Error &) {
        return 0;
    }
    if (set.values.empty())
        return 0;
    const std::size_t n = set.values.size();
    std::vector<double> sorted;
    data::Summary s;
    try {
        s = data::summarise(std::move(set), &sorted);
    } catch (const rt::Error &) {
        return 0; // a range or a sum beyond the doubles: the summary's own message
    }
    FUZZ_CHECK(s.count == n && sorted.size() == n);
    FUZZ_CHECK(std::is_sorted(sorted.begin(), sorted.end()));
    FUZZ_CHECK(s.minimum == sorted.front() && s.maximum == sorted.back());
    FUZZ_CHECK(s.minimum <= s.q1 && s.q1 <= s.median && s.median <= s.q3 && s.q3 <= s.maximum);
    FUZZ_CHECK(s.range >= 0 && s.iqr >= 0);
    for (const bool outliers : {false, true}) {
        const data::Whiskers w = data::whiskersOf(s, sorted, outliers);
        FUZZ_CHECK(s.minimum <= w.low && w.low <= w.high && w.high <= s.maximum);
        FUZZ_CHECK(std::is_sorted(w.outliers.begin(), w.outliers.end()));
        if (!outliers)
            FUZZ_CHECK(w.outliers.empty() && w.low == s.minimum && w.high == s.maximum);
        // Every value is an outlier or lies between the whiskers, never both; the box lies between them.
        std::size_t inside = 0;
        for (const double v : sorted)
            inside += v >= w.low && v <= w.high;
        FUZZ_CHECK(inside + w.outliers.size() == n);
        for (const double v : w.outliers)
            FUZZ_CHECK(v < w.low || v > w.high);
        FUZZ_CHECK(w.low <= s.q1 && s.q3 <= w.high);
    }
    const auto rows = data::summaryTableRows(s);
    FUZZ_CHECK(rows.size() == 11);
    FUZZ_CHECK(!(s.variance < 0) && !(s.standardDeviation < 0));
    for (const auto &[label, value] : rows)
        FUZZ_CHECK(!label.empty() && !value.empty());
    return 0;
}
