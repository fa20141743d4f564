#pragma once
// The printed table of the main window's frequency table grid.
#include "plot/Canvas.h"

namespace platform {
class StringGrid;
}

// Draws the table `grid` shows as a ruled table with its title at (X, Y).
void DrawFrequencyTable(const platform::StringGrid &grid, plot::Canvas &canvas, int X, int Y, int &Right,
                        int &Bottom);
