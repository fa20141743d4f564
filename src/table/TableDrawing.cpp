/*
 * Reads StringGrid2 through the global Form2, which must exist by then, and hands its size and
 * texts to table::DrawFrequencyTable.
 */
#include "table/TableDrawing.h"

#include "shell/Unit2.h"
#include "table/core/DrawFrequencyTable.h"

void DrawFrequencyTable(kg::TCanvas &canvas, int X, int Y, int &Right, int &Bottom) {
    platform::TStringGrid *grid = Form2->StringGrid2;
    table::TableCells cells;
    cells.cols = grid->ColCount();
    cells.rows = grid->RowCount();
    cells.cell = [grid](int c, int r) { return grid->CellText(c, r); };
    table::DrawFrequencyTable(canvas, cells, X, Y, Right, Bottom);
}
