#pragma once
// The chart command: rebuilds the frequency table, gathers the chart parameters from the inputs as they
// stand, reads the frequencies back from the table and draws the chosen chart. The main window's button,
// its repaints and the command-line chart all run this routine.
#include "plot/Charts.h"
#include "table/core/FrequencyTable.h"

#include <functional>
#include <string>

namespace chart {

// The table build's inputs plus what only the chart reads.
class ChartInputs : public table::TableInputs {
  public:
    virtual int yStep() = 0;              // Y-axis step of the chart options
    virtual bool showClassTexts() = 0;    // "階級の最小値や幅の表示"
    virtual std::string meanText() = 0;   // statistics, mean
    virtual std::string medianText() = 0; // statistics, median
    virtual bool showStats() = 0;         // "代表値付き"
};

using ChartKind = plot::ChartKind;

// The parameters of a chart, read field by field in their order; conversion errors end it.
plot::ChartParams GatherChartParameters(ChartInputs &in);

struct ChartRun {
    bool drawn = false; // false: no class to draw (ClassCount 0)
    plot::ChartParams para;
    plot::Frequencies counts;
};

// Runs the whole command: table build into `grid` (its warnings and errors come first), the parameters,
// the frequencies from column 1 of the grid, then the renderer of `kind`.
// `onCounts` receives the frequencies as soon as they are read, before drawing.
ChartRun RunChartCommand(ChartInputs &in, table::TableOutput &grid, plot::Canvas &canvas,
                         plot::ChartRect rect, ChartKind kind,
                         const std::function<void(const plot::Frequencies &)> &onCounts = {});

} // namespace chart
