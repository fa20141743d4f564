#include "data/DeviationWindow.h"

#include "data/AnalysisTexts.h"
#include "data/SummaryGrid.h"
#include "data/core/Spread.h"
#include "data/core/StatisticsTexts.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "shell/Workspace.h"
#include "table/core/TableMessages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <cstring>
#include <string>
#include <vector>

using platform::qs;

namespace {

constexpr int kClientWidth = 620;
constexpr int kClientHeight = 596;
constexpr int kGridHeight = 440; // the heading and 17 lines
constexpr int kColumns = 5;      // the line's number or label, 値, 偏差, 偏差の2乗, 偏差値

void addLine(std::vector<std::string> &cells, std::string label, const data::DeviationLine &line) {
    cells.push_back(std::move(label));
    cells.push_back(line.value);
    cells.push_back(line.deviation);
    cells.push_back(line.squared);
    cells.push_back(line.score);
}

QLabel *makeNote(QWidget *parent, const QString &text, int top, int height) {
    QLabel *label = platform::makeLabel(parent, text, 8, top, kClientWidth - 16, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

DeviationWindow::DeviationWindow(const Workspace &workspace, QWidget *parent)
    : LoadedValuesWindow(qs(analysis::text::DeviationCaption), kClientWidth, kClientHeight, parent),
      m_workspace(workspace) {
    namespace text = analysis::text;
    setFont(platform::uiFont(12));
    // Right of the main window's data, where the values it lists were loaded.
    move(240, 60);
    tableGrid = platform::place(new platform::StringGrid(this), 8, 8, kClientWidth - 16, kGridHeight);
    tableGrid->SetColCount(kColumns);
    tableGrid->SetFixedRows(1);
    tableGrid->SetFixedCols(1);
    // Room for 15 significant digits, and for an exponent form in the squares of tiny deviations; the
    // vertical scroll bar takes what is left of the width.
    const int widths[kColumns] = {64, 130, 150, 160, 72};
    for (int col = 0; col < kColumns; ++col)
        tableGrid->SetColWidth(col, widths[col]);
    tableGrid->setAccessibleName(qs(text::DeviationCaption));
    alignSummaryNumbers(*tableGrid);

    int top = 8 + kGridHeight + 8;
    varianceLabel = platform::makeLabel(this, QString(), 8, top, kClientWidth - 16, 22);
    standardDeviationLabel = platform::makeLabel(this, QString(), 8, top + 26, kClientWidth - 16, 22);
    for (QLabel *label : {varianceLabel, standardDeviationLabel})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top += 50;
    spreadRuleLabel = makeNote(this, qs(text::SpreadRule), top, 20);
    scoreRuleLabel = makeNote(this, qs(text::StandardScoreRule), top + 22, 20);
    // Last, so that the lines above stay where they are whether it shows or not; room for a long error.
    messageLabel = makeNote(this, QString(), top + 46, 36);

    tablePopup = new QMenu(this);
    copyTableAction = tablePopup->addAction(qs(text::CopyTable));
    tableGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tableGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { tablePopup->popup(tableGrid->mapToGlobal(pos)); });
    platform::openMenuByKeyboard(tableGrid);
    // Tab-separated for spreadsheets, an HTML table for word processors, as the summaries copy.
    platform::onTrigger(copyTableAction,
                        [this] { QGuiApplication::clipboard()->setMimeData(tableGrid->cellsAsMimeData()); });
    refresh();
}

void DeviationWindow::showTable(std::vector<std::string> cells) {
    const int rows = static_cast<int>(cells.size() / kColumns);
    tableGrid->SetRowCount(rows);
    tableGrid->ReplaceAllCells(std::move(cells), kColumns);
}

void DeviationWindow::refresh() {
    namespace text = analysis::text;
    // A million values take seconds to write out: coming back to the window with the values it shows keeps
    // them. Compared by their bits, since -0 and 0 read differently.
    const std::vector<double> &values = m_workspace.values;
    if (!values.empty() && values.size() == m_shownValues.size() &&
        std::memcmp(values.data(), m_shownValues.data(), values.size() * sizeof(double)) == 0)
        return;
    m_shownValues = values;
    std::vector<std::string> cells{{},
                                   text::ValueHeading,
                                   text::DeviationHeading,
                                   text::SquaredDeviationHeading,
                                   data::text::StandardScore};
    std::string variance, standardDeviation, message = table::msg::NoDataYet;
    if (!m_workspace.values.empty()) {
        try {
            const data::DeviationTable t = data::deviationTable(m_workspace.values);
            cells.reserve(cells.size() + (t.lines.size() + 2) * kColumns);
            for (std::size_t i = 0; i < t.lines.size(); ++i)
                addLine(cells, std::to_string(i + 1), t.lines[i]);
            addLine(cells, t.total.label, t.total);
            addLine(cells, t.mean.label, t.mean);
            variance = t.variance;
            standardDeviation = t.standardDeviation;
            message = t.scores ? std::string() : std::string(data::text::NoStandardScore);
        } catch (const rt::Error &e) {
            cells.resize(static_cast<std::size_t>(kColumns));
            message = e.message();
        }
    }
    // Without a table the labels of the sums stay, so the window shows what it will tell once data is loaded.
    if (cells.size() == static_cast<std::size_t>(kColumns)) {
        addLine(cells, data::text::Total, {});
        addLine(cells, data::text::Average, {});
    }
    showTable(std::move(cells));
    varianceLabel->setText(variance.empty() ? QString() : qs(rt::format(text::VarianceIs, variance)));
    standardDeviationLabel->setText(
        standardDeviation.empty() ? QString() : qs(rt::format(text::StandardDeviationIs, standardDeviation)));
    messageLabel->setText(qs(message));
    copyTableAction->setEnabled(!variance.empty());
}
