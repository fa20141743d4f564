#pragma once
// The load's routines over dataValues: the median, and the mode rows of the main window's statistics grid.
#include <cstdint>

// Median of dataValues slots 0 to lastIndex; dataValues is left as it is.
double computeMedian(std::int64_t lastIndex);
// Writes the modes of dataValues slots 0 to lastIndex into the statistics grid: row count m + 5, one labelled
// row per mode from row 5 on.
void listModes(std::int64_t lastIndex);
