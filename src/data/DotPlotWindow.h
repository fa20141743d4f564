#pragma once
// The dot plot window: the values loaded in the main window as a dot plot with the mean, the median and the
// modes marked, and under it those values' numbers as the statistics table shows them.
#include "data/LoadedValuesWindow.h"
#include "plot/DotPlot.h"

#include <optional>
#include <string>

class AnalysisPopup;
class OptionsWindow;
class Workspace;
namespace platform {
class PaintBox;
class ValueLabel;
} // namespace platform

class DotPlotWindow : public LoadedValuesWindow {
    Q_OBJECT
  public:
    // Shows the values `workspace` holds, on an axis in the X unit `options` gives.
    DotPlotWindow(const Workspace &workspace, OptionsWindow &options, QWidget *parent = nullptr);

    platform::PaintBox *chartArea = nullptr;
    // 平均値 …　中央値 …　最頻値 …, cut with … where many modes make it too long (the whole as its tip).
    platform::ValueLabel *marksLabel = nullptr;
    AnalysisPopup *popup = nullptr;

    void refresh() override;
    // The dot plot (or, with nothing to show, the request to load data or the error) in `rect`.
    void drawChart(plot::Canvas &canvas, const plot::ChartRect &rect) const;

  private:
    // What the window shows, as read at the last refresh.
    std::optional<plot::DotPlotData> m_shown;
    std::string m_marks; // the marked values' line
    std::string m_error; // why the last refresh shows nothing

    const Workspace &m_workspace;
    OptionsWindow &m_options;
};
