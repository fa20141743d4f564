#include "table/core/DrawFrequencyTable.h"

#include "runtime/Cp932.h"
#include "runtime/Extended.h"

#include <vector>

namespace table {

void DrawFrequencyTable(plot::Canvas &canvas, const TableCells &cells, int x, int y, int &right,
                        int &bottom) {
    const std::string &title = cells.title;
    canvas.font.size = 14;
    canvas.TextOut(x, y, title);
    const int H = canvas.TextHeight(title);

    canvas.font.size = 12;
    const int RH = canvas.TextHeight("度数") + 6;
    const int U = canvas.TextWidth("度") / 2;

    const int C = cells.cols;
    const int R = cells.rows;
    // Column widths in units of one byte of text: the longest cell plus one.
    std::vector<int> w(C > 0 ? C : 0);
    int W = 0;
    for (int c = 0; c < C; ++c) {
        // A grid has at least one row; a caller's table of none has no heading to measure.
        w[c] = R > 0 ? rt::Cp932Length(cells.cell(c, 0)) : 0;
        for (int r = 1; r < R; ++r) {
            const int len = rt::Cp932Length(cells.cell(c, r));
            if (len > w[c])
                w[c] = len;
        }
        w[c] += 1;
        W += w[c];
    }

    const int Y0 = y + H + 4;
    bottom = Y0 + R * RH;

    int lx = x;
    for (int i = 0; i <= C; ++i) {
        canvas.MoveTo(lx, Y0);
        canvas.LineTo(lx, bottom);
        if (i < C)
            lx += w[i] * U;
    }

    int ry = Y0;
    for (int r = 0; r < R; ++r) {
        canvas.MoveTo(x, ry);
        canvas.LineTo(x + W * U, ry);
        int cx = x;
        for (int c = 0; c < C; ++c) {
            const std::string text = cells.cell(c, r);
            const int L = rt::Cp932Length(text);
            int indent;
            if (c == 0) {
                indent = ((w[0] - L) * U) / 2; // centred
            } else {
                // The text ends half a unit before the column's right-hand line.
                const rt::extended e = (static_cast<rt::extended>(w[c] - L) - 0.5L) * U;
                indent = static_cast<int>(rt::Trunc(e));
            }
            canvas.TextOut(cx + indent, ry + 3, text);
            cx += w[c] * U;
        }
        ry += RH;
    }
    canvas.MoveTo(x, ry);
    canvas.LineTo(x + W * U, ry);
    right = x + W * U;
}

} // namespace table
