/*
 * Measures the columns first, then draws the cells column by column. Both passes depend on the
 * canvas's current font, so the font is shrunk to fit before padding and row height are fixed.
 * Rows may differ in length; the longest sets the number of columns.
 */
#include "plot/TextTable.h"

#include <algorithm>

namespace plot {

namespace {

// Padding in the font's own measure, so the table keeps its proportions at any resolution.
int paddingOf(Canvas &canvas) {
    return std::max(2, canvas.TextWidth("0") / 2);
}

std::vector<int> columnWidths(Canvas &canvas, const std::vector<std::vector<std::string>> &rows,
                              std::size_t cols) {
    const int pad = paddingOf(canvas);
    std::vector<int> widths(cols, 0);
    for (const auto &row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], canvas.TextWidth(row[c]) + 2 * pad);
    return widths;
}

int sum(const std::vector<int> &widths) {
    int total = 0;
    for (int w : widths)
        total += w;
    return total;
}

} // namespace

int drawTextTable(Canvas &canvas, const std::vector<std::vector<std::string>> &rows, int left, int top,
                  int maxWidth) {
    DrawingScope drawing(canvas);
    std::size_t cols = 0;
    for (const auto &row : rows)
        cols = std::max(cols, row.size());
    if (rows.empty() || cols == 0)
        return top;
    canvas.pen.style = PenStyle::psSolid;
    canvas.pen.color = clBlack;
    canvas.font.color = clBlack;
    std::vector<int> widths = columnWidths(canvas, rows, cols);
    // Padding shrinks with the font too, so the widths are measured anew after each step. The
    // extra 1 is the closing right border. At size 4 the loop gives up, and the table may still
    // exceed maxWidth.
    while (maxWidth > 0 && sum(widths) + 1 > maxWidth && canvas.font.size > 4) {
        --canvas.font.size;
        widths = columnWidths(canvas, rows, cols);
    }
    const int pad = paddingOf(canvas);
    const int rowHeight = canvas.TextHeight("0") + 2 * pad;
    int x = left;
    for (std::size_t c = 0; c < cols; ++c) {
        int y = top;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Headings on grey, as the grids show their fixed cells.
            canvas.SetBrushColor(r == 0 || c == 0 ? 0xF0F0F0 : clWhite);
            // One pixel beyond the cell's width and height, so neighbours overlap in a single
            // border line: at width 30, a cell from 0 ends at 31 and the next starts at 30.
            canvas.Rectangle(x, y, x + widths[c] + 1, y + rowHeight + 1);
            // A short row's absent cells are still drawn, with empty text.
            const std::string &text = c < rows[r].size() ? rows[r][c] : std::string();
            const int tx = (r == 0 || c == 0) ? x + pad : x + widths[c] - pad - canvas.TextWidth(text);
            canvas.TextOut(tx, y + pad, text);
            y += rowHeight;
        }
        x += widths[c];
    }
    canvas.SetBrushColor(clWhite);
    return top + static_cast<int>(rows.size()) * rowHeight;
}

} // namespace plot
