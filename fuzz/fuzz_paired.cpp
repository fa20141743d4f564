// Two-variable data and the spread of one variable, as `correlation`, `scatter` and `deviation` compute
// them: a file of pairs read by its rules (separators, heading, encodings), two columns chosen by the
// leading texts, the correlation of the pairs, and the working table of each column.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "data/core/Correlation.h"
#include "data/core/DataFile.h"
#include "data/core/PairedData.h"
#include "data/core/Spread.h"
#include "runtime/Error.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The working table of one column: a line per value, 偏差値 exactly when the spread is not zero.
void checkDeviationTable(const std::vector<double> &values) {
    data::DeviationTable t;
    try {
        t = data::deviationTable(values);
    } catch (const rt::Error &) {
        return;
    }
    FUZZ_CHECK(t.lines.size() == values.size());
    const bool noSpread = t.standardDeviation == "0";
    FUZZ_CHECK(t.scores != noSpread);
    for (const data::DeviationLine &l : t.lines)
        FUZZ_CHECK(l.score.empty() == noSpread);
    FUZZ_CHECK(!t.variance.empty() && t.variance[0] != '-');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size) {
    FuzzInput input(bytes, size);
    const std::string xColumn = input.text();
    const std::string yColumn = input.text();
    const std::string text = data::fileText(input.rest());
    data::PairedData pairs;
    try {
        pairs = data::choosePair(data::parsePairedTable(text, "f.csv"), "f.csv", xColumn, yColumn);
    } catch (const rt::Error &) {
        return 0;
    }
    FUZZ_CHECK(pairs.x.size() == pairs.y.size() && pairs.x.size() >= 2);
    checkDeviationTable(pairs.x);
    checkDeviationTable(pairs.y);
    try {
        const data::Correlation c = data::correlate(pairs);
        FUZZ_CHECK(c.count == pairs.x.size());
        FUZZ_CHECK(!std::isnan(c.coefficient) && c.coefficient >= -1 && c.coefficient <= 1);
        FUZZ_CHECK(c.deviationX >= 0 && c.deviationY >= 0);
        const std::string shown = data::coefficientTwoDecimals(c.coefficient);
        FUZZ_CHECK(shown.size() >= 4 && data::correlationReading(shown) != nullptr);
        FUZZ_CHECK(data::correlationRows(c).size() == 7);
    } catch (const rt::Error &) {
        // All x or all y equal: r is undefined, and says so.
    }
    return 0;
}
