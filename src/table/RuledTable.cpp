/*
 * Draws a table in two steps: layoutRuledTable measures the title and the cells, and
 * drawRuledTable places rules and texts by those measures. Both need the same cells and a canvas
 * with the same font metrics, or texts would no longer fit their columns. One layout can serve
 * several calls with successive row ranges.
 */
#include "table/RuledTable.h"

#include <algorithm>

namespace table {

namespace {
constexpr int kTitleSize = 14;
constexpr int kCellSize = 12;
} // namespace

RuledTableLayout layoutRuledTable(plot::Canvas &canvas, const TableCells &cells) {
    RuledTableLayout layout;
    canvas.font.size = kTitleSize;
    layout.titleHeight = canvas.TextHeight(cells.title) + 4;
    // Row height and column widths are measured in the cell font, so the size has to change before
    // them.
    canvas.font.size = kCellSize;
    layout.rowHeight = canvas.TextHeight("度数") + 6;
    // Half a 度 of room on either side of the widest text.
    const int room = canvas.TextWidth("度");
    for (int c = 0; c < cells.cols; ++c) {
        int widest = 0;
        for (int r = 0; r < cells.rows; ++r)
            widest = std::max(widest, canvas.TextWidth(cells.cell(c, r)));
        layout.columnWidths.push_back(widest + room);
        layout.width += widest + room;
    }
    return layout;
}

int drawRuledTable(plot::Canvas &canvas, const TableCells &cells, const RuledTableLayout &layout, int x,
                   int y, int first, int end, bool withTitle) {
    if (withTitle) {
        canvas.font.size = kTitleSize;
        canvas.TextOut(x, y, cells.title);
        y += layout.titleHeight;
    }
    canvas.font.size = kCellSize;
    const int half = canvas.TextWidth("度") / 2;
    std::vector<int> rows{0};
    // Starting at 1 or later keeps the heading from appearing twice: `first` 0 and `end` 3 give
    // rows 0, 1, 2.
    for (int r = std::max(first, 1); r < std::min(end, cells.rows); ++r)
        rows.push_back(r);
    const int bottom = y + static_cast<int>(rows.size()) * layout.rowHeight;

    int lineX = x;
    for (std::size_t c = 0; c <= layout.columnWidths.size(); ++c) {
        canvas.MoveTo(lineX, y);
        canvas.LineTo(lineX, bottom);
        if (c < layout.columnWidths.size())
            lineX += layout.columnWidths[c];
    }
    int rowY = y;
    for (int r : rows) {
        canvas.MoveTo(x, rowY);
        canvas.LineTo(x + layout.width, rowY);
        int cellX = x;
        for (int c = 0; c < cells.cols; ++c) {
            const std::string text = cells.cell(c, r);
            const int w = layout.columnWidths[static_cast<std::size_t>(c)];
            const int textWidth = canvas.TextWidth(text);
            // With w = 60, half = 8 and a text 30 wide, column 0 indents by 15 and the others by
            // 22.
            const int indent = c == 0 ? (w - textWidth) / 2 : w - half - textWidth;
            canvas.TextOut(cellX + indent, rowY + 3, text);
            cellX += w;
        }
        rowY += layout.rowHeight;
    }
    // The loop rules only the top of each row, so the last row is closed here.
    canvas.MoveTo(x, rowY);
    canvas.LineTo(x + layout.width, rowY);
    return rowY;
}

} // namespace table
