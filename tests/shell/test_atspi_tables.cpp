// The window as a screen reader reads it: through the accessibility bus (AT-SPI, read by another process
// with pyatspi) every cell of the three grids, the hidden statistics grid, and the chart area's description.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "table/DetailedTableWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::qs;
using platform::StringGrid;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

class AtspiTest : public WindowFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        QProcess probe;
        probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            GTEST_SKIP() << "needs python3-pyatspi";
        WindowFixture::SetUp();
        app->mainWindow->show();
        settle();
        // The bridge finds the accessibility bus on its own, shortly after start.
        QElapsedTimer t;
        t.start();
        while (!QAccessible::isActive() && t.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!QAccessible::isActive())
            GTEST_SKIP() << "needs the accessibility bus (a D-Bus session with at-spi2-core)";
    }
    // The tree as the dump script reads it from the bus, while this process keeps answering.
    static QJsonObject readFromTheBus() {
        QProcess p;
        p.start(kPython, {QStringLiteral(KESTRILA_A11Y_DUMP), QStringLiteral("--json"),
                          QStringLiteral("--app"), QCoreApplication::applicationName()});
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (p.state() != QProcess::NotRunning)
            loop.exec();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }
    void loadAndBuild() {
        std::string values;
        for (int i = 0; i < 23; ++i)
            values += std::to_string(140 + (i * 37) % 31) + "." + std::to_string(i % 10) + "\n";
        scripted.fileAnswers = {writeFile(QStringLiteral("h.dat"), values)};
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QTest::mouseClick(app->mainWindow->relativeCheck, Qt::LeftButton);
        QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
        settle();
        ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    }
    static void expectSameCells(const QJsonObject &tables, const StringGrid *g) {
        const QJsonObject t = tables.value(g->accessibleName()).toObject();
        ASSERT_FALSE(t.isEmpty()) << "no table named " << g->accessibleName().toStdString();
        ASSERT_EQ(t.value(QStringLiteral("rows")).toInt(), g->RowCount());
        ASSERT_EQ(t.value(QStringLiteral("columns")).toInt(), g->ColCount());
        const QJsonArray rows = t.value(QStringLiteral("cells")).toArray();
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                EXPECT_EQ(rows[r].toArray()[c].toString(), g->Cells(c, r))
                    << g->accessibleName().toStdString() << " " << r << "," << c;
        if (g->FixedRows() > 0) {
            EXPECT_EQ(t.value(QStringLiteral("columnDescriptions")).toArray()[0].toString(), g->Cells(0, 0));
        }
    }
};

TEST_F(AtspiTest, AScreenReaderReadsEveryCellAndTheChart) {
    loadAndBuild();
    QJsonObject tree = readFromTheBus();
    QJsonObject tables = tree.value(QStringLiteral("tables")).toObject();
    expectSameCells(tables, app->mainWindow->dataGrid);
    expectSameCells(tables, app->mainWindow->tableGrid);
    EXPECT_FALSE(tables.value(qs("代表値")).toObject().value(QStringLiteral("showing")).toBool())
        << "hidden until the statistics are computed";
    EXPECT_TRUE(tables.value(qs("データ")).toObject().value(QStringLiteral("showing")).toBool());
    EXPECT_FALSE(tree.value(QStringLiteral("descriptions")).toObject().contains(qs("グラフ")));

    QTest::mouseClick(app->mainWindow->statisticsButton, Qt::LeftButton);
    QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    tree = readFromTheBus();
    tables = tree.value(QStringLiteral("tables")).toObject();
    expectSameCells(tables, app->mainWindow->statisticsGrid);
    EXPECT_TRUE(tables.value(qs("代表値")).toObject().value(QStringLiteral("showing")).toBool());
    const QString description =
        tree.value(QStringLiteral("descriptions")).toObject().value(qs("グラフ")).toString();
    EXPECT_TRUE(description.startsWith(qs("ヒストグラム、階級 "))) << description.toStdString();
    EXPECT_EQ(description, app->mainWindow->chartArea->accessibleDescription());
}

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

TEST_F(AtspiTest, ChangesAndTheMovingCurrentCellAreAnnounced) {
    announced.clear();
    QAccessible::installUpdateHandler(
        [](QAccessibleEvent *e) { announced.emplace_back(e->type(), e->object()); });
    loadAndBuild();
    auto count = [](QAccessible::Event type, QObject *grid) {
        return std::count(announced.begin(), announced.end(), std::make_pair(type, grid));
    };
    EXPECT_EQ(count(QAccessible::TableModelChanged, app->mainWindow->dataGrid), 1)
        << "one for the whole load";
    EXPECT_EQ(count(QAccessible::TableModelChanged, app->mainWindow->tableGrid), 1)
        << "one for the whole build";

    StringGrid *g = app->mainWindow->dataGrid;
    app->mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->mainWindow));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, 1).center());
    settle();
    ASSERT_TRUE(g->hasFocus());
    announced.clear();
    QTest::keyClick(g, Qt::Key_Down);
    settle();
    EXPECT_EQ(count(QAccessible::Focus, g), 1);
    QAccessible::installUpdateHandler(nullptr);
}

} // namespace
