#pragma once
// The chart renderers, drawing onto any canvas, and what they draw from (ChartParams.h).
#include "plot/Canvas.h"
#include "plot/ChartParams.h"

#include <cstdint>

namespace plot {

// The charts of a frequency table: the main window's two kinds (its radio group's item indexes), then the
// detailed table's two.
enum class ChartKind { Histogram = 0, Polygon = 1, RelativePolygon = 2, Cumulative = 3 };

// The kind's name as captions and file names show it ("ヒストグラム", "度数多角形", ...).
const char *chartKindCaption(ChartKind kind);

// Draws the chart of `kind`; a value outside the kinds draws nothing.
void drawChart(Canvas &canvas, ChartKind kind, const ChartParams &para, const ChartRect &rect,
               const Frequencies &counts);

// Whether `classCount` classes each get a slot at least one pixel wide in a chart `width` pixels wide. With
// more, the boundary labels have no room: their rule divides by the slot's width, an error.
bool classesFitChart(std::int64_t classCount, int width);

void drawHistogram(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);
void drawPolygon(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);
// The relative frequency polygon: the frequency polygon's points at the heights f / T on a scale of shares
// (grid lines 1, 2 or 5 times a power of ten apart, up to one step beyond the highest share), T the total
// frequency; the caption 相対度数 stands above the Y axis in place of the frequency unit. On both share
// charts the boundary labels stay a blank apart, on the screen and on paper alike.
void drawRelativePolygon(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);
// The cumulative relative frequency line: (B(0), 0) and (B(i), (f_1 + ... + f_i) / T) on a scale of shares
// from 0 to 1 with grid lines every 0.2, captioned 累積相対度数.
void drawCumulative(Canvas &canvas, ChartParams para, ChartRect rect, const Frequencies &counts);

} // namespace plot
