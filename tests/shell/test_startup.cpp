// The state at start-up and the shell's own commands.
#include "WindowFixture.h"

#include "chart/ChartCopyWindow.h"
#include "data/DataEntryWindow.h"
#include "guide/GuideTopicWindow.h"
#include "guide/GuideWindow.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using platform::qs;

// Reads the main window and the workspace as they stand before any data is loaded, then triggers
// the shell's menu commands and checks their effect. The tests use the fixture's app directly and
// count on its start-up state, so a changed default, position or menu text in the program has to
// be changed here too. Message boxes are read from the fixture's scripted.boxes, where the
// program's calls leave their kind, caption and text.
class StartupTest : public WindowFixture {};

TEST_F(StartupTest, OnlyTheMainWindowIsVisibleWithTheInitialControlStates) {
    EXPECT_TRUE(app->mainWindow->isVisible());
    // The list's type is spelled out because the pointers are of different window classes, from
    // which a plain braced list could not deduce one.
    for (QWidget *w :
         std::initializer_list<QWidget *>{app->guideWindow, app->guideTopicWindow, app->dataEntryWindow,
                                          app->optionsWindow, app->chartCopyWindow})
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->mainWindow->windowTitle(), qs("Kestrila"));
    EXPECT_EQ(app->mainWindow->clientArea->size(), QSize(1024, 639));
    EXPECT_EQ(app->mainWindow->classWidthEdit->text(), qs("5"));
    EXPECT_TRUE(app->mainWindow->fileNameEdit->text().isEmpty());
    EXPECT_EQ(app->mainWindow->chartKindGroup->ItemIndex(), 0);
    EXPECT_FALSE(app->mainWindow->relativeCheck->isChecked());
    EXPECT_FALSE(app->mainWindow->markersCheck->isChecked());
    // A child counts as visible only when its parents are too. The main window was found visible
    // above, so a false here does not come from a closed window.
    EXPECT_FALSE(app->mainWindow->statisticsGrid->isVisible());
    EXPECT_FALSE(app->mainWindow->guideButton->isVisible());
    EXPECT_EQ(app->workspace.copyNumber, 0);
    EXPECT_FALSE(app->workspace.chartShown());
    EXPECT_TRUE(app->workspace.values.empty());
}

TEST_F(StartupTest, ControlsStandWhereTheLayoutPutsThem) {
    struct Row {
        QWidget *w;
        QRect r;
    };
    // Each rectangle is left, top, width and height within the control's parent: the file name
    // field at 96 with width 137 covers the columns 96 to 232. Geometry can be read from hidden
    // controls as well, such as the statistics grid.
    const Row rows[] = {
        {app->mainWindow->dataGrid, {48, 136, 265, 137}},
        {app->mainWindow->tableGrid, {400, 216, 193, 129}},
        {app->mainWindow->fileNameEdit, {96, 112, 137, 20}},
        {app->mainWindow->dataCountEdit, {160, 304, 81, 20}},
        {app->mainWindow->loadButton, {88, 80, 161, 25}},
        {app->mainWindow->buildTableButton, {544, 120, 105, 25}},
        {app->mainWindow->classStartEdit, {448, 120, 81, 20}},
        {app->mainWindow->classWidthEdit, {448, 144, 81, 20}},
        {app->mainWindow->statisticsGrid, {88, 400, 137, 185}},
        {app->mainWindow->drawChartButton, {704, 8, 113, 33}},
        {app->mainWindow->statisticsButton, {112, 360, 113, 25}},
        {app->mainWindow->problemMemo, {72, 8, 505, 65}},
        {app->mainWindow->chartKindGroup, {704, 64, 217, 73}},
        {app->mainWindow->chartArea, {672, 144, 289, 225}},
        {app->mainWindow->chartCopyButton, {752, 392, 137, 33}},
        {app->mainWindow->emblem, {944, 8, 57, 57}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.w->geometry(), row.r) << row.w->accessibleName().toStdString();
}

TEST_F(StartupTest, MenusHoldTheirItemsInOrder) {
    QStringList titles;
    for (QAction *a : app->mainWindow->menuBar()->actions())
        titles << a->text();
    // Whole lists are compared, so a missing, added or moved menu fails. The same holds for the
    // analysis items below, where a separator would show up as an empty text.
    EXPECT_EQ(titles,
              (QStringList{qs("ファイル"), qs("印刷"), qs("ヒストグラム"), qs("分析"), qs("ヘルプ")}));
    QStringList analysis;
    for (QAction *a : app->mainWindow->analysisMenu->actions())
        analysis << a->text();
    EXPECT_EQ(analysis, (QStringList{qs("詳しい度数分布表"), qs("箱ひげ図と四分位数"), qs("データの比較"),
                                     qs("ドットプロット"), qs("分散と標準偏差"), qs("散布図と相関係数")}));
    EXPECT_EQ(app->mainWindow->loadAction->text(), qs("データの読み込み"));
    // The chart's and the table's copy commands carry the same text, so they can be told apart
    // only by their action, not by their title.
    EXPECT_EQ(app->mainWindow->copyChartAction->text(), qs("クリップボードへコピー"));
    EXPECT_EQ(app->mainWindow->copyTableAction->text(), qs("クリップボードへコピー"));
}

TEST_F(StartupTest, MenuCommandsShowTheirWindows) {
    // trigger() runs the command without opening the menu. Visibility is checked right after it
    // with no event processing between, so the command must show its window directly and return
    // without waiting for it to close.
    app->mainWindow->dataEntryAction->trigger();
    EXPECT_TRUE(app->dataEntryWindow->isVisible());
    app->mainWindow->optionsAction->trigger();
    EXPECT_TRUE(app->optionsWindow->isVisible());
}

TEST_F(StartupTest, AboutBoxIsAnInformationBoxWithFourLines) {
    app->mainWindow->aboutAction->trigger();
    // An ASSERT, because boxes[0] below needs an entry to exist; the count of lines guards
    // lines[3] in the same way.
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Information);
    EXPECT_EQ(scripted.boxes[0].caption, qs("情報"));
    // The box text separates its lines with "\r\n". split() keeps empty parts, so the blank third
    // line counts towards the four.
    const QStringList lines = scripted.boxes[0].text.split(qs("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], qs("Kestrila Ver 1.0.0"));
    EXPECT_EQ(lines[1], qs("製作者：Kestrila 開発チーム"));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith(qs("Email:")));
}

TEST_F(StartupTest, EveryControlCarriesAnAccessibleName) {
    // The names are the Japanese texts given to assistive tools, kept as UTF-8 literals and
    // converted by qs() in the loop. Some also serve as failure messages in the layout test above,
    // which prints the accessible name.
    const std::pair<QWidget *, const char *> named[] = {
        {app->mainWindow->fileNameEdit, "ファイル名"},
        {app->mainWindow->dataCountEdit, "データ数"},
        {app->mainWindow->classStartEdit, "最初の階級の最小値"},
        {app->mainWindow->classWidthEdit, "階級の幅"},
        {app->mainWindow->loadButton, "保存データの読み込み"},
        {app->mainWindow->drawChartButton, "グラフの作成"},
        {app->mainWindow->relativeCheck, "相対度数付き"},
        {app->mainWindow->markersCheck, "代表値付き"},
        {app->mainWindow->dataGrid, "データ"},
        {app->mainWindow->statisticsGrid, "代表値"},
        {app->mainWindow->tableGrid, "度数分布表"},
        {app->mainWindow->chartArea, "グラフ"},
        {app->mainWindow->chartKindGroup, "グラフの種類"},
        {app->mainWindow->problemMemo, "問題"},
    };
    for (const auto &[w, name] : named)
        EXPECT_EQ(w->accessibleName(), qs(name));
}

TEST_F(StartupTest, TheLoadMenuItemRunsTheLoadButton) {
    int clicks = 0;
    // This counter is connected beside whatever the button already does. A count of exactly 1
    // shows that the menu item goes through the button, and does so once, not by a loading path of
    // its own.
    QObject::connect(app->mainWindow->loadButton, &QPushButton::clicked, [&] { ++clicks; });
    app->mainWindow->loadAction->trigger();
    EXPECT_EQ(clicks, 1);
}
