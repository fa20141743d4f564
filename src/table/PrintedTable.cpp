/*
 * Wraps a grid's size and cell texts in a TableCells and leaves the drawing to
 * table::DrawFrequencyTable.
 */
#include "table/PrintedTable.h"

#include "platform/StringGrid.h"
#include "table/core/DrawFrequencyTable.h"

void DrawFrequencyTable(const platform::StringGrid &grid, plot::Canvas &canvas, int X, int Y, int &Right,
                        int &Bottom) {
    table::TableCells cells;
    cells.cols = grid.ColCount();
    cells.rows = grid.RowCount();
    // Captures the grid by reference, so `cells` must not outlive it.
    cells.cell = [&grid](int c, int r) { return grid.CellText(c, r); };
    table::DrawFrequencyTable(canvas, cells, X, Y, Right, Bottom);
}
