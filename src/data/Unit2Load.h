#pragma once
// The load's routines over DataValues: the median, and the mode rows of the main window's statistics grid.
#include <cstdint>

// Median of DataValues slots 0 to LastIndex; DataValues is left as it is.
double ComputeMedian(std::int64_t LastIndex);
// Writes the modes of DataValues slots 0 to LastIndex into the statistics grid: row count m + 5, one labelled
// row per mode from row 5 on.
void ListModes(std::int64_t LastIndex);
