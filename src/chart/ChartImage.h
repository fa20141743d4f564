#pragma once
// A chart drawn into the bytes of a PNG, SVG or PDF file: one drawing for the chart command's files and the
// main window's chart saved as an image.
#include "plot/Canvas.h"
#include "plot/Charts.h"
#include "runtime/Error.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace chart {

enum class ImageFormat { Png, Svg, Pdf };

// The resolution of PNG and SVG output, and of the chart area on screen.
inline constexpr int kScreenDpi = 96;
// The longest side of a drawn image, as the command line's --size takes it: larger pictures are a mistake
// or cannot be allocated.
inline constexpr int kMaxImageSide = 4096;

// Draws the chart into `rect` of `canvas`; the rectangle is already white and outlined, as a load leaves the
// chart area.
using ChartDrawing = std::function<void(plot::Canvas &canvas, const plot::ChartRect &rect)>;

// PNG and SVG are `width` x `height` pixels at 96 dpi, so a PNG of the chart area's size is its pixels. A PDF
// is one page of the default printer's paper with the chart where the chart print puts it beside a table.
// An image that could not be made or encoded; its message is the reason, for a message that names the file.
class ImageFailure : public rt::Error {
  public:
    using rt::Error::Error;
};

// Throws ImageFailure, or the drawing's own rt::Error.
QByteArray chartImageBytes(ImageFormat format, int width, int height, const ChartDrawing &draw);

// The same bytes written whole as the file `path`, or nothing: an image that cannot be made, or a failed
// write, leaves an older file of that name as it was and raises the file's creation error with the reason.
void saveChartImageFile(const QString &path, ImageFormat format, int width, int height,
                        const ChartDrawing &draw);

} // namespace chart
