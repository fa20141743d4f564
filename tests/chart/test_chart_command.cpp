// The chart command through the main window, and the repainting of the chart area.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "platform/SpinField.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

namespace {

// Drives the chart command through the controls of the main and options windows, then checks what
// it left in the workspace, on the chart area and in the scripted message boxes. A test loads
// values, sets inputs, presses the draw button and, where it needs a repaint, calls settle() to
// let the waiting events run. Repainting the area carries out the command again from the current
// inputs, so its warnings and errors come back too; a new load ends that.
class ChartCommandTest : public WindowFixture {
  protected:
    // Compares the box count with the one before, not with zero, since a test may load again after
    // boxes it expects. A failed assertion here leaves only this helper; the calling test runs on.
    void load(const std::string &values) {
        const std::size_t before = scripted.boxes.size();
        scripted.fileAnswers = {writeFile(QStringLiteral("d.dat"), values)};
        app->mainWindow->loadButton->click();
        ASSERT_EQ(scripted.boxes.size(), before) << boxTexts().join(qs("|")).toStdString();
    }
    static QColor pixel(int x, int y) { return app->mainWindow->chartArea->Pixels().pixelColor(x, y); }
    // Values 3 7 12 5 per class 0～5, 5～10, 10～15, 15～20: the histogram of the worked example.
    static std::string workedExample() {
        std::string s;
        auto add = [&](int v, int n) {
            for (int i = 0; i < n; ++i)
                s += std::to_string(v) + "\n";
        };
        add(1, 3);
        add(6, 7);
        add(11, 12);
        add(19, 5);
        return s;
    }
};

// The classes are 5 wide from 0. Without a maximum the largest value decides: 23 lies in the fifth
// class, 20～25. A maximum of 25 opens a sixth class, since an upper bound belongs to the next
// class, and a maximum of 0 still leaves one.
TEST_F(ChartCommandTest, ClassCountsFollowTheAxisMaximum) {
    load("0\n23\n");
    struct Row {
        const char *start, *xmax;
        int classes;
    } rows[] = {{"0", "", 5}, {"0", "25", 6}, {"0", "0", 1}};
    for (const Row &r : rows) {
        app->mainWindow->classStartEdit->setText(qs(r.start));
        app->optionsWindow->xMaxEdit->setText(qs(r.xmax));
        app->mainWindow->drawChartButton->click();
        EXPECT_EQ(app->workspace.lastChartParams.classCount, r.classes) << r.xmax;
        // The frequencies have one entry more than there are classes: in the {0, 4} of a later
        // test the single class is the second entry.
        EXPECT_EQ(static_cast<int>(app->workspace.lastFrequencies.size()), r.classes + 1);
        EXPECT_EQ(app->workspace.lastChartRect.width, 289);
        EXPECT_EQ(app->workspace.lastChartRect.height, 225);
    }
    EXPECT_TRUE(app->workspace.chartShown());
}

TEST_F(ChartCommandTest, NoClassDrawsNothingAndKeepsTheLastChart) {
    load("10\n12\n");
    app->mainWindow->classStartEdit->setText(qs("10"));
    app->mainWindow->drawChartButton->click();
    const plot::ChartParams before = app->workspace.lastChartParams;
    const plot::Frequencies counts = app->workspace.lastFrequencies;
    const QImage pixels = app->mainWindow->chartArea->Pixels();
    // A maximum of 4 lies below the start of 10, so no class remains; the first chart had one,
    // 10～15.
    app->optionsWindow->xMaxEdit->setText(qs("4"));
    app->mainWindow->drawChartButton->click();
    EXPECT_EQ(app->workspace.lastChartParams.classCount, before.classCount);
    EXPECT_EQ(app->workspace.lastFrequencies, counts) << "the frequencies of the last chart drawn stay";
    EXPECT_EQ(app->mainWindow->chartArea->Pixels(), pixels);
    // The table, unlike the chart, is built again: with no class the total row comes directly
    // under the heading.
    EXPECT_EQ(app->mainWindow->tableGrid->Cells(0, 1), qs("合計"));
}

TEST_F(ChartCommandTest, WithoutDataTheWarningThenTheConversionError) {
    app->mainWindow->drawChartButton->click();
    ASSERT_EQ(scripted.boxes.size(), 2u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Warning);
    EXPECT_EQ(scripted.boxes[0].text, qs("まず保存データを選んでください"));
    EXPECT_EQ(scripted.boxes[1].kind, platform::BoxKind::Error);
    EXPECT_EQ(scripted.boxes[1].text, qs("'' は浮動小数点数ではありません."));
    // The flag is set although the command failed and recorded no class: it tells that a chart was
    // asked for, not that one was drawn.
    EXPECT_TRUE(app->workspace.chartShown());
    EXPECT_EQ(app->workspace.lastChartParams.classCount, 0);
}

TEST_F(ChartCommandTest, AMeanCellThatIsNoNumberStopsTheCommand) {
    load("1\n2\n3\n");
    // The command takes the mean from the text of this cell, not from the loaded values, so an
    // edited cell reaches it.
    app->mainWindow->statisticsGrid->SetCell(1, 3, qs("abc"));
    app->mainWindow->drawChartButton->click();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("'abc' は浮動小数点数ではありません."));
    EXPECT_EQ(app->workspace.lastChartParams.classCount, 0) << "nothing recorded";
}

TEST_F(ChartCommandTest, ParametersComeFromBothWindowsAsTyped) {
    load("1\n2\n2\n3\n");
    app->mainWindow->classStartEdit->setText(qs("0"));
    app->mainWindow->classWidthEdit->setText(qs("05"));
    app->optionsWindow->titleCheck->setChecked(true);
    app->optionsWindow->xUnitEdit->setText(qs("cm"));
    app->optionsWindow->yUnitEdit->setText(qs("人"));
    app->optionsWindow->yStepSpin->setValue(2);
    app->mainWindow->markersCheck->setChecked(true);
    app->mainWindow->drawChartButton->click();
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(app->workspace.lastChartParams.startText, "0");
    // The text is kept as typed beside the number read from it, here 5.
    EXPECT_EQ(app->workspace.lastChartParams.widthText, "05");
    EXPECT_EQ(app->workspace.lastChartParams.classWidth, 5);
    EXPECT_EQ(app->workspace.lastChartParams.xUnit, "cm");
    EXPECT_EQ(app->workspace.lastChartParams.yUnit, "人");
    EXPECT_EQ(app->workspace.lastChartParams.yStep, 2);
    EXPECT_EQ(app->workspace.lastChartParams.meanValue, 2);
    EXPECT_EQ(app->workspace.lastChartParams.medianValue, 2);
    EXPECT_EQ(app->workspace.lastChartParams.dataCount, 4);
    EXPECT_TRUE(app->workspace.lastChartParams.showStats);
    // All four values, 1 to 3, fall into the one class 0～5.
    EXPECT_EQ(app->workspace.lastFrequencies, (plot::Frequencies{0, 4}));
}

TEST_F(ChartCommandTest, TheChartKindShowsAtTheNextRepaint) {
    load(workedExample());
    app->mainWindow->classStartEdit->setText(qs("0"));
    app->mainWindow->drawChartButton->click();
    settle();
    // Inside the third bar of the histogram (x 156..193, top 75).
    EXPECT_EQ(pixel(170, 150), QColor(166, 202, 240));
    clickRadioItem(app->mainWindow->chartKindGroup->Item(1));
    settle();
    ASSERT_EQ(app->mainWindow->chartKindGroup->ItemIndex(), 1);
    EXPECT_EQ(pixel(170, 150), QColor(166, 202, 240)) << "choosing the kind alone does not redraw";
    app->mainWindow->chartArea->Invalidate(); // the window system asks for the area again
    settle();
    EXPECT_EQ(pixel(170, 150), QColor(Qt::white)) << "a frequency polygon has no bars";
    // The vertex lies over the middle of the third bar, at x 174 between 156 and 193, and at the
    // height of the bar's top, 75.
    EXPECT_EQ(pixel(174, 75), QColor(166, 202, 240)) << "a vertex circle";
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(ChartCommandTest, TheChartAreaDescribesTheChartInWords) {
    EXPECT_EQ(app->mainWindow->chartArea->accessibleDescription(), QString()) << "nothing drawn yet";
    load(workedExample());
    app->mainWindow->classStartEdit->setText(qs("0"));
    app->mainWindow->markersCheck->setChecked(false);
    app->mainWindow->drawChartButton->click();
    EXPECT_EQ(
        app->mainWindow->chartArea->accessibleDescription(),
        qs("ヒストグラム、階級 0～5 度数 3、階級 5～10 度数 7、階級 10～15 度数 12、階級 15～20 度数 5"));
    app->mainWindow->statisticsButton->click();
    app->mainWindow->markersCheck->setChecked(true);
    clickRadioItem(app->mainWindow->chartKindGroup->Item(1));
    app->mainWindow->drawChartButton->click();
    // With the markers on, the mean and the median follow the classes. The 27 values sum to 3 + 42
    // + 132 + 95 = 272, and 272 / 27 = 10.0740740740741; the median is the 14th in order, an 11,
    // as only ten values are smaller.
    EXPECT_EQ(app->mainWindow->chartArea->accessibleDescription(),
              qs("度数多角形、階級 0～5 度数 3、階級 5～10 度数 7、階級 10～15 度数 12、階級 15～20 度数 5、"
                 "平均値 10.0740740740741、中央値 11"));
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
}

TEST_F(ChartCommandTest, TheRangeWarningComesOncePerCommandAndOncePerRepaint) {
    load("1\n6\n11\n");
    app->mainWindow->classStartEdit->setText(qs("5"));
    app->mainWindow->drawChartButton->click();
    settle();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("度数分布表の範囲よりも小さなデータがあります"));
    app->mainWindow->chartArea->Invalidate();
    settle();
    EXPECT_EQ(scripted.boxes.size(), 2u);
}

TEST_F(ChartCommandTest, ARepaintStormWhileAWarningIsOpenEnds) {
    load("1\n6\n11\n");
    app->mainWindow->classStartEdit->setText(qs("5"));
    int open = 0;
    int storms = 0;
    scripted.onBox = [&](const platform::BoxRecord &) {
        ++open;
        EXPECT_EQ(open, 1) << "one box at a time";
        // The handler asks for repaints while its box is still open, which would nest without end
        // if each repaint opened another box. The limit stops the storm after 19 boxes, so that
        // such an error fails the checks instead of hanging the test.
        if (++storms < 20)
            for (int i = 0; i < 5; ++i) {
                app->mainWindow->chartArea->Invalidate();
                settle();
            }
        --open;
    };
    app->mainWindow->drawChartButton->click();
    settle();
    EXPECT_LE(scripted.boxes.size(), 2u);
    EXPECT_EQ(platform::pendingBoxCount(), 0);
    // The first class is 5～10 and holds only the 6.
    EXPECT_EQ(app->mainWindow->tableGrid->Cells(1, 1), qs("1")) << "nested builds leave the same cells";
}

// A width of 0 makes the command fail with a division by zero. The chart still counts as shown, so
// the next repaint runs the command again and brings a second box. Loading clears chartShown(),
// and the repaint after it leaves the area white without a box.
TEST_F(ChartCommandTest, AFailedCommandComesBackAtEachRepaintUntilTheNextLoad) {
    load("1\n2\n");
    app->mainWindow->classWidthEdit->setText(qs("0"));
    app->mainWindow->drawChartButton->click();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("0 による浮動小数点数除算."));
    app->mainWindow->chartArea->Invalidate();
    settle();
    EXPECT_EQ(scripted.boxes.size(), 2u);
    load("1\n2\n");
    app->mainWindow->chartArea->Invalidate();
    settle();
    EXPECT_EQ(scripted.boxes.size(), 2u);
    EXPECT_FALSE(app->workspace.chartShown());
    EXPECT_EQ(pixel(100, 100), QColor(Qt::white));
}

} // namespace
