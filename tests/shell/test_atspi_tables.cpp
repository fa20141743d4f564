// The window as a screen reader reads it: through the accessibility bus (AT-SPI, read by another process
// with pyatspi) every cell of the three grids, the hidden statistics grid, and the chart area's description.
#include "AtspiFixture.h"

#include "table/DetailedTableWindow.h"

using platform::qs;
using platform::StringGrid;

namespace {

// Reads the bus twice, before and after the statistics and the chart exist, and compares the cells
// of each grid with those of the widget.
TEST_F(AtspiTest, AScreenReaderReadsEveryCellAndTheChart) {
    loadAndBuild();
    QJsonObject tree = readFromTheBus();
    QJsonObject tables = tree.value(QStringLiteral("tables")).toObject();
    expectSameCells(tables, app->mainWindow->dataGrid);
    expectSameCells(tables, app->mainWindow->tableGrid);
    // The hidden grid has to be checked by its state, `showing`: `toBool()` gives false for a
    // missing entry too.
    EXPECT_FALSE(tables.value(qs("代表値")).toObject().value(QStringLiteral("showing")).toBool())
        << "hidden until the statistics are computed";
    EXPECT_TRUE(tables.value(qs("データ")).toObject().value(QStringLiteral("showing")).toBool());
    // No chart has been drawn yet, so no description may be listed under its name.
    EXPECT_FALSE(tree.value(QStringLiteral("descriptions")).toObject().contains(qs("グラフ")));

    QTest::mouseClick(app->mainWindow->statisticsButton, Qt::LeftButton);
    QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    // The tree is a picture of one moment, so it is read again after the clicks.
    tree = readFromTheBus();
    tables = tree.value(QStringLiteral("tables")).toObject();
    expectSameCells(tables, app->mainWindow->statisticsGrid);
    EXPECT_TRUE(tables.value(qs("代表値")).toObject().value(QStringLiteral("showing")).toBool());
    const QString description =
        tree.value(QStringLiteral("descriptions")).toObject().value(qs("グラフ")).toString();
    EXPECT_TRUE(description.startsWith(qs("ヒストグラム、階級 "))) << description.toStdString();
    EXPECT_EQ(description, app->mainWindow->chartArea->accessibleDescription());
}

// The main window's chart is left undrawn on purpose: the descriptions are looked up by name alone
// here, and both chart areas are called グラフ.
TEST_F(AtspiTest, TheDetailedTableAndItsChartAreRead) {
    loadAndBuild();
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->detailedTableAction);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    const QJsonObject tree = readFromTheBus();
    expectSameCells(tree.value(QStringLiteral("tables")).toObject(), app->detailedTableWindow->tableGrid);
    // Only the detailed window's chart is drawn, so the one description named グラフ is its own.
    const QString description =
        tree.value(QStringLiteral("descriptions")).toObject().value(qs("グラフ")).toString();
    EXPECT_TRUE(description.startsWith(qs("相対度数の多角形、階級 "))) << description.toStdString();
    EXPECT_EQ(description, app->detailedTableWindow->chartArea->accessibleDescription());
}

// Announcements as the bridge receives them (a handler in its place for the test).
std::vector<std::pair<QAccessible::Event, QObject *>> announced;

// Counts the events the widgets send inside this process. The list is global because Qt takes a
// plain function as handler, and a lambda that captures something cannot be one.
TEST_F(AtspiTest, ChangesAndTheMovingCurrentCellAreAnnounced) {
    announced.clear();
    QAccessible::installUpdateHandler(
        [](QAccessibleEvent *e) { announced.emplace_back(e->type(), e->object()); });
    loadAndBuild();
    // Counts by type and sender together, so events of other widgets do not disturb the numbers.
    auto count = [](QAccessible::Event type, QObject *grid) {
        return std::count(announced.begin(), announced.end(), std::make_pair(type, grid));
    };
    // One event for a load that fills many cells: with one for each cell a reader would be
    // flooded.
    EXPECT_EQ(count(QAccessible::TableModelChanged, app->mainWindow->dataGrid), 1)
        << "one for the whole load";
    EXPECT_EQ(count(QAccessible::TableModelChanged, app->mainWindow->tableGrid), 1)
        << "one for the whole build";

    StringGrid *g = app->mainWindow->dataGrid;
    app->mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->mainWindow));
    // The click gives the grid the focus and makes (1, 1) current, so that the Down key has
    // somewhere to go.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, 1).center());
    settle();
    ASSERT_TRUE(g->hasFocus());
    // The announcements of the click are dropped; what is counted next comes from the key alone.
    announced.clear();
    QTest::keyClick(g, Qt::Key_Down);
    settle();
    EXPECT_EQ(count(QAccessible::Focus, g), 1);
    // Takes the test's handler out again, or events of later tests would still land in the list.
    QAccessible::installUpdateHandler(nullptr);
}

} // namespace
