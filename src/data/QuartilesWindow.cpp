/*
 * Shows the loaded values as a summary table beside a box plot drawn over the histogram of the
 * main window's classes. refresh() gathers the summary, the sorted values and the classes into
 * m_shown, or an error's text into m_error, and fills the grid from them. drawChart() and
 * chartDescription() read that state together with the outliers check box, so the picture and its
 * accessible text follow the same choice. Activating the window refreshes it, while the check box
 * only redraws.
 */
#include "data/QuartilesWindow.h"

#include "data/AnalysisOutput.h"
#include "data/AnalysisTexts.h"
#include "data/SummaryGrid.h"
#include "data/core/ChartDescriptions.h"
#include "data/core/StatisticsTexts.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "plot/ChartTexts.h"
#include "runtime/Error.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/Workspace.h"
#include "table/WindowTableIO.h"
#include "table/core/MemoryTable.h"
#include "table/core/TableMessages.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

using platform::qs;

namespace {

constexpr int kSummaryRows = 12; // the heading and the eleven quantities; a table's column adds its missing
constexpr int kSummaryRowHeight = 25;

// The classes of the main window's table as its build would make them now, or none when it builds no table
// (no data, a field that does not convert, no class). The build's warnings are the main window's to show.
std::optional<plot::ClassCounts> mainWindowClasses(MainWindow &main, OptionsWindow &options,
                                                   const Workspace &workspace) {
    // The build reads the main window's inputs but writes its cells to this local grid, which is
    // dropped on return; only the boundaries and frequencies are kept.
    WindowTableInputs in(main, options, workspace);
    table::MemoryGrid grid;
    try {
        table::BuildResult built = table::BuildFrequencyTable(in, grid);
        if (!built.built || built.classCount <= 0)
            return std::nullopt;
        return plot::ClassCounts{std::move(built.boundaries), std::move(built.frequencies)};
    } catch (const rt::Error &) {
        // Caught here and not in refresh(), so that a class field that does not convert costs only
        // the histogram: the summary and the box plot still show.
        return std::nullopt;
    }
}

} // namespace

QuartilesWindow::QuartilesWindow(const Workspace &workspace, MainWindow &main, OptionsWindow &options,
                                 QWidget *parent)
    : FixedWindow(qs(analysis::text::QuartilesCaption), 800, 560, parent), m_workspace(workspace),
      m_main(main), m_options(options) {
    using platform::place;
    setFont(platform::uiFont(12));
    // Beside the main window's chart, over its left part, where the data it shows was loaded.
    move(160, 110);
    // Room for a value of 15 significant digits beside the longest label.
    summaryGrid = place(new platform::StringGrid(this), 8, 8, 246, kSummaryRows * kSummaryRowHeight + 4);
    summaryGrid->SetColCount(2);
    summaryGrid->SetRowCount(kSummaryRows);
    summaryGrid->SetFixedRows(1);
    summaryGrid->SetFixedCols(1);
    summaryGrid->SetColWidth(0, 90);
    summaryGrid->SetColWidth(1, 150);
    summaryGrid->setAccessibleName(qs("要約"));
    alignSummaryNumbers(*summaryGrid);
    outliersCheck = platform::makeCheckBox(this, qs(analysis::text::ShowOutliers), 8,
                                           kSummaryRows * kSummaryRowHeight + 20, 200, 24);
    outliersCheck->setToolTip(qs(analysis::text::OutliersRule));
    // The chart starts 8 right of the grid (8 + 246 + 8 = 262) and ends at 792 by 552, which
    // leaves a margin of 8 in the window of 800 by 560.
    chartArea = place(new platform::PaintBox(this), 262, 8, 530, 544);
    chartArea->setAccessibleName(qs("箱ひげ図とヒストグラム"));

    popup = new AnalysisPopup(
        this, summaryGrid, qs(analysis::text::BoxPlotFileName), [this] { return chartArea->size(); },
        [this](plot::Canvas &canvas, const plot::ChartRect &rect) { drawChart(canvas, rect); });
    popup->attach(chartArea);
    popup->attach(summaryGrid);

    chartArea->OnPaint = [this] {
        platform::dispatch([this] {
            drawChart(chartArea->canvas(), {0, 0, chartArea->width(), chartArea->height()});
        });
    };
    // No refresh() is needed: the whiskers are worked out from the kept summary and sorted values
    // at each drawing. The description names the outliers too, so it has to change with the
    // picture.
    connect(outliersCheck, &QCheckBox::toggled, this, [this] {
        chartArea->Invalidate();
        chartArea->setAccessibleDescription(chartDescription());
    });
    // Last, since refresh() uses the grid, the check box, the popup and the chart area.
    refresh();
}

bool QuartilesWindow::event(QEvent *e) {
    // Coming back to the window after loading other data or changing the classes shows them.
    if (e->type() == QEvent::WindowActivate)
        platform::dispatch([this] { refresh(); });
    return FixedWindow::event(e);
}

void QuartilesWindow::refresh() {
    // Cleared first, so that a failed or empty load cannot leave the previous set's figures on
    // show.
    m_shown.reset();
    m_error.clear();
    summaryGrid->SetCellText(0, 0, data::text::SummaryHeading);
    summaryGrid->SetCellText(1, 0, std::string());
    if (!m_workspace.values.empty()) {
        try {
            Shown shown;
            shown.name = m_workspace.valuesName();
            if (m_workspace.table)
                shown.missing = m_workspace.missingCount();
            // Also fills shown.sorted, which whiskersOf needs later, whenever the chart is drawn
            // or described.
            shown.summary = data::summarise(data::dataSetOf(m_workspace.values), &shown.sorted);
            shown.classes = mainWindowClasses(m_main, m_options, m_workspace);
            // Reached only when all parts are ready; an rt::Error above leaves m_shown empty and
            // its text goes to m_error.
            m_shown = std::move(shown);
        } catch (const rt::Error &e) {
            m_error = e.message();
        }
    }
    // A table's column shows its missing values under データ数, as the command line's summary does.
    const int rowCount = kSummaryRows + (m_shown && m_shown->missing ? 1 : 0);
    // The grid and the check box move together. Twelve rows give a height of 304 and the box at
    // 320; a table's column has thirteen, giving 329 and 345, so the gap stays at 8. The extra row
    // depends on there being a table, not on the count, so a column with 0 missing values has it
    // too.
    summaryGrid->SetRowCount(rowCount);
    summaryGrid->resize(summaryGrid->width(), rowCount * kSummaryRowHeight + 4);
    outliersCheck->move(outliersCheck->x(), rowCount * kSummaryRowHeight + 20);
    if (m_shown) {
        summaryGrid->SetCellText(1, 0, m_shown->name);
        const auto rows = m_shown->missing ? data::summaryTableRows(m_shown->summary, *m_shown->missing)
                                           : data::summaryTableRows(m_shown->summary);
        // Row 0 holds the heading and the set's name, so quantity r goes to grid row r + 1.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            summaryGrid->SetCellText(0, static_cast<int>(r) + 1, rows[r].first);
            summaryGrid->SetCellText(1, static_cast<int>(r) + 1, rows[r].second);
        }
    } else {
        // The labels stay, so the window shows what it will tell once data is loaded.
        const auto rows = data::summaryTableRows(data::Summary{});
        for (std::size_t r = 0; r < rows.size(); ++r) {
            summaryGrid->SetCellText(0, static_cast<int>(r) + 1, rows[r].first);
            summaryGrid->SetCellText(1, static_cast<int>(r) + 1, std::string());
        }
    }
    // Without a set the grid holds labels only, so there is nothing to copy.
    popup->copySummaryAction->setEnabled(m_shown.has_value());
    chartArea->Invalidate();
    chartArea->setAccessibleDescription(chartDescription());
}

// Gives the box plot's description, then the histogram's if there are classes; without a set, the
// same request or error text that drawChart() shows.
QString QuartilesWindow::chartDescription() const {
    if (!m_shown)
        return qs(m_error.empty() ? std::string(table::msg::NoDataYet) : m_error);
    const data::Summary &s = m_shown->summary;
    const bool outliers = outliersCheck->isChecked();
    std::string text =
        std::string(analysis::text::BoxPlot) + "、" +
        data::boxPlotDescription(m_shown->name, s, data::whiskersOf(s, m_shown->sorted, outliers), outliers);
    if (m_shown->classes)
        text += std::string("。") + plot::text::Histogram + "、" +
                data::frequenciesDescription(m_shown->classes->boundaries, m_shown->classes->frequencies);
    return qs(text);
}

void QuartilesWindow::drawChart(plot::Canvas &canvas, const plot::ChartRect &rect) const {
    if (!m_shown) {
        plot::drawRequest(canvas, rect, m_error.empty() ? std::string(table::msg::NoDataYet) : m_error);
        return;
    }
    const data::Summary &s = m_shown->summary;
    // Same arguments as in chartDescription(), so the whiskers drawn are those described.
    const data::Whiskers w = data::whiskersOf(s, m_shown->sorted, outliersCheck->isChecked());
    const plot::BoxPlotData set{m_shown->name, s.q1, s.median, s.q3, s.mean, w.low, w.high, w.outliers};
    // Null when the main window builds no table. Otherwise it points into m_shown, which stays
    // unchanged during this call.
    const plot::ClassCounts *classes = m_shown->classes ? &*m_shown->classes : nullptr;
    // The scale comes from the minimum, the maximum and the classes, not from the whiskers, so the
    // axis stays put when the outliers are switched on or off.
    plot::drawBoxPlotOverHistogram(canvas, set, plot::stackedScale(s.minimum, s.maximum, classes), classes,
                                   rect);
}
