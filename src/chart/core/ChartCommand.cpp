#include "chart/core/ChartCommand.h"

#include "runtime/Extended.h"
#include "runtime/NumText.h"
#include "table/core/Classes.h"

namespace chart {

kg::histpara GatherChartParameters(ChartInputs &in) {
    kg::histpara p;
    p.ClassStart = rt::StrToFloat(in.classStartText());
    p.ClassWidth = rt::StrToFloat(in.classWidthText());
    p.DataCount = rt::StrToInt(in.dataCountText());
    p.DataMin = rt::StrToFloat(in.minimumText());
    const std::string axisMax = in.axisMaxText();
    p.AxisMax = rt::StrToFloat(axisMax.empty() ? in.maximumText() : axisMax);
    // The same arithmetic as the table build, so chart and table agree on the classes.
    p.ClassCount = table::ClassCount(p.ClassStart, p.ClassWidth, p.AxisMax);
    p.YStep = in.yStep();
    p.YUnit = in.yUnit();
    p.XUnit = in.xUnit();
    if (in.showClassTexts()) {
        p.StartText = in.classStartText();
        p.WidthText = in.classWidthText();
    }
    p.MeanValue = rt::StrToFloat(in.meanText());
    p.MedianValue = rt::StrToFloat(in.medianText());
    p.ShowStats = in.showStats();
    return p;
}

ChartRun RunChartCommand(ChartInputs &in, table::TableOutput &grid, kg::TCanvas &canvas, kg::GraphRect rect,
                         int kind, const std::function<void(const kg::countdata &)> &onCounts) {
    table::BuildFrequencyTable(in, grid);
    ChartRun run;
    run.para = GatherChartParameters(in);
    const std::int32_t k = run.para.ClassCount;
    run.counts.assign(static_cast<std::size_t>(rt::CheckedLength(static_cast<std::int64_t>(k) + 1)), 0);
    if (k == 0)
        return run;
    for (std::int32_t i = 1; i <= k; ++i)
        run.counts[i] = rt::StrToInt(grid.cell(1, i));
    if (onCounts)
        onCounts(run.counts);
    if (kind == static_cast<int>(ChartKind::Histogram))
        kg::DrawHistogram(canvas, run.para, rect, run.counts);
    if (kind == static_cast<int>(ChartKind::Polygon))
        kg::DrawPolygon(canvas, run.para, rect, run.counts);
    run.drawn = true;
    return run;
}

} // namespace chart
