// A data file and its problem file as the load reads them: the values, the statistics, the median and the
// modes; the problem file's text.
#include "MemoryFile.h"
#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "runtime/Error.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const MemoryFile file(bytes);
    try {
        const std::size_t lines = data::countDataLines(file.path());
        data::DataSet set;
        data::readDataValues(file.path(), set, lines);
        if (set.values.size() != set.texts.size() || set.values.size() > lines)
            std::abort();
        data::statisticsRows(data::computeStatistics(set));
    } catch (const rt::Error &) {
    }
    if (!data::isValidUtf8(data::problemText(bytes)))
        std::abort();
    return 0;
}
