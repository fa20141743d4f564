#pragma once
// The printed table of the main window's frequency table grid.
#include "kihongraph/Canvas.h"

// Draws StringGrid2 of the main window as a ruled table with its title at (X, Y).
void DrawFrequencyTable(kg::TCanvas &canvas, int X, int Y, int &Right, int &Bottom);
