#pragma once
// The main window's chart: the chart command and the chart area's repaint, its copies, its image file and
// the print commands with their previews.
class MainWindow;
class OptionsWindow;
class Workspace;

namespace chart {

// The chart command: builds the table again and draws the chosen chart in the chart area.
void drawChart(MainWindow &window, OptionsWindow &options, Workspace &workspace);
// The chart area's repaint: the chart command again while the area shows a chart, else the blank area.
void paintChart(MainWindow &window, OptionsWindow &options, Workspace &workspace);

// The chart area's pixels to the clipboard.
void copyChart(MainWindow &window);
// A numbered chart copy window with the chart area's pixels.
void openChartCopy(MainWindow &window, Workspace &workspace);
// The chart the area shows, saved as a PNG, SVG or PDF file.
void saveChartImage(MainWindow &window, Workspace &workspace);

// The whole main window, and the table beside the last chart: printed, or shown in a print preview.
void printWindow(MainWindow &window);
void printTableAndChart(MainWindow &window, Workspace &workspace);
void previewWindowPrint(MainWindow &window);
void previewTableAndChartPrint(MainWindow &window, Workspace &workspace);

} // namespace chart
