// The frequency table build with every input fuzzed: first-class lower bound, class width, number of data,
// minimum, maximum, X-axis maximum, units, the relative switch and the data file.
#include "FuzzInput.h"
#include "MemoryFile.h"
#include "runtime/Error.h"
#include "table/core/MemoryTable.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    table::MemoryInputs in;
    in.relative = input.number<std::uint8_t>() & 1;
    in.classStart = input.text();
    in.classWidth = input.text();
    in.dataCount = input.text();
    in.minimum = input.text();
    in.maximum = input.text();
    in.axisMax = input.text();
    in.xUnitText = input.text();
    in.yUnitText = input.text();
    const MemoryFile file(input.rest());
    in.path = file.path();
    table::MemoryGrid grid;
    try {
        table::BuildFrequencyTable(in, grid);
    } catch (const rt::Error &) {
    }
    return 0;
}
