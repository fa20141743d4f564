#pragma once
// A chart saved as an image: the save dialog with the PNG, SVG and PDF file types, then the file written
// whole or not at all.
#include "chart/ChartImage.h"

#include <QSize>
#include <QString>

class QWidget;

namespace chart {

// Asks for a file (proposing `baseName` with the first type's suffix) and writes the chart `draw` draws at
// `size`, in the format of the file type chosen. Nothing happens when the dialog is cancelled.
void saveChartImageAs(QWidget *parent, const QString &baseName, QSize size, const ChartDrawing &draw);

} // namespace chart
