#pragma once
// The pages' charts: every chart the desktop draws, from the same routines and renderers, onto any canvas
// (the browser's 2D context in WebAssembly, the recording canvas in the native comparison).
#include "batch/core/BatchArgs.h"
#include "plot/Canvas.h"
#include "plot/Charts.h"

#include <string>

namespace web {

// What to draw: "histogram", "polygon", "relative-polygon" and "cumulative" of request.file with its table
// and chart settings (as `kestrila chart`); "boxplots" of request.files (as `kestrila boxplot`);
// "boxplot-histogram", the box plot of request.file over its table's histogram (the box plot window);
// "polygons", the relative-frequency polygons of request.files on classes from request.table's start and
// width; "comparison-boxplots" and "comparison-polygons", the comparison window's charts of request.files;
// "dotplot", the dot plot of request.file with its mean, median and modes marked (the X unit on its axis);
// "scatter", the scatter plot of the pairs request names (columns of request.file, or two data files).
// Answers JSON: {warnings, drawn, description?, error?}; description, the analysis window's chart in words.
std::string drawChart(plot::Canvas &canvas, const std::string &kind, const batch::Request &request,
                      plot::ChartRect rect);

} // namespace web
