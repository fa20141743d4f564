// The detailed frequency table with every input of the table build fuzzed and the decimals of its relative
// columns: its columns agree with its classes, and its frequencies add up to its total.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "MemoryFile.h"
#include "runtime/Error.h"
#include "table/core/DetailedTable.h"
#include "table/core/MemoryTable.h"

#include <cstdint>
#include <numeric>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const int places =
        table::kMinPlaces + input.number<std::uint8_t>() % (table::kMaxPlaces - table::kMinPlaces + 1);
    table::MemoryInputs in;
    in.classStart = input.text();
    in.classWidth = input.text();
    in.dataCount = input.text();
    in.minimum = input.text();
    in.maximum = input.text();
    in.axisMax = input.text();
    const MemoryFile file(input.rest());
    in.path = file.path();
    table::MemoryGrid grid;
    table::DetailedResult r;
    try {
        r = table::BuildDetailedTable(in, grid, places);
    } catch (const rt::Error &) {
        return 0;
    }
    if (!r.built)
        return 0;
    const auto k = static_cast<std::size_t>(r.classCount);
    FUZZ_CHECK(r.boundaries.size() == k + 1 && r.marks.size() == k && r.frequencies.size() == k);
    for (std::size_t i = 0; i < k; ++i)
        FUZZ_CHECK(r.boundaries[i] < r.boundaries[i + 1] && r.frequencies[i] >= 0);
    FUZZ_CHECK(std::accumulate(r.frequencies.begin(), r.frequencies.end(), std::int64_t{0}) == r.total);
    FUZZ_CHECK(r.lines.size() == 3);
    FUZZ_CHECK(grid.colCount == table::kDetailColumns);
    return 0;
}
