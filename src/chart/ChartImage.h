#pragma once
// A chart drawn into the bytes of a PNG, SVG or PDF file: one drawing for the chart command's files and the
// main window's chart saved as an image.
#include "plot/Canvas.h"
#include "plot/Charts.h"

#include <QByteArray>
#include <functional>

namespace chart {

enum class ImageFormat { Png, Svg, Pdf };

// The resolution of PNG and SVG output, and of the chart area on screen.
inline constexpr int kScreenDpi = 96;

// Draws the chart into `rect` of `canvas`; the rectangle is already white and outlined, as a load leaves the
// chart area.
using ChartDrawing = std::function<void(plot::Canvas &canvas, const plot::ChartRect &rect)>;

// PNG and SVG are `width` x `height` pixels at 96 dpi, so a PNG of the chart area's size is its pixels. A PDF
// is one page of the default printer's paper with the chart where the chart print puts it beside a table.
// Throws rt::Error.
QByteArray chartImageBytes(ImageFormat format, int width, int height, const ChartDrawing &draw);

} // namespace chart
