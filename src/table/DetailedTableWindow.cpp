/*
 * Computes a detailed frequency table into a grid, with summary lines and a chart beside it, and
 * copies, prints, previews or saves the result. A build clears everything, fills the grid, then
 * keeps the lines in m_lines and the chart's parameters and counts in m_chart. Painting, copying
 * and printing work from the grid and these two members and compute no statistics again, so they
 * show the last build even if the settings have changed since. The table and chart drawing take
 * any canvas, which lets screen, picture and page share them.
 */
#include "table/DetailedTableWindow.h"

#include "chart/ChartCommandTexts.h"
#include "chart/SaveChartImage.h"
#include "chart/WindowChartInputs.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/PictureBox.h"
#include "platform/QtCanvas.h"
#include "platform/SpinField.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "platform/ValueLabel.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/Workspace.h"
#include "table/DetailedTableTexts.h"
#include "table/RuledTable.h"
#include "table/WindowTableIO.h"
#include "table/core/DetailedTable.h"
#include "table/core/DrawFrequencyTable.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <limits>
#include <numeric>

using platform::qs;

namespace {

// The constructor's fixed positions are laid out for this size: the chart area ends at 560 + 432 =
// 992, which leaves the same margin of 8 as the grid has on the left.
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 520;

// The values are item positions in chartKindGroup, so they have to change together with the order
// of the captions given to it.
enum ChartChoice { RelativePolygonChoice = 0, CumulativeChoice = 1 };

// The columns as the window was laid out: they fill the grid's width and stay so while the texts fit.
constexpr int kDesignedWidths[table::kDetailColumns] = {110, 64, 64, 84, 84, 106};
// The tallest picture a copy of the table makes, as the command line's largest image.
constexpr int kMostCopiedHeight = 4096;

} // namespace

// Creates the controls, then connects them, then blanks the results. The main window, the options
// window and the workspace are kept by reference for later builds, so all three must outlive this
// window.
DetailedTableWindow::DetailedTableWindow(MainWindow &main, OptionsWindow &options, const Workspace &workspace,
                                         QWidget *parent)
    : FixedWindow(qs(detailtext::Caption), kClientWidth, kClientHeight, parent), m_main(main),
      m_options(options), m_workspace(workspace) {
    using namespace platform;
    setFont(uiFont(12));
    // Over the main window's lower part, its table and chart still in sight above.
    setGeometry(QRect(QPoint(140, 240), size()));

    tableGrid = place(new StringGrid(this), 8, 8, 536, 345);
    tableGrid->SetColCount(table::kDetailColumns);
    tableGrid->SetRowCount(2);
    tableGrid->SetFixedRows(1);
    tableGrid->SetFixedCols(0);
    for (int c = 0; c < table::kDetailColumns; ++c)
        tableGrid->SetColWidth(c, kDesignedWidths[c]);
    tableGrid->setAccessibleName(qs(detailtext::Caption));

    // The three lines stand at y = 366, 392 and 418. They start without text because build() fills
    // them and clearResults() empties them.
    for (int i = 0; i < 3; ++i) {
        lineLabels[i] = makeLabel(this, QString(), 16, 366 + i * 26, 200, 20);
        lineValues[i] = makeValueLabel(this, 224, 366 + i * 26, 320, 20);
        lineLabels[i]->setBuddy(lineValues[i]);
    }

    placesLabel = makeLabel(this, qs(detailtext::PlacesBefore), 16, 456, 48, 24);
    placesSpin = place(new SpinField(this), 64, 454, 56, 26);
    placesSpin->setRange(table::kMinPlaces, table::kMaxPlaces);
    placesSpin->setValue(table::kDefaultPlaces);
    placesSpin->setAccessibleName(qs(detailtext::PlacesName));
    placesLabel->setBuddy(placesSpin);
    placesUnitLabel = makeLabel(this, qs(detailtext::PlacesAfter), 126, 456, 60, 24);
    buildButton = makeButton(this, qs(detailtext::Build), 200, 452, 105, 30);

    chartKindGroup =
        place(new RadioGroup(qs(detailtext::ChartGroup),
                             {qs(detailtext::RelativePolygon), qs(detailtext::Cumulative)}, this),
              560, 8, 432, 73);
    chartKindGroup->SetItemIndex(RelativePolygonChoice);
    chartArea = place(new PaintBox(this), 560, 92, 432, 336);
    chartArea->setAccessibleName(qs(detailtext::ChartName));
    // Never seen: copyTable() and copyChart() put their image in here, and it hands the clipboard
    // the image together with the text they supply.
    copyImage = place(new PictureBox(this), 0, 0, 1, 1);
    copyImage->hide();

    tablePopup = new QMenu(this);
    copyTableAction = tablePopup->addAction(qs(detailtext::Copy));
    printTableAction = tablePopup->addAction(qs(detailtext::Print));
    previewTableAction = tablePopup->addAction(qs(detailtext::PrintPreview));
    // Qt emits customContextMenuRequested only under this policy. The position arrives in the
    // widget's coordinates while popup() takes screen coordinates, hence the mapping.
    tableGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tableGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { tablePopup->popup(tableGrid->mapToGlobal(pos)); });
    platform::openMenuByKeyboard(tableGrid);
    chartPopup = new QMenu(this);
    copyChartAction = chartPopup->addAction(qs(detailtext::Copy));
    printChartAction = chartPopup->addAction(qs(detailtext::Print));
    previewChartAction = chartPopup->addAction(qs(detailtext::PrintPreview));
    saveChartAction = chartPopup->addAction(qs(chartcmd::SaveImageCaption));
    chartArea->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chartArea, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { chartPopup->popup(chartArea->mapToGlobal(pos)); });
    platform::openMenuByKeyboard(chartArea);

    onClick(buildButton, [this] { build(); });
    // Enter after typing the decimals builds, as the button does.
    setDialogButtons(buildButton, nullptr);
    onTrigger(copyTableAction, [this] { copyTable(); });
    onTrigger(copyChartAction, [this] { copyChart(); });
    // Both menus lead to the same print and preview, since a printout carries the table, the lines
    // and the chart together.
    onTrigger(printTableAction, [this] { print(); });
    onTrigger(printChartAction, [this] { print(); });
    onTrigger(previewTableAction, [this] { previewPrint(); });
    onTrigger(previewChartAction, [this] { previewPrint(); });
    onTrigger(saveChartAction, [this] { saveChartImage(); });
    // Ctrl+C on the table copies the table and its lines, as the pop-up item does.
    tableGrid->OnDrawCell = [this](platform::QtCanvas &canvas, int col, int row, const QRect &rect) {
        drawTableGridCell(*tableGrid, canvas, col, row, rect);
    };
    tableGrid->OnCopy = [this] { platform::dispatch([this] { copyTable(); }); };
    chartArea->OnPaint = [this] { platform::dispatch([this] { paintChart(); }); };
    // The chart follows the choice at once: it only redraws what the last build computed.
    for (int i = 0; i < chartKindGroup->Count(); ++i)
        connect(chartKindGroup->Item(i), &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice toggles two buttons, one off and one on; reacting to the one
            // going on redraws once and reads the new choice.
            if (on) {
                chartArea->Invalidate();
                chartArea->setAccessibleDescription(chartDescription());
            }
        });

    QWidget *order[] = {tableGrid, placesSpin, buildButton, chartKindGroup->Item(0)};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // Has to come last: it touches the grid, the labels, the save action and the chart area, so
    // all of them must exist by now.
    clearResults();
}

// Builds at each opening, so the window starts from the present data and settings and not from
// those of its last use.
void DetailedTableWindow::open() {
    showInFront();
    build();
}

// Sets each column to its designed width or to what its widest text needs, then tries to bring the
// sum back to the designed 512. It measures the cells as they are now, so it must run after they
// have been filled or emptied.
void DetailedTableWindow::fitColumns() {
    // Nothing is drawn on this image; it only gives the canvas something to measure text on, in
    // the grid's own font so that the widths agree with the screen.
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::QtCanvas measure(&scratch);
    measure.font.name = platform::ss(tableGrid->font().family());
    measure.font.size = tableGrid->font().pointSize();
    // Room of half a 度 either side of the widest text.
    const int room = measure.TextWidth("度");
    int widths[table::kDetailColumns];
    int needed[table::kDetailColumns];
    // Starts at -512 and gains every column's width, so it ends as the number of pixels by which
    // the columns exceed the design, or 0 if none grew.
    int excess = -std::accumulate(std::begin(kDesignedWidths), std::end(kDesignedWidths), 0);
    for (int c = 0; c < table::kDetailColumns; ++c) {
        int widest = 0;
        for (int r = 0; r < tableGrid->RowCount(); ++r)
            widest = std::max(widest, measure.TextWidth(tableGrid->CellText(c, r)));
        needed[c] = widest + room;
        widths[c] = std::max(kDesignedWidths[c], needed[c]);
        excess += widths[c];
    }
    // A column grown for long class texts takes its room from the others' spare room while they have some.
    for (int c = 0; c < table::kDetailColumns && excess > 0; ++c) {
        // Say column 0 grew from 110 to 130, so the excess is 20, and columns 1 and 2 need 50 of
        // their 64. Column 1 gives 14 and column 2 the remaining 6, ending at 50 and 58. A column
        // already at its needed width gives nothing. If the spare room runs out first, the grid
        // stays wider than designed and no text is cut.
        const int take = std::min(excess, widths[c] - needed[c]);
        if (take > 0) {
            widths[c] -= take;
            excess -= take;
        }
    }
    for (int c = 0; c < table::kDetailColumns; ++c)
        tableGrid->SetColWidth(c, widths[c]);
}

// Returns the window to its state before any build: a heading row and one body row, both blank, no
// lines and no chart. Dropping m_chart is what makes drawChart() and chartDescription() return
// nothing, and the save action is disabled along with it.
void DetailedTableWindow::clearResults() {
    tableGrid->SetRowCount(2);
    for (int c = 0; c < tableGrid->ColCount(); ++c)
        for (int r = 0; r < tableGrid->RowCount(); ++r)
            tableGrid->SetCellText(c, r, std::string());
    // With the cells blank, the columns fall back to their designed widths.
    fitColumns();
    m_lines.clear();
    for (int i = 0; i < 3; ++i) {
        lineLabels[i]->clear();
        lineValues[i]->setValue(QString());
    }
    m_chart.reset();
    saveChartAction->setEnabled(false);
    chartArea->Invalidate();
    chartArea->setAccessibleDescription(QString());
}

// Order matters here: the old results go first, the table step then writes the cells through the
// grid output, and only after that can the columns be fitted and the chart description read from
// the grid.
void DetailedTableWindow::build() {
    // A failed build leaves nothing of the previous table behind.
    clearResults();
    WindowTableInputs in(m_main, m_options, m_workspace);
    GridTableOutput out(*tableGrid);
    const table::DetailedResult r = table::BuildDetailedTable(in, out, placesSpin->typedValue());
    // The cleared window stays as it is, with no lines and no chart.
    if (!r.built)
        return;
    fitColumns();
    m_lines = r.lines;
    // The loop stops at the shorter of the two lists. Lines beyond the three label pairs would not
    // appear in the window, but copies and prints take them from m_lines.
    for (std::size_t i = 0; i < m_lines.size() && i < lineLabels.size(); ++i) {
        // A value wider than its label (many tied modes) ends in "…"; the whole of it stays in the tip and in
        // what a screen reader reads.
        lineLabels[i]->setText(qs(m_lines[i].first));
        lineValues[i]->setValue(qs(m_lines[i].second));
    }
    // The table and its lines remain, but with no class or no counted value m_chart stays empty
    // and saving stays disabled.
    if (r.classCount < 1 || r.total < 1)
        return;
    WindowChartInputs chartIn(m_main, m_options, m_workspace);
    Chart chart;
    // Gathered once per build and stored, so that later repaints and prints use the axes that
    // belong to these counts.
    chart.params = chart::GatherChartParameters(chartIn);
    // The chart's counts begin at index 1 and the result's frequencies at 0, so slot 0 is a
    // filler: frequencies 3, 5, 2 become counts 0, 3, 5, 2.
    chart.counts.assign(static_cast<std::size_t>(r.classCount) + 1, 0);
    for (std::int32_t i = 1; i <= r.classCount; ++i)
        chart.counts[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(r.frequencies[static_cast<std::size_t>(i - 1)]);
    m_chart = std::move(chart);
    saveChartAction->setEnabled(true);
    chartArea->Invalidate();
    chartArea->setAccessibleDescription(chartDescription());
}

// Draws the stored chart in the chosen kind inside the given rectangle; the screen, the printed
// page and the saved image all come through here. Without a chart it leaves the canvas untouched,
// so callers need no check of their own.
void DetailedTableWindow::drawChart(plot::Canvas &canvas, plot::ChartRect rect) const {
    if (!m_chart || m_chart->params.classCount < 1)
        return;
    // More classes than the chart has columns: the table holds them all, the chart says why it stays empty.
    if (!plot::classesFitChart(m_chart->params.classCount, rect.width)) {
        canvas.font.size = 9;
        canvas.font.color = plot::clBlack;
        canvas.SetBrushColor(plot::clWhite);
        canvas.TextOut(rect.left + 8, rect.top + 8, detailtext::TooManyClassesForChart);
        return;
    }
    plot::drawChart(canvas, chartKind(), m_chart->params, rect, m_chart->counts);
}

// Any index other than the cumulative one, including no selection, gives the relative polygon.
plot::ChartKind DetailedTableWindow::chartKind() const {
    return chartKindGroup->ItemIndex() == CumulativeChoice ? plot::ChartKind::Cumulative
                                                           : plot::ChartKind::RelativePolygon;
}

void DetailedTableWindow::paintChart() {
    platform::QtCanvas &canvas = chartArea->canvas();
    // The background is painted before the chart and even when there is none, so that a cleared
    // result also disappears from the screen.
    canvas.SetBrushColor(plot::clWhite);
    canvas.Rectangle(0, 0, chartArea->width(), chartArea->height());
    drawChart(canvas, plot::ChartRect{0, 0, chartArea->width(), chartArea->height()});
}

// Puts the chart into words for screen readers, reading the figures from the grid as displayed. It
// depends on the choice and on the cells, so it is set again after a build and after each change
// of kind.
QString DetailedTableWindow::chartDescription() const {
    if (!m_chart)
        return QString();
    const bool cumulative = chartKind() == plot::ChartKind::Cumulative;
    QString text = qs(plot::chartKindCaption(chartKind()));
    // The grid column that holds the figures of the chosen chart; its heading in row 0 is read out
    // before each figure.
    const int column = cumulative ? 5 : 3;
    // Skips the heading and the last row: in a grid of five rows, rows 1 to 3 are read.
    for (int row = 1; row + 1 < tableGrid->RowCount(); ++row)
        text += qs("、階級 ") + tableGrid->Cells(0, row) + qs("、") + tableGrid->Cells(column, 0) + qs(" ") +
                tableGrid->Cells(column, row);
    return text;
}

// Joins cells with tabs and ends rows with a line feed; the lines follow after an empty row as
// label, tab, value. clipboardText() converts the line ends, so they must stay single line feeds
// here.
std::string DetailedTableWindow::tableText() const {
    std::string text;
    for (int r = 0; r < tableGrid->RowCount(); ++r) {
        for (int c = 0; c < tableGrid->ColCount(); ++c)
            text += (c > 0 ? "\t" : "") + tableGrid->CellText(c, r);
        text += "\n";
    }
    if (!m_lines.empty()) {
        text += "\n";
        for (const auto &[label, value] : m_lines)
            text += label + "\t" + value + "\n";
    }
    return text;
}

// Describes the grid to the ruled-table drawing without copying it. The cell function reads the
// grid when called, so the result is valid only while this window exists and shows whatever the
// cells hold at that moment; the row count includes the heading.
table::TableCells DetailedTableWindow::tableCells() const {
    table::TableCells cells;
    cells.cols = tableGrid->ColCount();
    cells.rows = tableGrid->RowCount();
    cells.cell = [this](int c, int r) { return tableGrid->CellText(c, r); };
    cells.title = detailtext::Caption;
    return cells;
}

// Turns each label and value into one or more rows no wider than maxWidth, indent included. A line
// with an empty value still gives one row with its label.
std::vector<DetailedTableWindow::LineRow> DetailedTableWindow::lineRows(plot::Canvas &canvas,
                                                                        int maxWidth) const {
    const std::string comma = "、";
    std::vector<LineRow> rows;
    for (const auto &[label, value] : m_lines) {
        // A value too wide for the page (many tied modes) goes on under its own start, broken after a 、.
        const std::string lead = label + "　";
        const int indent = canvas.TextWidth(lead);
        // The first row has indent 0 because its text already contains the lead; piece leaves the
        // lead out, so that indent plus piece is the row's full width in both cases.
        LineRow row{0, lead};
        std::string piece; // the value's part on this row
        for (std::size_t from = 0; from < value.size();) {
            const std::size_t found = value.find(comma, from);
            // Cuts behind the whole separator, whose size is counted in bytes, so a multi-byte
            // character is never split.
            const std::size_t cut = found == std::string::npos ? value.size() : found + comma.size();
            const std::string word = value.substr(from, cut - from);
            // With indent 40, maxWidth 100 and parts 30, 30 and 20 wide, the first two reach
            // exactly 100 and stay; the third would make 120 and starts a new row at indent 40. A
            // part too wide by itself is still placed, as an empty piece never breaks; otherwise
            // blank rows would appear.
            if (!piece.empty() && indent + canvas.TextWidth(piece + word) > maxWidth) {
                rows.push_back(row);
                row = LineRow{indent, std::string()};
                piece.clear();
            }
            row.text += word;
            piece += word;
            from = cut;
        }
        rows.push_back(row);
    }
    return rows;
}

// Draws the rows from half a text height below y, one and a half heights apart, and returns the y
// after the last. Height 20 and y = 100 put two rows at 110 and 140 and return 170. The caller
// must set right beforehand, because it is only ever widened.
int DetailedTableWindow::drawLines(plot::Canvas &canvas, const std::vector<LineRow> &rows, int x, int y,
                                   int &right) const {
    int lineY = y + canvas.TextHeight("範囲") / 2;
    for (const LineRow &row : rows) {
        canvas.TextOut(x + row.indent, lineY, row.text);
        right = std::max(right, x + row.indent + canvas.TextWidth(row.text));
        lineY += canvas.TextHeight(row.text) * 3 / 2;
    }
    return lineY;
}

// Draws title, table and lines at x, y and reports the extent reached in right and bottom, which
// lets copyTable() use the same code for measuring and for drawing. mostRows limits the body rows;
// the heading is not counted.
void DetailedTableWindow::drawTable(plot::Canvas &canvas, int x, int y, int &right, int &bottom,
                                    int mostRows) const {
    const table::TableCells cells = tableCells();
    const table::RuledTableLayout layout = table::layoutRuledTable(canvas, cells);
    canvas.pen = plot::Pen{plot::PenStyle::psSolid, plot::clBlack};
    // The end row is exclusive and the heading is row 0: ten rows with mostRows 4 give end 5, so
    // body rows 1 to 4 are drawn. A negative limit counts as 0.
    const int end = cells.rows - 1 > mostRows ? 1 + std::max(0, mostRows) : cells.rows;
    bottom = table::drawRuledTable(canvas, cells, layout, x, y, 1, end, true);
    right = x + layout.width;
    // No width limit, so each line stays on one row and the picture grows as wide as the longest
    // needs.
    std::vector<LineRow> lines = lineRows(canvas, std::numeric_limits<int>::max());
    if (end < cells.rows)
        lines.insert(lines.begin(), LineRow{0, "…"});
    bottom = drawLines(canvas, lines, x, bottom, right);
}

void DetailedTableWindow::copyTable() {
    // Measured on a scratch image first: the picture is as large as the drawing.
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::QtCanvas measure(&scratch);
    int right = 0, bottom = 0;
    drawTable(measure, 4, 4, right, bottom);
    // Thousands of classes would make a picture of hundreds of megabytes: it keeps the rows that fit in
    // kMostCopiedHeight, while the text and the HTML on the clipboard carry every row.
    int mostRows = std::numeric_limits<int>::max();
    if (bottom + 4 > kMostCopiedHeight) {
        const int rowHeight = std::max(1, table::layoutRuledTable(measure, tableCells()).rowHeight);
        // First estimate: rows enough to cover the overshoot are taken off. With 200 body rows of
        // height 20 and a total of 5000, the overshoot of 904 gives 45, hence 155. The loop then
        // tries 154, 153 and so on, measuring each time, because rounding and the added "…" line
        // can still leave the picture too tall. It stops when no row is left to drop.
        mostRows = tableCells().rows - 1 - (bottom + 4 - kMostCopiedHeight) / rowHeight;
        do
            drawTable(measure, 4, 4, right, bottom, --mostRows);
        while (bottom + 4 > kMostCopiedHeight && mostRows > 0);
    }
    QImage picture(right + 5, bottom + 4, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must precede the drawing.
    picture.fill(Qt::white);
    {
        // The block ends the canvas before the finished picture is handed on.
        platform::QtCanvas canvas(&picture);
        drawTable(canvas, 4, 4, right, bottom, mostRows);
    }
    copyImage->SetPicture(picture);
    auto *data = new QMimeData;
    // The text and HTML come from the full grid and m_lines, so mostRows does not shorten them.
    data->setText(clipboardText());
    data->setHtml(clipboardHtml());
    copyImage->CopyToClipboard(data);
}

QString DetailedTableWindow::clipboardText() const {
    // Lines end in CR LF, as the grids' copies do, for the spreadsheets and editors pupils paste into.
    return qs(tableText()).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString DetailedTableWindow::clipboardHtml() const {
    // The lines under the table follow it as they do in the text: after an empty row, label and value.
    QString html = tableGrid->cellsAsHtml();
    QString lines;
    if (!m_lines.empty())
        lines += QLatin1String("<tr></tr>\n");
    // Labels and values are escaped so that characters such as < or & appear as text and are not
    // read as markup.
    for (const auto &[label, value] : m_lines)
        lines += QLatin1String("<tr><th>") + qs(label).toHtmlEscaped() + QLatin1String("</th><td>") +
                 qs(value).toHtmlEscaped() + QLatin1String("</td></tr>\n");
    // Inserted just before the last closing table tag, which makes the lines further rows of the
    // same table.
    html.insert(static_cast<int>(html.lastIndexOf(QLatin1String("</table>"))), lines);
    return html;
}

// Takes the chart area's own pixels, at screen size, and adds the whole table with its lines as
// text for programs that take no picture.
void DetailedTableWindow::copyChart() {
    copyImage->SetPicture(chartArea->Pixels());
    auto *data = new QMimeData;
    data->setText(clipboardText());
    copyImage->CopyToClipboard(data);
}

// Lays out table, lines and chart from top to bottom, with y carrying the position from one part
// to the next. Sizes derive from the printer's page and the canvas's text measures, so the same
// code serves any resolution. A printer that fails to start, to turn the page or to finish raises
// an error.
void DetailedTableWindow::paintPage(QPrinter &printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        rt::raise(msg::PrinterError);
    painter.setRenderHint(QPainter::Antialiasing, false);
    platform::QtCanvas canvas(&painter);
    const int pageWidth = printer.width();
    const int margin = pageWidth / 20;
    const int pageBottom = printer.height() - margin;
    const table::TableCells cells = tableCells();
    const table::RuledTableLayout layout = table::layoutRuledTable(canvas, cells);
    canvas.pen = plot::Pen{plot::PenStyle::psSolid, plot::clBlack};

    // A table longer than the page goes on over further pages, each with the heading row again; the text
    // keeps its size, as a table printed to be read and written on should.
    int y = margin;
    int row = 1;
    // The first pass runs even when there is no body row, so the title and heading are still
    // printed.
    for (bool firstPage = true; firstPage || row < cells.rows; firstPage = false) {
        if (!firstPage) {
            if (!printer.newPage())
                rt::raise(msg::PrinterError);
            y = margin;
        }
        // The title appears on the first page only, so later pages use its height for rows.
        const int top = y + (firstPage ? layout.titleHeight : 0);
        // One row is taken off for the heading: 6260 units of room at row height 120 hold 52 rows,
        // so 51 body rows. At least one row is always placed, since with none the loop would turn
        // pages without end.
        const int fit = std::max(1, (pageBottom - top) / layout.rowHeight - 1);
        const int end = std::min(cells.rows, row + fit);
        y = table::drawRuledTable(canvas, cells, layout, margin, y, row, end, firstPage);
        row = end;
    }

    // The lines stay together under the table, or begin the next page.
    const std::vector<LineRow> rows = lineRows(canvas, pageWidth - 2 * margin);
    const int lineHeight = canvas.TextHeight("範囲");
    // The sum follows the spacing of drawLines(), half a height and then one and a half per row:
    // height 100 and three rows need 500.
    if (y + lineHeight / 2 + static_cast<int>(rows.size()) * (lineHeight * 3 / 2) > pageBottom) {
        if (!printer.newPage())
            rt::raise(msg::PrinterError);
        // Cancels the half height that drawLines() adds, so the first line starts exactly at the
        // margin.
        y = margin - lineHeight / 2;
    }
    int right = 0;
    y = drawLines(canvas, rows, margin, y, right);

    // The chart under them, half the page wide, in the chart area's proportions; on a page of its own when
    // there is no room left.
    plot::ChartRect rect;
    rect.left = margin;
    rect.top = y + margin / 2;
    rect.width = pageWidth / 2;
    // Multiplied before dividing to keep the proportion in whole numbers: a width of 2400 and an
    // area of 432 by 336 give 1866.
    rect.height = rect.width * chartArea->height() / chartArea->width();
    // Asking for m_chart first avoids an extra blank page when there is no chart to put on it.
    if (m_chart && rect.top + rect.height > pageBottom) {
        if (!printer.newPage())
            rt::raise(msg::PrinterError);
        rect.top = margin;
    }
    canvas.pen = plot::Pen{plot::PenStyle::psSolid, plot::clBlack};
    drawChart(canvas, rect);
    if (!painter.end())
        rt::raise(msg::PrintNotFinished);
}

// Nothing is printed if the dialog is cancelled; otherwise the page takes its measures from the
// printer as the dialog left it.
void DetailedTableWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::dialogs().print(this, printer))
        return;
    paintPage(printer);
}

void DetailedTableWindow::previewPrint() {
    // Declared before the preview, which uses it, so that it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(qs(detailtext::Caption) + qs(" - ") + qs(detailtext::PrintPreview));
    if (const QScreen *s = screen()) {
        const QRect room = s->availableGeometry();
        // Nine tenths of the screen's height, and five sixths of that in width unless the screen
        // is narrower: 1920 by 1040 gives 780 by 936.
        const int height = room.height() * 9 / 10;
        preview.resize(std::min(room.width() * 9 / 10, height * 5 / 6), height);
    }
    // The preview can ask for its pages more than once while it is open; paintPage() can be
    // repeated because it changes neither the grid nor the chart.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [this](QPrinter *onto) { platform::dispatch([&] { paintPage(*onto); }); });
    preview.exec();
}

// Draws the chart afresh through drawChart() in the rectangle the save step supplies, and does not
// reuse the screen's pixels. The chart area's size is passed along, and without a chart nothing is
// saved.
void DetailedTableWindow::saveChartImage() {
    if (!m_chart)
        return;
    chart::saveChartImageAs(
        this, qs(plot::chartKindCaption(chartKind())), chartArea->size(),
        [this](plot::Canvas &canvas, const plot::ChartRect &rect) { drawChart(canvas, rect); });
}
