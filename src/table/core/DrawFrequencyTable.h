#pragma once
// The frequency table drawn with a title and ruled lines onto any canvas (the printed table).
#include "plot/Canvas.h"

#include <functional>
#include <string>

namespace table {

// The cells a drawing shows: columns 0 .. cols-1, rows 0 .. rows-1.
struct TableCells {
    int cols = 0;
    int rows = 0;
    std::function<std::string(int col, int row)> cell;
    std::string title = "度数分布表";
};

// Draws the table with its top-left corner at (x, y); gives back the x of the right-hand line and the y of
// the bottom line. Leaves the canvas font at 12 points.
void DrawFrequencyTable(plot::Canvas &canvas, const TableCells &cells, int x, int y, int &right, int &bottom);

} // namespace table
