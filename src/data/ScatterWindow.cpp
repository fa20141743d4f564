/*
 * Takes two series of numbers from one of three sources, correlates them and shows the points, a
 * table and a reading of the coefficient. A file of pairs or the loaded table goes into m_table,
 * and showColumns and pairChosenColumns make m_pairs from it; two data files skip the table and
 * fill m_pairs directly. computeCorrelation turns m_pairs into m_correlation or m_error.
 * showResults then brings the widgets in line with these members, so it has to run after they
 * change. Painting and the popup's output both draw through drawChart.
 */
#include "data/ScatterWindow.h"

#include "data/AnalysisOutput.h"
#include "data/ColumnTexts.h"
#include "data/LoadData.h"
#include "data/ScatterTexts.h"
#include "data/SummaryGrid.h"
#include "data/core/DataTable.h"
#include "data/core/PairedTexts.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "plot/AnalysisCharts.h"
#include "plot/ScatterPlot.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "shell/Workspace.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

using platform::qs;

namespace {

constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 620;
constexpr int kChartTop = 80;
constexpr int kChartWidth = 600;
// With the widths above the panel starts at 616 and is 376 wide, which leaves a margin of 8 at the
// right edge.
constexpr int kPanelLeft = 8 + kChartWidth + 8; // the table and the notes, right of the chart
constexpr int kPanelWidth = kClientWidth - 8 - kPanelLeft;
constexpr int kRowHeight = 25;
constexpr int kCorrelationRows = 7; // データ数 to 相関係数, as the command line writes them
// A table's rows left out for a missing value follow データ数 when there are any.
constexpr int kCorrelationRowsMost = kCorrelationRows + 1;

// The height is fixed and the text wraps within it. Aligning to the top keeps a one-line error in
// its 48 high label on the same line as the reading, where a label's default would centre it
// vertically.
QLabel *makeNote(QWidget *parent, const QString &text, int top, int height) {
    QLabel *label = platform::makeLabel(parent, text, kPanelLeft, top, kPanelWidth, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The widgets and the popup must exist before the closing showResults, which writes to them. No
// pairs exist at that point, so the window opens with the table's labels, empty values and the
// request to choose data.
ScatterWindow::ScatterWindow(const Workspace &workspace, QWidget *parent)
    : FixedWindow(qs(analysis::text::ScatterCaption), kClientWidth, kClientHeight, parent),
      m_workspace(workspace) {
    namespace text = analysis::text;
    using platform::place;
    setFont(platform::uiFont(12));
    move(60, 40);
    openFileButton = platform::makeButton(this, qs(text::OpenPairsFile), 8, 8, 150, 28);
    openTwoFilesButton = platform::makeButton(this, qs(text::OpenTwoDataFiles), 166, 8, 210, 28);
    useLoadedButton = platform::makeButton(this, qs(text::UseLoadedTable), 384, 8, 170, 28);
    fileLabel = platform::makeLabel(this, QString(), 566, 12, kClientWidth - 8 - 566, 20);
    QLabel *xLabel = platform::makeLabel(this, qs(text::XColumnLabel), 8, 47, 56, 20);
    xColumnBox = place(new QComboBox(this), 66, 44, 220, 26);
    QLabel *yLabel = platform::makeLabel(this, qs(text::YColumnLabel), 306, 47, 56, 20);
    yColumnBox = place(new QComboBox(this), 364, 44, 220, 26);
    xLabel->setBuddy(xColumnBox);
    yLabel->setBuddy(yColumnBox);
    xColumnBox->setAccessibleName(qs(text::XColumnLabel));
    yColumnBox->setAccessibleName(qs(text::YColumnLabel));
    xColumnBox->setEnabled(false);
    yColumnBox->setEnabled(false);

    chartArea = place(new platform::PaintBox(this), 8, kChartTop, kChartWidth, kClientHeight - 8 - kChartTop);
    chartArea->setAccessibleName(qs(text::ScatterPlot));
    // High enough for eight rows from the start, so the row for left out pairs can appear without
    // moving the notes below: they begin at 80 + 8 * 25 + 16 = 296.
    correlationGrid = place(new platform::StringGrid(this), kPanelLeft, kChartTop, kPanelWidth,
                            kCorrelationRowsMost * kRowHeight + 4);
    correlationGrid->SetColCount(2);
    correlationGrid->SetRowCount(kCorrelationRows);
    correlationGrid->SetFixedRows(0);
    // alignSummaryNumbers passes over fixed columns, so fixing column 0 keeps the labels in the
    // default drawing and right-aligns column 1 alone.
    correlationGrid->SetFixedCols(1);
    correlationGrid->SetColWidth(0, 110);
    correlationGrid->SetColWidth(1, kPanelWidth - 110 - 6);
    correlationGrid->setAccessibleName(qs(data::text::CorrelationCoefficient));
    alignSummaryNumbers(*correlationGrid);
    const int notesTop = kChartTop + kCorrelationRowsMost * kRowHeight + 16;
    readingLabel = makeNote(this, QString(), notesTop, 24);
    QFont bold = readingLabel->font();
    bold.setBold(true);
    readingLabel->setFont(bold);
    // Where r would be read: a window shows one or the other.
    errorLabel = makeNote(this, QString(), notesTop, 48);
    errorLabel->setStyleSheet(QStringLiteral("color: #c00000;"));
    thresholdsLabel = makeNote(this, qs(data::text::CorrelationThresholds), notesTop + 60, 44);
    divisorLabel = makeNote(this, qs(text::DividedByCount), notesTop + 112, 24);

    // Size and drawing are given as callbacks, so the popup gets the chart area's size and the
    // pairs as they are when it asks, not as they were here.
    popup = new AnalysisPopup(
        this, correlationGrid, qs(text::ScatterFileName), [this] { return chartArea->size(); },
        [this](plot::Canvas &canvas, const plot::ChartRect &rect) { drawChart(canvas, rect); });
    popup->attach(chartArea);
    popup->attach(correlationGrid);

    chartArea->OnPaint = [this] {
        platform::dispatch([this] {
            drawChart(chartArea->canvas(), {0, 0, chartArea->width(), chartArea->height()});
        });
    };
    platform::onClick(openFileButton, [this] { openPairsFile(); });
    platform::onClick(openTwoFilesButton, [this] { openTwoDataFiles(); });
    platform::onClick(useLoadedButton, [this] { useLoadedTable(); });
    // Only a choice made outside the blocked sections gets here; the code that fills the boxes
    // blocks their signals and does its own pairing.
    for (QComboBox *box : {xColumnBox, yColumnBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            pairChosenColumns();
            showResults();
        });
    followLoadedTable();
    showResults();
}

void ScatterWindow::followLoadedTable() {
    // The test for a table comes first because columns is read through it. All columns count here,
    // so a table of one number column and one text column enables the button too.
    useLoadedButton->setEnabled(m_workspace.table && m_workspace.table->columns.size() >= 2);
}

// Needs m_table to be set. x and y are positions in its columns, not in the boxes: if column 0 is
// text and 1 and 2 are numbers, numbersOnly gives two items holding 1 and 2, and x = 2 chooses the
// second item. A position that was passed over leaves the box on its first item.
void ScatterWindow::showColumns(bool numbersOnly, std::size_t x, std::size_t y) {
    {
        // Filling the boxes chooses in them; the pairs are made once, when both are filled.
        const QSignalBlocker blockX(xColumnBox), blockY(yColumnBox);
        xColumnBox->clear();
        yColumnBox->clear();
        for (std::size_t i = 0; i < m_table->columns.size(); ++i) {
            const data::PairedColumn &column = m_table->columns[i];
            if (numbersOnly && !column.number)
                continue;
            const QVariant position = QVariant::fromValue(static_cast<qulonglong>(i));
            xColumnBox->addItem(qs(column.name), position);
            yColumnBox->addItem(qs(column.name), position);
            if (i == x)
                xColumnBox->setCurrentIndex(xColumnBox->count() - 1);
            if (i == y)
                yColumnBox->setCurrentIndex(yColumnBox->count() - 1);
        }
    }
    xColumnBox->setEnabled(true);
    yColumnBox->setEnabled(true);
    // The blocked signals have paired nothing, so it is done here, also when the same positions
    // are chosen as before.
    pairChosenColumns();
    showResults();
}

void ScatterWindow::useLoadedTable() {
    if (!m_workspace.table)
        return;
    const QString path = platform::pathText(m_workspace.valuesPath);
    // Set before the table is converted, since the calls below take the name, and kept for
    // pairColumns at later choices.
    m_tableFileName = platform::ss(QFileInfo(path).fileName());
    fileLabel->setText(QFileInfo(path).fileName());
    fileLabel->setToolTip(path);
    const data::DataTable &table = *m_workspace.table;
    std::size_t y = 0;
    try {
        m_table = data::pairedTableOf(table, m_tableFileName);
        // y: the first number column other than x; a table of one number column pairs it with itself, and
        // the boxes offer nothing else.
        y = data::firstNumberColumn(table, m_tableFileName, m_workspace.column);
    } catch (const rt::Error &e) {
        if (!m_table) {
            showLoadError(e.message());
            return;
        }
        y = m_workspace.column;
    }
    showColumns(true, m_workspace.column, y);
}

void ScatterWindow::openPairsFile() {
    const std::optional<QString> chosen =
        platform::chooseFileToOpen(this, qs(analysis::text::PairsFileFilter));
    if (!chosen)
        return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    m_tableFileName = platform::ss(QFileInfo(path).fileName());
    // Shown before the file is read, so after a failed load the label still names the file that
    // the message is about.
    fileLabel->setText(QFileInfo(path).fileName());
    fileLabel->setToolTip(path);
    try {
        m_table = data::readPairedTable(platform::pathBytes(path));
    } catch (const rt::Error &e) {
        showLoadError(e.message());
        return;
    }
    // Unlike the loaded table, a file offers its text columns too. An error from pairing the
    // chosen ones goes to m_error and shows in the window, without a message box.
    showColumns(false, 0, 1);
}

void ScatterWindow::openTwoDataFiles() {
    // Two dialogs, x's file first: the order of a multiple choice is the dialog's, not the user's.
    const std::optional<QString> xFile = platform::chooseFileToOpen(this, data::valuesFileFilter());
    if (!xFile)
        return;
    // Cancelling either dialog returns before anything is changed, so the former chart stays.
    const std::optional<QString> yFile = platform::chooseFileToOpen(this, data::valuesFileFilter());
    if (!yFile)
        return;
    // Without this the boxes' next change would pair columns of the former table again and replace
    // the two files' data.
    m_table.reset();
    m_tableFileName.clear();
    {
        const QSignalBlocker blockX(xColumnBox), blockY(yColumnBox);
        xColumnBox->clear();
        yColumnBox->clear();
    }
    xColumnBox->setEnabled(false);
    yColumnBox->setEnabled(false);
    const QString xPath = QFileInfo(*xFile).absoluteFilePath(), yPath = QFileInfo(*yFile).absoluteFilePath();
    fileLabel->setText(qs(rt::format(analysis::text::TwoFilesShown, platform::ss(QFileInfo(xPath).fileName()),
                                     platform::ss(QFileInfo(yPath).fileName()))));
    fileLabel->setToolTip(xPath + QLatin1Char('\n') + yPath);
    try {
        m_pairs = data::readPairedDataFiles(platform::pathBytes(xPath), platform::pathBytes(yPath));
    } catch (const rt::Error &e) {
        showLoadError(e.message());
        return;
    }
    {
        // Each box shows its file's name, as the heading of a column would.
        const QSignalBlocker blockX(xColumnBox), blockY(yColumnBox);
        // The signals must be blocked here: the first item would otherwise run pairChosenColumns,
        // which resets m_pairs and returns for want of a table, and the next line would read an
        // empty m_pairs.
        xColumnBox->addItem(qs(m_pairs->xName));
        yColumnBox->addItem(qs(m_pairs->yName));
    }
    computeCorrelation();
    showResults();
}

void ScatterWindow::showLoadError(const std::string &message) {
    m_table.reset();
    m_pairs.reset();
    m_correlation.reset();
    m_error = message;
    {
        const QSignalBlocker blockX(xColumnBox), blockY(yColumnBox);
        xColumnBox->clear();
        yColumnBox->clear();
    }
    xColumnBox->setEnabled(false);
    yColumnBox->setEnabled(false);
    // The window is emptied and shows the message before the box is raised, so no former result is
    // left behind it.
    showResults();
    platform::showError(qs(message));
}

void ScatterWindow::pairChosenColumns() {
    // Cleared before the checks, so that whichever return is taken no result of an earlier choice
    // remains. With no table or no choice m_error is empty as well, and the chart shows the
    // request.
    m_pairs.reset();
    m_correlation.reset();
    m_error.clear();
    if (!m_table)
        return;
    const QVariant x = xColumnBox->currentData(), y = yColumnBox->currentData();
    // An empty box has no current data, and neither have the items that name two data files.
    if (!x.isValid() || !y.isValid())
        return;
    // By position: two columns may carry the same heading, and a heading may look like a column's number.
    try {
        m_pairs = data::pairColumns(*m_table, static_cast<std::size_t>(x.toULongLong()),
                                    static_cast<std::size_t>(y.toULongLong()), m_tableFileName);
    } catch (const rt::Error &e) {
        m_error = e.message();
        return;
    }
    computeCorrelation();
}

// Needs m_pairs to be set. Clearing m_error matters for two data files, which do not pass through
// pairChosenColumns: an earlier error would otherwise stand beside the new coefficient.
void ScatterWindow::computeCorrelation() {
    m_correlation.reset();
    m_error.clear();
    // Pairs whose x or y values are all equal have no r; their points are still drawn.
    try {
        m_correlation = data::correlate(*m_pairs);
    } catch (const rt::Error &e) {
        m_error = e.message();
    }
}

void ScatterWindow::showResults() {
    // The labels stay while there is nothing to show, so the window tells what it will show.
    auto rows = data::correlationRows(m_correlation.value_or(data::Correlation{}));
    // Cuts what follows the seventh row; a shorter list stays as it is.
    rows.resize(std::min<std::size_t>(rows.size(), kCorrelationRows));
    // The rows a missing value left out follow the count of pairs, as the command line writes them.
    if (m_correlation && m_pairs && m_pairs->leftOut > 0)
        rows.insert(rows.begin() + 1,
                    {data::text::LeftOutRows, rt::IntToStr(static_cast<long long>(m_pairs->leftOut))});
    correlationGrid->SetRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        correlationGrid->SetCellText(0, static_cast<int>(r), rows[r].label);
        // Without a correlation the rows come from a default one, so their values mean nothing and
        // are written as empty text.
        correlationGrid->SetCellText(1, static_cast<int>(r), m_correlation ? rows[r].value : std::string());
    }
    if (m_correlation) {
        // The reading is taken from the rounded text and not from r itself, so words and number
        // agree: if 0.698 is shown as 0.70, it is read as 0.70.
        const std::string twoDecimals = data::coefficientTwoDecimals(m_correlation->coefficient);
        readingLabel->setText(qs(rt::format(analysis::text::CoefficientReading, twoDecimals,
                                            data::correlationReading(twoDecimals))));
    } else {
        readingLabel->clear();
    }
    // An empty m_error clears the label. A successful computeCorrelation leaves m_error empty, so
    // the reading and the error, which share one place, do not overlap.
    errorLabel->setText(qs(m_error));
    popup->copySummaryAction->setEnabled(m_correlation.has_value());
    chartArea->Invalidate();
    chartArea->setAccessibleDescription(chartDescription());
}

// Follows the same cases as drawChart, and the two must change together. Ten pairs of columns A
// and B give "散布図、x: A、y: B、10 組".
QString ScatterWindow::chartDescription() const {
    if (!m_pairs)
        return qs(m_error.empty() ? std::string(analysis::text::NoPairsYet) : m_error);
    return qs(std::string(analysis::text::ScatterPlot) + "、x: " + m_pairs->xName + "、y: " + m_pairs->yName +
              "、" + std::to_string(m_pairs->x.size()) + " 組");
}

// Asks for m_pairs and not for m_correlation, so points that have no coefficient are drawn while
// the error shows beside them.
void ScatterWindow::drawChart(plot::Canvas &canvas, const plot::ChartRect &rect) const {
    if (!m_pairs) {
        plot::drawRequest(canvas, rect, m_error.empty() ? std::string(analysis::text::NoPairsYet) : m_error);
        return;
    }
    plot::drawScatterPlot(canvas, plot::ScatterData{m_pairs->x, m_pairs->y, m_pairs->xName, m_pairs->yName},
                          rect);
}
