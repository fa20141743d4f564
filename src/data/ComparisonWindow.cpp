/*
 * Compares several data sets through a summary table, box plots and relative frequency polygons on
 * shared classes. Files are added to the sets already there, while a choice in the column boxes
 * replaces them with sets from the loaded table. Set i in m_sets belongs to row i of setRows, and
 * its name is kept in that row's field. After a change of sets the rows, the summary and the
 * charts are renewed, and makeClasses then counts the remaining sets into classes or records why
 * it cannot. Screen, copy, print and saved image draw from this same state.
 */
#include "data/ComparisonWindow.h"

#include "data/AnalysisOutput.h"
#include "data/AnalysisTexts.h"
#include "data/ColumnTexts.h"
#include "data/LoadData.h"
#include "data/SummaryGrid.h"
#include "data/core/ChartDescriptions.h"
#include "data/core/DataFile.h"
#include "data/core/DataTable.h"
#include "data/core/StatisticsTexts.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/InputMethod.h"
#include "platform/PaintBox.h"
#include "platform/QtCanvas.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "shell/MainWindow.h"
#include "shell/Workspace.h"
#include "table/core/Classes.h"
#include "table/core/DetailedTable.h"
#include "table/core/SharedClasses.h"
#include "table/core/TableMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>
#include <string_view>

using platform::qs;

namespace {

constexpr int kSummaryRows = 12;  // the heading and the eleven quantities; a table's sets add their missing
constexpr int kColumnRowTop = 44; // the two columns of the loaded table, one row each
// 44 + 60 = 104: the two box rows start at 44 and 74 and are 26 high, so the second ends at 100.
constexpr int kRowTop = kColumnRowTop + 60;
constexpr int kRowStep = 27;
constexpr int kClientWidth = 1180;
constexpr int kClientHeight = 700;
constexpr int kPanelWidth = 450; // the sets, the fields and the summary, left of the charts
constexpr int kBoxPlotHeight = 300;
// With 300 for the box plots, the gap of 8 and a border of 8 above and below, this adds up to the
// designed height of 700.
constexpr int kPolygonHeight = 376;
constexpr int kChartGap = 8;
// 8 + 450 + 8 = 466, which leaves 1180 − 8 − 466 = 706 pixels for the charts at the designed
// width.
constexpr int kChartLeft = 8 + kPanelWidth + 8;
// The summary under the eight set rows and the row of the two class fields.
constexpr int kFieldsTop = kRowTop + static_cast<int>(plot::kMaxSeries) * kRowStep + 4;
// The fields stand at 104 + 8 × 27 + 4 = 324, so the grid starts at 356.
constexpr int kGridTop = kFieldsTop + 32;
// The smallest the content becomes on a small screen (a 1024 x 768 projector keeps the whole width without
// scrolling: charts of 534 pixels); below it the window scrolls.
constexpr int kMinChartWidth = 400;
constexpr int kMinClientHeight = 560;

// Gives the colour as #rrggbb, a form that the style sheet in showSets can take.
QString colourName(plot::Color c) {
    return platform::QtCanvas::qcolor(c).name();
}

} // namespace

// Makes the widgets, then the menu and the connections, and fills the rows, the summary and the
// descriptions last, since those steps use the widgets and the menu.
ComparisonWindow::ComparisonWindow(MainWindow &main, const Workspace &workspace, QWidget *parent)
    : FixedWindow(qs(analysis::text::ComparisonCaption), kClientWidth, kClientHeight, parent), m_main(main),
      m_workspace(workspace) {
    namespace text = analysis::text;
    setFont(platform::uiFont(12));
    // Large: near the screen's top left corner.
    move(40, 20);
    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setGeometry(rect());
    // Made without a parent; setWidget further down gives it to the scroll area, which owns it
    // from then on.
    content = new QWidget;
    // At least 466 + 400 + 8 = 874 pixels wide. Above the minimum the content follows the scroll
    // area's size, because the area is set to resize its widget.
    content->setMinimumSize(kChartLeft + kMinChartWidth + 8, kMinClientHeight);
    content->resize(kClientWidth, kClientHeight);
    QWidget *const in = content;
    addButton = platform::makeButton(in, qs(text::AddFiles), 8, 8, 140, 28);
    outliersCheck = platform::makeCheckBox(in, qs(text::ShowOutliers), 164, 10, 160, 24);
    outliersCheck->setToolTip(qs(text::OutliersRule));
    QLabel *columnLabel = platform::makeLabel(in, qs(text::AnalysedColumn), 8, kColumnRowTop + 3, 120, 20);
    columnBox = platform::place(new QComboBox(in), 130, kColumnRowTop, 256, 26);
    QLabel *groupLabel = platform::makeLabel(in, qs(text::GroupColumn), 8, kColumnRowTop + 33, 120, 20);
    groupBox = platform::place(new QComboBox(in), 130, kColumnRowTop + 30, 256, 26);
    columnLabel->setBuddy(columnBox);
    groupLabel->setBuddy(groupBox);
    columnBox->setAccessibleName(qs(text::AnalysedColumn));
    groupBox->setAccessibleName(qs(text::GroupColumn));
    // One row for each possible set is made here and kept. showSets shows or hides rows, so no
    // widgets are created or deleted when sets come and go.
    for (std::size_t i = 0; i < setRows.size(); ++i) {
        SetRow &row = setRows[i];
        const int y = kRowTop + static_cast<int>(i) * kRowStep;
        row.swatch = platform::makeLabel(in, QString(), 8, y + 5, 14, 14);
        row.nameEdit = platform::makeEdit(in, qs("名前 %1").arg(i + 1), 28, y, 160, 24);
        row.fileLabel = platform::makeLabel(in, QString(), 196, y + 3, 190, 20);
        row.removeButton = platform::makeButton(in, qs(text::Remove), 8 + kPanelWidth - 60, y, 60, 24);
        row.removeButton->setAccessibleName(qs("%1 %2").arg(qs(text::Remove)).arg(i + 1));
        // The name appears in the summary's heading and in both charts, so typing renews these but
        // leaves the classes alone. The connection is made before the grid and the chart areas
        // exist, so no name may be set until they do.
        connect(row.nameEdit, &QLineEdit::textChanged, this, [this] {
            showSummary();
            redraw();
        });
        // The index belongs to the row, not to a set: after a removal the sets move up, and the
        // button removes the one its row then shows.
        platform::onClick(row.removeButton, [this, i] { removeSet(i); });
    }
    QLabel *startLabel = platform::makeLabel(in, qs(text::ClassStartLabel), 8, kFieldsTop + 3, 114, 20);
    classStartEdit = platform::makeEdit(in, qs(text::ClassStartLabel), 124, kFieldsTop, 90, 24);
    QLabel *widthLabel = platform::makeLabel(in, qs(text::ClassWidthLabel), 230, kFieldsTop + 3, 56, 20);
    classWidthEdit = platform::makeEdit(in, qs(text::ClassWidthLabel), 288, kFieldsTop, 90, 24);
    startLabel->setBuddy(classStartEdit);
    widthLabel->setBuddy(classWidthEdit);
    // Numbers take plain digits even while a Japanese input method is on.
    for (QLineEdit *field : {classStartEdit, classWidthEdit})
        platform::keepInputMethodOff(field);
    summaryGrid = new platform::StringGrid(in);
    summaryGrid->SetColCount(1);
    summaryGrid->SetRowCount(kSummaryRows);
    summaryGrid->SetFixedRows(1);
    summaryGrid->SetFixedCols(1);
    summaryGrid->SetColWidth(0, 100);
    summaryGrid->setAccessibleName(qs("要約"));
    alignSummaryNumbers(*summaryGrid);
    boxPlotArea = new platform::PaintBox(in);
    boxPlotArea->setAccessibleName(qs(text::BoxPlot));
    polygonArea = new platform::PaintBox(in);
    polygonArea->setAccessibleName(qs(text::RelativeLines));
    // Called by hand once, so the grid and the chart areas have their places before the first
    // resize event reaches the filter.
    layOut();
    content->installEventFilter(this);
    scrollArea->setWidget(content);

    // The picture has the charts' designed size on every screen: a window made smaller by a small screen
    // copies, prints (with the summary under it on one page) and saves what a large one does.
    popup = new AnalysisPopup(
        this, summaryGrid, qs(text::ComparisonFileName),
        [] { return QSize(kClientWidth - 8 - kChartLeft, kBoxPlotHeight + kChartGap + kPolygonHeight); },
        [this](plot::Canvas &canvas, const plot::ChartRect &rect) { drawPicture(canvas, rect); });
    // The same menu serves both charts and the table, and its picture holds both charts whichever
    // one was clicked.
    popup->attach(boxPlotArea);
    popup->attach(polygonArea);
    popup->attach(summaryGrid);

    platform::onClick(addButton, [this] { addFiles(); });
    // The column follows the main window's until the user chooses one here.
    connect(columnBox, &QComboBox::currentIndexChanged, this, [this] { m_columnChosen = true; });
    // A change in either box rebuilds the sets from the table, which also drops sets added from
    // files.
    for (QComboBox *box : {columnBox, groupBox})
        connect(box, &QComboBox::currentIndexChanged, this,
                [this] { platform::dispatch([this] { takeTableSets(); }); });
    // The outlier rule changes the whiskers and marks of the box plots but not the summary or the
    // polygons, so those are not redrawn.
    connect(outliersCheck, &QCheckBox::toggled, this, [this] {
        boxPlotArea->Invalidate();
        describeCharts();
    });
    // A field left without a change (also when a box takes the focus from it) leaves the classes as they are.
    // Enter checks the fields with a box; leaving them (a click on データを追加…, say) only redraws, with the
    // reason for no classes in the polygons' area, so that no box takes the click away.
    for (QLineEdit *field : {classStartEdit, classWidthEdit})
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            // The line break keeps the two texts apart: without it, 1 and 23 would compare equal
            // to 12 and 3.
            if (classStartEdit->text() + QLatin1Char('\n') + classWidthEdit->text() == m_classesFrom)
                return;
            if (field->hasFocus())
                platform::dispatch([this] { updateClasses(); });
            else
                makeClasses();
        });
    // A start the user typed stays when sets come and go; an emptied field follows the data again.
    connect(classStartEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_startTyped = !text.isEmpty(); });
    boxPlotArea->OnPaint = [this] {
        platform::dispatch([this] {
            drawBoxPlots(boxPlotArea->canvas(), {0, 0, boxPlotArea->width(), boxPlotArea->height()});
        });
    };
    polygonArea->OnPaint = [this] {
        platform::dispatch([this] {
            drawPolygons(polygonArea->canvas(), {0, 0, polygonArea->width(), polygonArea->height()});
        });
    };
    // With no set yet, the rows are hidden, the summary shows its labels alone and the box plot
    // area asks for data.
    followLoadedTable();
    showSets();
    showSummary();
    describeCharts();
}

// To be called before the window is shown, and called again when files have been added. It takes
// over the loaded table's columns, and the main window's class width if the field here is empty; a
// width already entered stays. A visible window keeps its size.
void ComparisonWindow::prepare() {
    followLoadedTable();
    if (classWidthEdit->text().isEmpty())
        classWidthEdit->setText(m_main.classWidthEdit->text());
    if (!isVisible())
        fitScreen();
}

// Limits the client area to the designed size or to the room on the screen, whichever is smaller
// in each direction. The frame is taken off first because resize sets the size without it. A free
// area of 1024 × 728 with margins of 8 left, right and below and 31 above leaves 1008 × 689, which
// becomes the size.
void ComparisonWindow::fitScreen() {
    // screenAt gives null when the position lies on no screen; the primary screen is then used,
    // and without one the size stays as it is.
    QScreen *screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame the window manager gave the window, or the designed one while it has none yet.
    const QRect frame = frameGeometry(), client = geometry();
    // QRect's right and bottom lie one pixel inside the true edge, but in both rectangles, so the
    // differences are the true frame widths.
    const QMargins margins = frame == client
                                 ? designedFrame()
                                 : QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                            frame.right() - client.right(), frame.bottom() - client.bottom());
    const QSize room = screen->availableGeometry().size().shrunkBy(margins);
    resize(QSize(kClientWidth, kClientHeight).boundedTo(room));
}

// No layout manages the scroll area, so it is fitted by hand. This can resize the content, whose
// own resize event then reaches layOut through the event filter.
void ComparisonWindow::resizeEvent(QResizeEvent *event) {
    FixedWindow::resizeEvent(event);
    scrollArea->setGeometry(rect());
}

bool ComparisonWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == content && event->type() == QEvent::Resize)
        layOut();
    return FixedWindow::eventFilter(watched, event);
}

// Works from the content's size, not the window's, because the content may be larger than the
// window and scroll.
void ComparisonWindow::layOut() {
    // At the designed size: the box plots 300 pixels high, the polygons 376, 706 wide.
    const QSize size = content->size();
    summaryGrid->setGeometry(8, kGridTop, kPanelWidth, size.height() - 8 - kGridTop);
    const int chartWidth = size.width() - 8 - kChartLeft;
    const int chartsHeight = size.height() - 8 - 8 - kChartGap;
    // At a height of 700 the charts share 676 pixels, which gives 300 and 376. At the minimum of
    // 560 they share 536: 536 × 300 / 676 is cut to 237, and the polygons get the remaining 299,
    // so rounding leaves no pixel unused.
    const int upper = chartsHeight * kBoxPlotHeight / (kBoxPlotHeight + kPolygonHeight);
    boxPlotArea->setGeometry(kChartLeft, 8, chartWidth, upper);
    polygonArea->setGeometry(kChartLeft, 8 + upper + kChartGap, chartWidth, chartsHeight - upper);
}

// The edit field is the one place where a name is kept. Code that moves sets between rows must
// therefore move the texts as well. The index must be that of an existing row.
std::string ComparisonWindow::nameOf(std::size_t index) const {
    return platform::ss(setRows[index].nameEdit->text());
}

// Adds the chosen files behind the sets already there. Failures and refusals are collected and
// told at the end, once the window already shows the new sets, so a file that fails does not stop
// the ones after it.
void ComparisonWindow::addFiles() {
    namespace text = analysis::text;
    const QStringList chosen = platform::chooseFilesToOpen(this, data::valuesFileFilter());
    if (chosen.isEmpty())
        return;
    QStringList failures, refused;
    for (const QString &file : chosen) {
        const QString fileName = QFileInfo(file).fileName();
        // Tested anew for each file: with six sets present and room for eight, the first two files
        // that load are taken and the later ones refused. A file that fails uses up no place.
        if (m_sets.size() >= plot::kMaxSeries) {
            refused << fileName;
            continue;
        }
        // The style belongs to the set and not to its row, so a set keeps its colour when one
        // above it is removed.
        LoadedSet set;
        // The first colour no other set shows.
        while (std::any_of(m_sets.begin(), m_sets.end(),
                           [&](const LoadedSet &s) { return s.style == set.style; }))
            ++set.style;
        set.path = platform::pathBytes(QFileInfo(file).absoluteFilePath());
        // Read as the load reads a data file, with its messages; a file that fails leaves the others.
        try {
            data::DataSet values;
            data::readDataValues(set.path, values, 0, rt::TextReader::Pipes::Refused, data::Texts::Drop);
            // The values are moved into the summary step, which also fills set.sorted; the
            // whiskers and the class counts need those sorted values later.
            set.summary = data::summarise(std::move(values), &set.sorted);
        } catch (const rt::Error &e) {
            // The set is dropped before it reaches m_sets, so a failure changes neither the rows
            // nor the other sets.
            failures << qs(rt::format(text::CannotLoad, platform::ss(fileName), e.message()));
            continue;
        }
        // Before the push, the size of m_sets is the index of the row the new set will take. After
        // it, the name would land one row too low.
        setRows[m_sets.size()].nameEdit->setText(platform::pathText(data::dataSetName(set.path)));
        m_sets.push_back(std::move(set));
    }
    // Both calls may fill in class fields, the start from the data and the width from the main
    // window, so they must come before makeClasses reads them.
    if (!m_sets.empty()) {
        followDefaultStart();
        prepare();
    }
    showSets();
    showSummary();
    redraw();
    // One box for the files that failed and fields that give no classes together.
    const QString classError = m_sets.empty() ? QString() : makeClasses();
    if (!classError.isEmpty())
        failures << classError;
    if (!failures.isEmpty())
        platform::showError(failures.join(QLatin1Char('\n')));
    if (!refused.isEmpty())
        platform::showWarning(qs(rt::format(text::TooManySets, static_cast<long long>(plot::kMaxSeries))) +
                              QLatin1Char('\n') + refused.join(QLatin1Char('\n')));
    // Values outside are reported only when there are classes to compare them with.
    if (!m_sets.empty() && classError.isEmpty())
        warnOfValuesOutside();
}

// Removes a set and closes the gap. Removing index 1 of four copies the names of rows 2 and 3 into
// rows 1 and 2 and empties row 3. An index without a set is ignored.
void ComparisonWindow::removeSet(std::size_t index) {
    if (index >= m_sets.size())
        return;
    // The names move up with their sets.
    for (std::size_t i = index; i + 1 < m_sets.size(); ++i)
        setRows[i].nameEdit->setText(setRows[i + 1].nameEdit->text());
    // Uses the size from before the erase: this is the row left over once the sets have moved up.
    setRows[m_sets.size() - 1].nameEdit->clear();
    m_sets.erase(m_sets.begin() + static_cast<std::ptrdiff_t>(index));
    followDefaultStart();
    showSets();
    showSummary();
    redraw();
    if (!m_sets.empty())
        updateClasses();
}

// Refills the two boxes from the loaded table. The load count tells whether it is still the same
// load: if so, a choice made here is found again by its name, otherwise it is forgotten and the
// main window's column is taken.
void ComparisonWindow::followLoadedTable() {
    const data::DataTable *table = m_workspace.table ? &*m_workspace.table : nullptr;
    const bool sameTable = table && m_workspace.loadCount == m_tableLoad;
    // Read before the boxes are cleared, because the earlier choices are looked up by these texts
    // below.
    const QString column = columnBox->currentText(), group = groupBox->currentText();
    // Filling the boxes chooses in them; only the user's choice makes sets.
    const QSignalBlocker blockColumn(columnBox), blockGroup(groupBox);
    columnBox->clear();
    groupBox->clear();
    // This item carries no data, and takeTableSets reads the invalid value as no grouping.
    groupBox->addItem(qs(analysis::text::NoGroupColumn));
    if (table)
        for (std::size_t i = 0; i < table->columns.size(); ++i) {
            const data::TableColumn &c = table->columns[i];
            // The boxes list only suitable columns, so an item's position is not its column
            // number. With columns 0, 2 and 5 listed, the third item carries 5.
            const QVariant index = QVariant::fromValue(static_cast<qulonglong>(i));
            // A number column without a single value is left out, as it could give no summary.
            if (c.kind == data::ColumnKind::Number && c.valueCount() > 0) {
                columnBox->addItem(qs(c.name), index);
                // The main window's column is preselected unless the user has chosen one here from
                // this same load.
                if (!(sameTable && m_columnChosen) && i == m_workspace.column)
                    columnBox->setCurrentIndex(columnBox->count() - 1);
            }
            if (data::isGroupColumn(*table, i))
                groupBox->addItem(qs(c.name), index);
        }
    if (sameTable) {
        if (m_columnChosen)
            columnBox->setCurrentIndex(std::max(0, columnBox->findText(column)));
        // findText gives −1 for a name that is not listed, and max turns that into 0, the item for
        // no grouping.
        groupBox->setCurrentIndex(std::max(0, groupBox->findText(group)));
    } else {
        m_columnChosen = false;
    }
    columnBox->setEnabled(table != nullptr);
    groupBox->setEnabled(table != nullptr);
    // Remembered so that the next call can tell a new load from the one these lists were made
    // from.
    m_tableLoad = m_workspace.loadCount;
}

// Replaces the sets with the chosen column's values, either whole or split by groups. The new sets
// are built aside and m_sets is touched only after the last one has succeeded, so an error leaves
// the earlier sets and names standing.
void ComparisonWindow::takeTableSets() {
    namespace text = analysis::text;
    // Invalid when the box has no item, for example for a table without a number column.
    const QVariant columnChoice = columnBox->currentData();
    if (!m_workspace.table || !columnChoice.isValid())
        return;
    const data::DataTable &table = *m_workspace.table;
    const auto column = static_cast<std::size_t>(columnChoice.toULongLong());
    const QVariant groupChoice = groupBox->currentData();
    // The sets as the command line's summary makes them with --column and --by; rows whose group is missing
    // belong to none.
    std::vector<std::pair<std::string, LoadedSet>> sets;
    // Stays 0 without grouping, so the warning about too many groups cannot appear then.
    std::size_t groupCount = 0;
    // Builds one set and appends it with its name. A null rows pointer is passed for the whole
    // column, otherwise the rows of one group.
    const auto take = [&](const std::string &name, const std::vector<std::size_t> *rows) {
        LoadedSet set;
        // The sets are numbered from 0 in order; as the old ones are all replaced, no search for a
        // free style is needed.
        set.style = sets.size();
        set.path = m_workspace.valuesPath;
        set.summary =
            data::summarise(data::columnDataSet(table, column, rows, data::Texts::Drop), &set.sorted);
        set.missing = data::missingIn(table, column, rows);
        sets.emplace_back(name, std::move(set));
    };
    if (!groupChoice.isValid()) {
        take(table.columns[column].name, nullptr);
    } else {
        const data::TableGroups groups =
            data::groupsOf(table, static_cast<std::size_t>(groupChoice.toULongLong()));
        // The full count is kept because the loop stops at the limit: of 12 groups with room for
        // 8, the first 8 become sets and the warning still names 12.
        groupCount = groups.groups.size();
        for (const data::TableGroup &group : groups.groups) {
            if (sets.size() >= plot::kMaxSeries)
                break;
            try {
                take(group.name, &group.rows);
            } catch (const rt::Error &e) {
                // Raised again with the group's name in front, since the message alone would not
                // tell which group failed.
                rt::raise(group.name + ": " + e.message());
            }
        }
    }
    // Rows beyond the new sets get an empty name, so no name of an earlier set is left behind.
    for (std::size_t i = 0; i < setRows.size(); ++i)
        setRows[i].nameEdit->setText(i < sets.size() ? qs(sets[i].first) : QString());
    m_sets.clear();
    for (auto &[name, set] : sets)
        m_sets.push_back(std::move(set));
    followDefaultStart();
    showSets();
    showSummary();
    redraw();
    // Told before the classes are checked, so a box about the classes comes after this one.
    if (groupCount > plot::kMaxSeries) {
        const std::string most = rt::IntToStr(static_cast<long long>(plot::kMaxSeries));
        platform::showWarning(qs(
            rt::fill(text::FirstGroupsOnly, {platform::ss(groupBox->currentText()),
                                             rt::IntToStr(static_cast<long long>(groupCount)), most, most})));
    }
    updateClasses();
}

// Writes the smallest minimum into the start field unless the user has typed a start: minima of
// 12, 7.5 and 20 give 7.5. setText does not emit textEdited, so this does not count as typing. It
// must run before makeClasses, which reads the field.
void ComparisonWindow::followDefaultStart() {
    if (m_startTyped || m_sets.empty())
        return;
    // The classes start at the smallest minimum, as a load starts them at its data's minimum.
    double lowest = m_sets.front().summary.minimum;
    for (const LoadedSet &s : m_sets)
        lowest = std::min(lowest, s.summary.minimum);
    classStartEdit->setText(qs(rt::FloatToStr(lowest)));
}

// Makes the classes and tells the outcome in a box: the reason when there are none, otherwise any
// sets with values outside them. Callers that must not raise a box call makeClasses instead.
void ComparisonWindow::updateClasses() {
    const QString error = makeClasses();
    if (!error.isEmpty())
        platform::showError(error);
    else
        warnOfValuesOutside();
}

// Rebuilds the boundaries and each set's frequencies from the two fields, and returns the error
// message or an empty text. The old results are cleared first, so counts from earlier fields
// cannot remain after a failure. The field texts are stored even when they give no classes, so
// leaving an unchanged field does not start the work again.
QString ComparisonWindow::makeClasses() {
    // Until the fields give classes, no polygon is drawn.
    m_classesFrom = classStartEdit->text() + QLatin1Char('\n') + classWidthEdit->text();
    m_boundaries.clear();
    m_classError.clear();
    for (LoadedSet &s : m_sets)
        s.frequencies.clear();
    polygonArea->Invalidate();
    if (m_sets.empty()) {
        describeCharts();
        return {};
    }
    try {
        const double start = rt::StrToFloat(platform::ss(classStartEdit->text()));
        const double width = rt::StrToFloat(platform::ss(classWidthEdit->text()));
        // The classes have to reach the largest value of any set: with maxima of 48 and 95, the
        // boundaries are made for 95.
        double highest = m_sets.front().summary.maximum;
        for (const LoadedSet &s : m_sets)
            highest = std::max(highest, s.summary.maximum);
        std::vector<rt::extended> boundaries = table::sharedBoundaries(start, width, highest);
        // Each set is counted against the same boundaries, which is what makes the polygons
        // comparable.
        for (LoadedSet &s : m_sets)
            s.frequencies = table::classFrequencies(s.sorted, boundaries);
        // Stored only after the last set has been counted, so an error on the way leaves no
        // boundaries behind.
        m_boundaries = std::move(boundaries);
    } catch (const rt::Error &e) {
        m_classError = qs(e.message());
    }
    // Comes after m_classError is settled, because the polygons' description gives that text in
    // place of the shares.
    describeCharts();
    return m_classError;
}

// Call it directly after makeClasses has succeeded: the start field is converted again here, and
// by then its text is known to convert.
void ComparisonWindow::warnOfValuesOutside() {
    // It takes two boundaries to make one class; with fewer there is no range to compare with.
    if (m_boundaries.size() < 2)
        return;
    namespace text = analysis::text;
    // By the table build's own rule, so a set warns here as its own table would.
    const double start = rt::StrToFloat(platform::ss(classStartEdit->text()));
    // Names are gathered by kind of warning, so even eight sets give at most three lines in a
    // single box.
    QString smaller, larger, both;
    for (std::size_t i = 0; i < m_sets.size(); ++i) {
        const data::Summary &s = m_sets[i].summary;
        // Null means that there is nothing to warn about for this set.
        const char *warning = table::rangeWarning(s.minimum, start, m_boundaries.back(), s.maximum);
        if (!warning)
            continue;
        // By the texts: each translation unit may hold its own copy of a message, so pointers can differ.
        const std::string_view kind(warning);
        QString &names = kind == table::msg::SmallerData  ? smaller
                         : kind == table::msg::LargerData ? larger
                                                          : both;
        // Each name brings its own brackets, so two sets read 「A」「B」 without a separator.
        names += qs("「%1」").arg(setRows[i].nameEdit->text());
    }
    QStringList lines;
    const std::pair<const QString *, const char *> kinds[] = {{&smaller, text::SetsWithSmallerData},
                                                              {&larger, text::SetsWithLargerData},
                                                              {&both, text::SetsWithSmallerAndLargerData}};
    for (const auto &[names, pattern] : kinds)
        if (!names->isEmpty())
            lines << qs(rt::format(pattern, platform::ss(*names)));
    if (!lines.isEmpty())
        platform::showWarning(lines.join(QLatin1Char('\n')));
}

// Brings the rows and buttons into line with m_sets, and has to be called after each change of it.
// It uses the pop-up menu, so the constructor calls it only after that has been made.
void ComparisonWindow::showSets() {
    for (std::size_t i = 0; i < setRows.size(); ++i) {
        const bool used = i < m_sets.size();
        SetRow &row = setRows[i];
        row.swatch->setVisible(used);
        row.nameEdit->setVisible(used);
        row.fileLabel->setVisible(used);
        row.removeButton->setVisible(used);
        if (used) {
            // The colour comes from the set's style and not from the row number, so the swatch
            // matches the charts after a removal too.
            row.swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                                          .arg(colourName(plot::seriesStyle(m_sets[i].style).color)));
            const QString path = platform::pathText(m_sets[i].path);
            // Shortened in the middle to the label's width, so the beginning and the suffix stay
            // readable; the tooltip holds the full path.
            row.fileLabel->setText(row.fileLabel->fontMetrics().elidedText(
                QFileInfo(path).fileName(), Qt::ElideMiddle, row.fileLabel->width()));
            row.fileLabel->setToolTip(path);
        }
    }
    addButton->setEnabled(m_sets.size() < plot::kMaxSeries);
    // This switch also decides whether AnalysisPopup::print puts the summary under the picture.
    popup->copySummaryAction->setEnabled(!m_sets.empty());
}

void ComparisonWindow::showSummary() {
    // A table's sets show their missing values under データ数, as the command line's summary does; a data
    // file's set beside them has none.
    const bool missing =
        std::any_of(m_sets.begin(), m_sets.end(), [](const LoadedSet &s) { return s.missing.has_value(); });
    // Labels and values both come from this function, so both have the row for missing values or
    // neither has. A null set gives the rows of an empty summary, of which only the labels are
    // used.
    const auto rowsOf = [missing](const LoadedSet *set) {
        const data::Summary summary = set ? set->summary : data::Summary{};
        return missing ? data::summaryTableRows(summary, set ? set->missing.value_or(0) : 0)
                       : data::summaryTableRows(summary);
    };
    // 12 rows, or 13 as soon as one set carries a count of missing values.
    summaryGrid->SetRowCount(kSummaryRows + (missing ? 1 : 0));
    // The label column and one for each set: three sets make four columns.
    summaryGrid->SetColCount(static_cast<int>(m_sets.size()) + 1);
    summaryGrid->SetCellText(0, 0, data::text::SummaryHeading);
    const auto labels = rowsOf(nullptr);
    for (std::size_t r = 0; r < labels.size(); ++r)
        summaryGrid->SetCellText(0, static_cast<int>(r) + 1, labels[r].first);
    for (std::size_t c = 0; c < m_sets.size(); ++c) {
        const int col = static_cast<int>(c) + 1;
        summaryGrid->SetCellText(col, 0, nameOf(c));
        const auto rows = rowsOf(&m_sets[c]);
        // Row 0 holds the names, so quantity r goes into grid row r + 1, level with its label.
        for (std::size_t r = 0; r < rows.size(); ++r)
            summaryGrid->SetCellText(col, static_cast<int>(r) + 1, rows[r].second);
    }
    // Each column as wide as its longest text, so a mean of 15 digits reads whole.
    const QFontMetrics metrics = summaryGrid->fontMetrics();
    for (int col = 0; col < summaryGrid->ColCount(); ++col) {
        // No column is narrower than 64 pixels; a longest text of 90 pixels gives 102, with 12 for
        // the space around it.
        int width = 64;
        for (int row = 0; row < summaryGrid->RowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(summaryGrid->Cells(col, row)) + 12);
        summaryGrid->SetColWidth(col, width);
    }
}

// Renews the charts and their descriptions but not the summary, so code that changes sets or names
// calls showSummary as well.
void ComparisonWindow::redraw() {
    boxPlotArea->Invalidate();
    polygonArea->Invalidate();
    describeCharts();
}

// The descriptions are stored texts, unlike the charts, which are drawn on demand. They must be
// set again whenever a set, a name, a class or the outlier choice changes.
void ComparisonWindow::describeCharts() {
    boxPlotArea->setAccessibleDescription(boxPlotsDescription());
    polygonArea->setAccessibleDescription(polygonsDescription());
}

QString ComparisonWindow::boxPlotsDescription() const {
    // As drawBoxPlots draws them: the request while there is no set.
    if (m_sets.empty())
        return qs(analysis::text::NoSetsYet);
    std::string text = analysis::text::BoxPlot;
    for (std::size_t i = 0; i < m_sets.size(); ++i) {
        const LoadedSet &set = m_sets[i];
        // The same choice goes into the whiskers and into the wording, as comparison() uses it for
        // the drawing, so the text and the picture agree.
        const bool outliers = outliersCheck->isChecked();
        text +=
            "。" + data::boxPlotDescription(nameOf(i), set.summary,
                                            data::whiskersOf(set.summary, set.sorted, outliers), outliers);
    }
    return qs(text);
}

QString ComparisonWindow::polygonsDescription() const {
    // As drawPolygons draws them: the reason for no classes in their place; nothing while there is no set.
    if (!m_classError.isEmpty())
        return m_classError;
    // With no set the area has nothing to describe; the request for data stands in the box plots'
    // description.
    if (m_sets.empty())
        return {};
    std::string text = analysis::text::RelativeLines;
    for (std::size_t i = 0; i < m_sets.size(); ++i)
        text += "。" + data::sharesDescription(nameOf(i), m_boundaries, m_sets[i].frequencies,
                                               static_cast<std::int64_t>(m_sets[i].summary.count),
                                               table::kDefaultPlaces);
    return qs(text);
}

// Collects the sets in the form the two chart renderers take. It is made anew for each drawing, so
// there is no second copy to keep in step. Both lists follow the order of m_sets, and the style of
// a set goes into both, so box and line can be matched.
plot::Comparison ComparisonWindow::comparison() const {
    plot::Comparison c;
    c.boundaries = m_boundaries;
    for (std::size_t i = 0; i < m_sets.size(); ++i) {
        const LoadedSet &set = m_sets[i];
        const data::Summary &s = set.summary;
        const data::Whiskers w = data::whiskersOf(s, set.sorted, outliersCheck->isChecked());
        c.sets.push_back(
            {nameOf(i), s.q1, s.median, s.q3, s.mean, w.low, w.high, w.outliers, plot::boxFill(set.style)});
        // The frequencies are empty as long as makeClasses has not succeeded; the count is the
        // set's number of values.
        c.series.push_back({nameOf(i), set.frequencies, static_cast<std::int64_t>(s.count), set.style});
        // The first set's value is taken as it is and later ones are compared with it, so no
        // starting value can slip into the range. Minima of 30 and 20 give 20.
        c.minimum = i == 0 ? s.minimum : std::min(c.minimum, s.minimum);
        c.maximum = i == 0 ? s.maximum : std::max(c.maximum, s.maximum);
    }
    return c;
}

// Draws on whatever canvas and rectangle it is given, so the paint handler and drawPicture share
// it. It changes nothing in the window.
void ComparisonWindow::drawBoxPlots(plot::Canvas &canvas, const plot::ChartRect &rect) const {
    if (m_sets.empty()) {
        plot::drawRequest(canvas, rect, analysis::text::NoSetsYet);
        return;
    }
    plot::drawComparisonBoxPlots(canvas, comparison(), rect);
}

// A reason for missing classes takes the place of the polygons, and as drawPicture comes through
// here too, it also stands in a copied, printed or saved picture.
void ComparisonWindow::drawPolygons(plot::Canvas &canvas, const plot::ChartRect &rect) const {
    if (!m_classError.isEmpty()) {
        plot::drawRequest(canvas, rect, platform::ss(m_classError));
        return;
    }
    plot::drawComparisonPolygons(canvas, comparison(), rect);
}

void ComparisonWindow::drawPicture(plot::Canvas &canvas, const plot::ChartRect &rect) const {
    // The two charts in the proportions of the window's areas.
    const int total = kBoxPlotHeight + kChartGap + kPolygonHeight;
    // The parts add up to 684. A rectangle 684 high gives 300, 8 and 376 as designed; one of 1000
    // gives 438 and 11 after cutting, and the polygons take the remaining 551, so the picture
    // fills its rectangle exactly.
    const int upper = rect.height * kBoxPlotHeight / total;
    const int gap = rect.height * kChartGap / total;
    drawBoxPlots(canvas, {rect.left, rect.top, rect.width, upper});
    drawPolygons(canvas, {rect.left, rect.top + upper + gap, rect.width, rect.height - upper - gap});
}
