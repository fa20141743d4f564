#pragma once
// The detailed frequency table: the table build's classes and frequencies with class marks, relative,
// cumulative and cumulative relative frequencies, and the range, modes and mean read from the table. It runs
// the table build itself (same inputs, same classes, same errors and warnings) and adds its own columns.
#include "table/core/FrequencyTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace table {

inline constexpr int kDetailColumns = 6;
// Decimals of the relative columns: 2 unless chosen from 1 to 4.
inline constexpr int kDefaultPlaces = 2;
inline constexpr int kMinPlaces = 1;
inline constexpr int kMaxPlaces = 4;

struct DetailedResult {
    bool built = false; // false: the table build ended at the "no data" warning
    std::int32_t classCount = 0;
    std::vector<rt::extended> boundaries;  // B(0) .. B(classCount)
    std::vector<double> marks;             // the class marks as column 1 shows them
    std::vector<std::int64_t> frequencies; // f_1 .. f_classCount
    std::int64_t total = 0;                // T
    // The three lines under the table: labels and values (values empty when T is 0).
    std::vector<std::pair<std::string, std::string>> lines;
};

// Builds the detailed table into `out` (6 columns, a header row, one row per class, the total row); the
// table build's warnings go to `out` as they come up. The inputs' relative-column choice belongs to the main
// table and is not asked. Throws rt::Error as the table build does.
DetailedResult BuildDetailedTable(TableInputs &in, TableOutput &out, int places);

} // namespace table
