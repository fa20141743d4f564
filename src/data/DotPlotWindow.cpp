/*
 * Shows the loaded values as a dot plot, with a line below it giving their mean, median and modes.
 * refresh() reads the workspace and the X unit into m_shown, m_marks and m_error, and drawChart()
 * paints from these alone, for the paint box as well as for the popup's callback. A new unit
 * therefore appears only after the next refresh().
 */
#include "data/DotPlotWindow.h"

#include "data/AnalysisOutput.h"
#include "data/AnalysisTexts.h"
#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/Text.h"
#include "platform/ValueLabel.h"
#include "plot/AnalysisCharts.h"
#include "plot/ChartTexts.h"
#include "runtime/Error.h"
#include "shell/OptionsWindow.h"
#include "shell/Workspace.h"
#include "table/core/TableMessages.h"

#include <QLineEdit>

using platform::qs;

namespace {

constexpr int kClientWidth = 660;
constexpr int kClientHeight = 420;
constexpr int kChartHeight = 368;

// 平均値 163.85 cm　中央値 164 cm　最頻値 162.5 cm: the statistics table's texts of the marked values.
std::string marksLine(const data::Statistics &stats, const std::string &unit) {
    namespace text = analysis::text;
    // The space comes with the unit, so a value without one stands bare: "164 cm", but "164".
    const std::string withUnit = unit.empty() ? std::string() : " " + unit;
    const std::vector<data::StatRow> rows = data::statisticsRows(stats);
    // Rows 3 and 4 are the mean and the median, the modes follow (statisticsRows' order).
    std::string line = rows[2].label + " " + rows[2].value + withUnit + text::MarkSeparator + rows[3].label +
                       " " + rows[3].value + withUnit + text::MarkSeparator + data::text::Mode + " ";
    if (rows.size() <= 4)
        return line + text::NoMode;
    // With six rows the modes are rows 4 and 5: row 4 follows the label directly, row 5 gets the
    // separator first, and each carries the unit.
    for (std::size_t r = 4; r < rows.size(); ++r)
        line += (r > 4 ? text::ModeSeparator : "") + rows[r].value + withUnit;
    return line;
}

} // namespace

DotPlotWindow::DotPlotWindow(const Workspace &workspace, OptionsWindow &options, QWidget *parent)
    : LoadedValuesWindow(qs(analysis::text::DotPlotCaption), kClientWidth, kClientHeight, parent),
      m_workspace(workspace), m_options(options) {
    using platform::place;
    setFont(platform::uiFont(12));
    // Over the main window's chart, down and right of the box plot window, so that both show when open.
    move(200, 150);
    chartArea = place(new platform::PaintBox(this), 8, 8, kClientWidth - 16, kChartHeight);
    chartArea->setAccessibleName(qs(plot::text::DotPlot));
    // The chart ends at 8 + 368 = 376, so the label starts 8 below it at 384 and ends at 408,
    // inside the height of 420.
    marksLabel = platform::makeValueLabel(this, 8, kChartHeight + 16, kClientWidth - 16, 24);
    marksLabel->setAccessibleName(qs("代表値"));

    // The window has no summary table: its copy is neither offered nor printed under the picture.
    popup = new AnalysisPopup(
        this, nullptr, qs(analysis::text::DotPlotFileName), [this] { return chartArea->size(); },
        [this](plot::Canvas &canvas, const plot::ChartRect &rect) { drawChart(canvas, rect); });
    popup->copySummaryAction->setEnabled(false);
    popup->copySummaryAction->setVisible(false);
    popup->attach(chartArea);

    chartArea->OnPaint = [this] {
        platform::dispatch([this] {
            drawChart(chartArea->canvas(), {0, 0, chartArea->width(), chartArea->height()});
        });
    };
    // Last, because refresh() writes to marksLabel and chartArea, which must exist by then.
    refresh();
}

void DotPlotWindow::refresh() {
    m_shown.reset();
    m_marks.clear();
    m_error.clear();
    if (!m_workspace.values.empty()) {
        try {
            const data::Statistics stats = data::computeStatistics(data::dataSetOf(m_workspace.values));
            plot::DotPlotData shown{m_workspace.values, stats.mean, stats.median, stats.modes,
                                    platform::ss(m_options.xUnitEdit->text())};
            m_marks = marksLine(stats, shown.unit);
            // Set last: an rt::Error in the statistics or the line leaves m_shown empty, so the
            // error shows instead of half a result. The line reads shown.unit and so has to be
            // made before this move.
            m_shown = std::move(shown);
        } catch (const rt::Error &e) {
            m_error = e.message();
        }
    }
    // With no values loaded m_shown and m_error are both empty, which tells the request for data
    // from a failure.
    const QString said = qs(m_shown           ? m_marks
                            : m_error.empty() ? std::string(table::msg::NoDataYet)
                                              : m_error);
    marksLabel->setValue(said);
    chartArea->setAccessibleDescription(m_shown ? qs(plot::text::DotPlot) + qs("、") + said : said);
    chartArea->Invalidate();
}

void DotPlotWindow::drawChart(plot::Canvas &canvas, const plot::ChartRect &rect) const {
    if (!m_shown) {
        plot::drawRequest(canvas, rect, m_error.empty() ? std::string(table::msg::NoDataYet) : m_error);
        return;
    }
    plot::drawDotPlot(canvas, *m_shown, rect);
}
