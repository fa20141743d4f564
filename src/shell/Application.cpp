/*
 * Builds the program's windows around one shared workspace and turns clicks, menu choices, drops
 * and workspace signals into calls. A control's signal runs a lambda, which calls a handler here
 * or a command of chart/, data/ or table/ with the windows and the workspace it needs. News
 * travels back through the workspace: its signals refresh the analysis windows and enable the menu
 * item that saves the chart. The windows have to exist before anything is connected, because the
 * connecting code dereferences their pointers.
 */
#include "shell/Application.h"

#include "chart/ChartCommands.h"
#include "chart/ChartCopyWindow.h"
#include "data/ComparisonWindow.h"
#include "data/DataEntryWindow.h"
#include "data/DeviationWindow.h"
#include "data/DotPlotWindow.h"
#include "data/LoadData.h"
#include "data/QuartilesWindow.h"
#include "data/ScatterWindow.h"
#include "guide/GuideTopicWindow.h"
#include "guide/GuideWindow.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Text.h"
#include "shell/FixedWindow.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "table/DetailedTableWindow.h"
#include "table/TableCommand.h"
#include "table/WindowTableIO.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

using platform::qs;

namespace {

// Shows an analysis window with the loaded values read again; a hidden one is first placed inside the screen.
template <class Window> void openRefreshed(Window *window) {
    // Runs for a window that is already open too, so choosing its menu item again rereads the
    // values.
    window->refresh();
    // isVisible() stays true for a minimised window, so that one keeps its place and is only
    // restored. A hidden window with a 600-pixel-wide frame at x = 900, on an area from 0 to 1366,
    // moves to 1366 - 600 = 766.
    if (!window->isVisible())
        moveInsideScreen(window);
    window->showInFront();
}

// An open analysis window follows the workspace's announcement at once; a hidden one reads the values when
// it is opened.
template <class Window, class Signal>
void refreshWhenAnnounced(Workspace &workspace, Signal signal, Window *window) {
    // The window is the connection's context object, so deleting it also ends the connection and
    // the captured pointer is not used afterwards.
    QObject::connect(
        &workspace, signal, window,
        [window] {
            // Visibility is tested at each announcement, not when connecting. Skipping a hidden
            // window loses nothing, since openRefreshed() rereads the values before showing it.
            if (window->isVisible())
                platform::dispatch([window] { window->refresh(); });
        },
        Qt::DirectConnection);
}

} // namespace

// The order matters: later windows take references to the main and options windows, so those two
// must be created first. The workspace is a member held by value and already exists when this body
// runs.
Application::Application() {
    mainWindow = new MainWindow;
    guideWindow = new GuideWindow;
    guideTopicWindow = new GuideTopicWindow(*mainWindow);
    dataEntryWindow = new DataEntryWindow;
    optionsWindow = new OptionsWindow;
    chartCopyWindow = new ChartCopyWindow;
    detailedTableWindow = new DetailedTableWindow(*mainWindow, *optionsWindow, workspace);
    quartilesWindow = new QuartilesWindow(workspace, *mainWindow, *optionsWindow);
    comparisonWindow = new ComparisonWindow(*mainWindow, workspace);
    dotPlotWindow = new DotPlotWindow(workspace, *optionsWindow);
    deviationWindow = new DeviationWindow(workspace);
    scatterWindow = new ScatterWindow(workspace);
    connectMainWindow();
    connectAnnouncements();
}

// The workspace member is destroyed only after this body, so it outlives the windows that were
// given a reference to it.
Application::~Application() {
    delete scatterWindow;
    delete deviationWindow;
    delete dotPlotWindow;
    delete comparisonWindow;
    delete quartilesWindow;
    delete detailedTableWindow;
    delete chartCopyWindow;
    delete optionsWindow;
    delete dataEntryWindow;
    delete guideTopicWindow;
    delete guideWindow;
    delete mainWindow;
}

// The lambdas capture `this` and read the window pointers when they run; the local `w` serves only
// to make the connections and must not be captured by reference.
void Application::connectMainWindow() {
    using platform::onClick;
    using platform::onTrigger;
    MainWindow &w = *mainWindow;
    // The menu's load item is not connected here: MainWindow makes it click this button, so both
    // end in loadData().
    onClick(w.loadButton, [this] { loadData(); });
    // Qt emits currentIndexChanged for changes made by code as well as by the user, so filling the
    // box can also lead to chooseColumn() unless its signals are blocked.
    QObject::connect(w.columnBox, &QComboBox::currentIndexChanged, &w,
                     [this] { platform::dispatch([this] { data::chooseColumn(*mainWindow, workspace); }); });
    onClick(w.buildTableButton, [this] { buildTable(); });
    onClick(w.drawChartButton, [this] { drawChart(); });
    onClick(w.statisticsButton, [this] { data::showStatistics(*mainWindow); });
    onClick(w.guideButton, [this] { openGuide(); });
    onClick(w.chartCopyButton, [this] { chart::openChartCopy(*mainWindow, workspace); });
    onTrigger(w.dataEntryAction, [this] { openDataEntry(); });
    onTrigger(w.saveChartImageAction, [this] { chart::saveChartImage(*mainWindow, workspace); });
    onTrigger(w.quitAction, [] { QCoreApplication::quit(); });
    onTrigger(w.printWindowAction, [this] { chart::printWindow(*mainWindow); });
    onTrigger(w.printChartAction, [this] { chart::printTableAndChart(*mainWindow, workspace); });
    onTrigger(w.previewWindowAction, [this] { chart::previewWindowPrint(*mainWindow); });
    onTrigger(w.previewChartAction, [this] { chart::previewTableAndChartPrint(*mainWindow, workspace); });
    onTrigger(w.optionsAction, [this] { openOptions(); });
    onTrigger(w.detailedTableAction, [this] { openDetailedTable(); });
    onTrigger(w.quartilesAction, [this] { openQuartiles(); });
    onTrigger(w.comparisonAction, [this] { openComparison(); });
    onTrigger(w.dotPlotAction, [this] { openDotPlot(); });
    onTrigger(w.deviationAction, [this] { openDeviation(); });
    onTrigger(w.scatterAction, [this] { openScatter(); });
    onTrigger(w.guideAction, [this] { openGuide(); });
    onTrigger(w.aboutAction, [this] { showAbout(); });
    onTrigger(w.copyChartAction, [this] { chart::copyChart(*mainWindow); });
    onTrigger(w.copyTableAction, [this] { table::copyTable(*mainWindow); });
    w.tableGrid->OnDrawCell = [this](platform::QtCanvas &canvas, int col, int row, const QRect &rect) {
        drawTableGridCell(*mainWindow->tableGrid, canvas, col, row, rect);
    };
    // Ctrl+C on the table is its pop-up menu's copy; the other grids copy themselves.
    w.tableGrid->OnCopy = [this] { platform::dispatch([this] { table::copyTable(*mainWindow); }); };
    w.chartArea->OnPaint = [this] {
        platform::dispatch([this] { chart::paintChart(*mainWindow, *optionsWindow, workspace); });
    };
    // The drop is over when this arrives: the load's boxes hold up nothing but this program.
    QObject::connect(&w, &MainWindow::dataFileDropped, &w,
                     [this](const QString &path) { platform::dispatch([&] { loadFile(path); }); });
    // The chosen topic goes from one guide window to the other without passing through a handler
    // here.
    QObject::connect(guideWindow, &GuideWindow::topicChosen, guideTopicWindow, &GuideTopicWindow::showTopic,
                     Qt::DirectConnection);
}

// Direct connections run inside the emitting call, so whatever the workspace is to offer its
// listeners must be in place before it emits.
void Application::connectAnnouncements() {
    // The signal's argument becomes the action's enabled state. MainWindow starts the action
    // disabled, so it stays that way until the first such signal.
    QObject::connect(&workspace, &Workspace::chartShownChanged, mainWindow->saveChartImageAction,
                     &QAction::setEnabled, Qt::DirectConnection);
    // Open analysis windows follow each load; the box plot also follows the classes just built.
    refreshWhenAnnounced(workspace, &Workspace::dataLoaded, quartilesWindow);
    // A command that announces both a load and a built table refreshes an open window twice.
    refreshWhenAnnounced(workspace, &Workspace::tableBuilt, quartilesWindow);
    refreshWhenAnnounced(workspace, &Workspace::dataLoaded, dotPlotWindow);
    refreshWhenAnnounced(workspace, &Workspace::dataLoaded, deviationWindow);
    // The comparison lists the loaded table's columns; its sets stay until the user chooses anew.
    QObject::connect(
        &workspace, &Workspace::dataLoaded, comparisonWindow,
        [this] { comparisonWindow->followLoadedTable(); }, Qt::DirectConnection);
    // Unlike refreshWhenAnnounced(), this also reaches a hidden window, which is why openScatter()
    // needs no refresh.
    QObject::connect(
        &workspace, &Workspace::dataLoaded, scatterWindow, [this] { scatterWindow->followLoadedTable(); },
        Qt::DirectConnection);
}

void Application::loadFile(const QString &path) {
    data::loadData(*mainWindow, workspace, path);
}

void Application::loadData() {
    data::loadData(*mainWindow, workspace);
}

void Application::buildTable() {
    table::buildTable(*mainWindow, *optionsWindow, workspace);
}

void Application::drawChart() {
    chart::drawChart(*mainWindow, *optionsWindow, workspace);
}

// Shown where it stands: the data entry, options and guide windows skip the move inside the screen
// that the analysis windows get.
void Application::openDataEntry() {
    dataEntryWindow->showInFront();
}

void Application::openOptions() {
    optionsWindow->showInFront();
}

void Application::openGuide() {
    guideWindow->showInFront();
}

// The move comes before open(), so that a hidden window does not appear first and jump afterwards.
void Application::openDetailedTable() {
    if (!detailedTableWindow->isVisible())
        moveInsideScreen(detailedTableWindow);
    detailedTableWindow->open();
}

void Application::openQuartiles() {
    openRefreshed(quartilesWindow);
}

// prepare() runs at every opening, even when the window is already visible, and before it is
// placed and shown.
void Application::openComparison() {
    comparisonWindow->prepare();
    if (!comparisonWindow->isVisible())
        moveInsideScreen(comparisonWindow);
    comparisonWindow->showInFront();
}

void Application::openDotPlot() {
    openRefreshed(dotPlotWindow);
}

void Application::openDeviation() {
    openRefreshed(deviationWindow);
}

void Application::openScatter() {
    if (!scatterWindow->isVisible())
        moveInsideScreen(scatterWindow);
    scatterWindow->showInFront();
}

void Application::showAbout() {
    const QString text = qs("Kestrila Ver ") + qs(KESTRILA_VERSION) +
                         qs("\r\n製作者：Kestrila 開発チーム\r\n\r\nEmail:") + qs(KESTRILA_EMAIL);
    platform::showInformation(text);
}
