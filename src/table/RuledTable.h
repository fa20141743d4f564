#pragma once
// The detailed table drawn as a ruled table onto any canvas (the copied picture and the printed pages), each
// column as wide as its widest text measured in the canvas's font, so that no text runs into the next one.
#include "plot/Canvas.h"
#include "table/core/DrawFrequencyTable.h"

#include <vector>

namespace table {

struct RuledTableLayout {
    std::vector<int> columnWidths;
    int titleHeight = 0; // the title line and the gap under it
    int rowHeight = 0;
    int width = 0;
};

// Measures the cells and the title in the table's fonts (title 14 points, cells 12 points).
RuledTableLayout layoutRuledTable(plot::Canvas &canvas, const TableCells &cells);

// Draws, from (x, y), the title when `withTitle`, the heading row 0 and the rows `first` .. `end` - 1 (a
// table that continues on another page repeats its heading there); gives back the y of the bottom line.
// Column 0 is centred, the others end half a 度 before their right-hand line. Leaves the font at 12 points.
int drawRuledTable(plot::Canvas &canvas, const TableCells &cells, const RuledTableLayout &layout, int x,
                   int y, int first, int end, bool withTitle);

} // namespace table
