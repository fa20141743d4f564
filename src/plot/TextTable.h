#pragma once
// A table of text cells ruled in black, drawn through the canvas: the summaries beside a printed chart.
#include "plot/Canvas.h"

#include <string>
#include <vector>

namespace plot {

// Draws `rows` (the first one a heading, each row's first cell a label) with its top left at (left, top),
// each column as wide as its widest text, numbers right-aligned; returns the table's bottom edge. With a
// `maxWidth`, a table wider than that at the canvas's font size takes the largest smaller size (whole points,
// down to 4) at which it fits.
int drawTextTable(Canvas &canvas, const std::vector<std::vector<std::string>> &rows, int left, int top,
                  int maxWidth = 0);

} // namespace plot
