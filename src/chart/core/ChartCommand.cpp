/*
 * Turns the input fields into a chart in one pass: the table build fills the grid, the fields
 * become parameters, the counts are read back from the grid and the renderer draws them. The build
 * must come first, because the counts are taken from the cells it has just written.
 */
#include "chart/core/ChartCommand.h"

#include "runtime/Extended.h"
#include "runtime/NumText.h"
#include "table/core/Classes.h"

namespace chart {

plot::ChartParams GatherChartParameters(ChartInputs &in) {
    plot::ChartParams p;
    p.classStart = rt::StrToFloat(in.classStartText());
    p.classWidth = rt::StrToFloat(in.classWidthText());
    p.dataCount = rt::StrToInt(in.dataCountText());
    p.dataMin = rt::StrToFloat(in.minimumText());
    const std::string axisMax = in.axisMaxText();
    // An empty axis maximum falls back to the data's maximum: with an empty field and data up to
    // 95, the classes are counted up to 95.
    p.axisMax = rt::StrToFloat(axisMax.empty() ? in.maximumText() : axisMax);
    // The same arithmetic as the table build, so chart and table agree on the classes.
    p.classCount = table::ClassCount(p.classStart, p.classWidth, p.axisMax);
    p.yStep = in.yStep();
    p.yUnit = in.yUnit();
    p.xUnit = in.xUnit();
    // Without the option both texts stay empty; the numeric start and width above are set either
    // way.
    if (in.showClassTexts()) {
        p.startText = in.classStartText();
        p.widthText = in.classWidthText();
    }
    p.meanValue = rt::StrToFloat(in.meanText());
    p.medianValue = rt::StrToFloat(in.medianText());
    p.showStats = in.showStats();
    return p;
}

ChartRun RunChartCommand(ChartInputs &in, table::TableOutput &grid, plot::Canvas &canvas,
                         plot::ChartRect rect, ChartKind kind,
                         const std::function<void(const plot::Frequencies &)> &onCounts) {
    table::BuildFrequencyTable(in, grid);
    ChartRun run;
    run.para = GatherChartParameters(in);
    const std::int32_t k = run.para.classCount;
    // Classes are numbered from 1, so five classes take six slots and slot 0 stays 0. The sum is
    // made in 64 bits so that the largest k cannot overflow before the length is checked.
    run.counts.assign(static_cast<std::size_t>(rt::CheckedLength(static_cast<std::int64_t>(k) + 1)), 0);
    // With no class the callback is not called, so a caller keeps the counts it had.
    if (k == 0)
        return run;
    for (std::int32_t i = 1; i <= k; ++i)
        run.counts[i] = rt::StrToInt(grid.cell(1, i));
    if (onCounts)
        onCounts(run.counts);
    plot::drawChart(canvas, kind, run.para, rect, run.counts);
    run.drawn = true;
    return run;
}

} // namespace chart
