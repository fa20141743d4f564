#pragma once
// The printed table of the main window's frequency table grid.
#include "plot/Canvas.h"

// Draws tableGrid of the main window as a ruled table with its title at (X, Y).
void DrawFrequencyTable(plot::Canvas &canvas, int X, int Y, int &Right, int &Bottom);
