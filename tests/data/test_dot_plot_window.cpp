// The dot plot window, reached through the main window's menu: the loaded values as dots with the marked
// values' numbers under the chart as the statistics table shows them, the X unit of the options, the request
// for data, and the copy of the picture.
#include "PopupMenus.h"
#include "RecordingCanvas.h"
#include "WindowFixture.h"

#include "data/AnalysisOutput.h"
#include "data/DotPlotWindow.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "platform/ValueLabel.h"
#include "plot/DotPlot.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;
using Kind = RecordedOp::Kind;

namespace {

// Drives the window as a user does, through the load button and the menu. The helpers keep no
// state of their own: window() and drawing() look at the application at the moment of the call.
class DotPlotWindowTest : public WindowFixture {
  protected:
    void load(const QString &path) {
        // The answer must be queued before the click, because the click opens the file dialog that
        // takes it.
        scripted.fileAnswers.push_back(path);
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    void open() { chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->dotPlotAction); }
    DotPlotWindow &window() { return *app->dotPlotWindow; }
    // Draws the chart again into a canvas that records operations, at the size the chart has on
    // screen, so that tests can look for texts and colours without reading pixels.
    RecordingCanvas drawing() {
        RecordingCanvas canvas;
        window().drawChart(canvas, {0, 0, window().chartArea->width(), window().chartArea->height()});
        return canvas;
    }
    // The line the statistics table of the main window gives: its mean, median and modes.
    QString lineOfStatisticsGrid(const QString &unit = QString()) {
        // Builds the expected line from the cells of the statistics grid: row 3 holds the mean,
        // row 4 the median, and the modes start at row 5.
        const platform::StringGrid &grid = *app->mainWindow->statisticsGrid;
        // The unit comes with its leading space and follows each number, so two modes read "1 cm、2
        // cm".
        const QString u = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
        QStringList modes;
        // With no mode the grid ends at row 4, the loop adds nothing and the line says なし.
        for (int r = 5; r < grid.RowCount(); ++r)
            modes << qs(grid.CellText(1, r)) + u;
        return qs("平均値 ") + qs(grid.CellText(1, 3)) + u + qs("\u3000中央値 ") + qs(grid.CellText(1, 4)) +
               u + qs("\u3000最頻値 ") + (modes.isEmpty() ? qs("なし") : modes.join(qs("、")));
    }
};

TEST_F(DotPlotWindowTest, ShowsTheLoadedValuesAndTheStatisticsTablesNumbers) {
    struct Case {
        const char *name, *bytes, *line;
    };
    // 3, 1, 2, 3, 2, 3 sum to 14, so the mean is 14 / 6; the middle pair 2 and 3 gives the median
    // 2.5. In two_modes 1 and 2 both occur twice. In no_mode each value occurs once, which counts
    // as having no mode.
    const Case cases[] = {
        {"one_mode.dat", "3\n1\n2\n3\n2\n3\n", "平均値 2.33333333333333\u3000中央値 2.5\u3000最頻値 3"},
        {"two_modes.dat", "5\n2\n1\n1\n2\n", "平均値 2.2\u3000中央値 2\u3000最頻値 1、2"},
        {"no_mode.dat", "4\n1\n2\n", "平均値 2.33333333333333\u3000中央値 2\u3000最頻値 なし"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        load(writeFile(qs(c.name), c.bytes));
        open();
        ASSERT_TRUE(window().isVisible());
        EXPECT_EQ(window().windowTitle(), qs("ドットプロット"));
        EXPECT_EQ(window().marksLabel->value(), qs(c.line));
        // The literal above fixes the numbers and their form; this comparison keeps the window and
        // the statistics table in step.
        EXPECT_EQ(window().marksLabel->value(), lineOfStatisticsGrid());
        // A dot for every value, and the marks' names under the line.
        const RecordingCanvas canvas = drawing();
        // Ellipses in other colours are passed over, so just the dots of values are counted.
        std::size_t dots = 0;
        for (const RecordedOp &op : canvas.of(Kind::Ellipse))
            dots += op.brush.color == plot::kDotColor;
        // Each value is one digit and a line end, two bytes, so 12 bytes mean 6 dots. A case with
        // longer numbers would break this count.
        EXPECT_EQ(dots, std::string(c.bytes).size() / 2);
        for (const char *name : {"平均値", "中央値"})
            EXPECT_NE(canvas.textOut(name), nullptr) << name;
        // The name of the mode must be drawn exactly when the expected line gives one.
        EXPECT_EQ(canvas.textOut("最頻値") != nullptr, std::string(c.line).find("なし") == std::string::npos);
    }
    // A class's heights: the numbers are the statistics table's, several modes among them.
    load(testData(QStringLiteral("../../examples/heights.dat")));
    open();
    EXPECT_EQ(window().marksLabel->value(), lineOfStatisticsGrid());
    EXPECT_TRUE(window().chartArea->accessibleDescription().contains(window().marksLabel->value()));
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(DotPlotWindowTest, ALineTooLongForTheWindowEndsInAnEllipsisAndTipsTheWhole) {
    // Thirty modes, 1 to 30, each twice.
    std::string bytes;
    // All thirty values tie at two occurrences, so all are modes and the line grows past the width
    // of the window.
    for (int i = 1; i <= 30; ++i)
        bytes += std::to_string(i) + "\n" + std::to_string(i) + "\n";
    load(writeFile(QStringLiteral("thirty_modes.dat"), bytes));
    open();
    EXPECT_EQ(window().marksLabel->value(), lineOfStatisticsGrid());
    // value() keeps the whole line while text() is the shortened one on show, so the last mode is
    // looked for in value().
    EXPECT_TRUE(window().marksLabel->value().endsWith(qs("、30")));
    EXPECT_TRUE(window().marksLabel->text().endsWith(qs("…")));
    EXPECT_EQ(window().marksLabel->toolTip(), window().marksLabel->value());
}

TEST_F(DotPlotWindowTest, TheAxisAndTheNumbersCarryTheOptionsUnit) {
    load(writeFile(QStringLiteral("two_modes.dat"), "5\n2\n1\n1\n2\n"));
    // The unit is set after the load and before the window opens, so the window has to read the
    // options when it fills itself.
    chooseMenuItem(app->mainWindow->chartMenu, app->mainWindow->optionsAction);
    typeOver(app->optionsWindow->xUnitEdit, QStringLiteral("cm"));
    QTest::mouseClick(app->optionsWindow->okButton, Qt::LeftButton);
    QApplication::processEvents();
    open();
    EXPECT_EQ(window().marksLabel->value(), qs("平均値 2.2 cm\u3000中央値 2 cm\u3000最頻値 1 cm、2 cm"));
    // On the axis the unit stands in brackets, unlike in the line of numbers.
    EXPECT_NE(drawing().textOut("(cm)"), nullptr);
}

TEST_F(DotPlotWindowTest, WithNothingLoadedItAsksForData) {
    open();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().marksLabel->value(), qs("まず保存データを選んでください"));
    EXPECT_NE(drawing().textOut("まず保存データを選んでください"), nullptr);
    EXPECT_TRUE(scripted.boxes.empty());
    // The open window follows a load at once.
    load(writeFile(QStringLiteral("later.dat"), "1\n2\n2\n"));
    // There is no second open(): the load itself must refresh the window. (1 + 2 + 2) / 3 gives
    // 1.66666666666667.
    EXPECT_EQ(window().marksLabel->value(), qs("平均値 1.66666666666667\u3000中央値 2\u3000最頻値 2"));
}

TEST_F(DotPlotWindowTest, ThePopupMenuCopiesThePictureOnScreen) {
    load(writeFile(QStringLiteral("one_mode.dat"), "3\n1\n2\n3\n2\n3\n"));
    open();
    AnalysisPopup *popup = window().popup;
    EXPECT_FALSE(popup->copySummaryAction->isVisible()) << "the window has no summary table";
    choosePopupItem(window().chartArea, popup->menu, popup->copyPictureAction);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), window().chartArea->size());
    // QImage finds images of different formats unequal, and the clipboard may hand back another
    // format, so both sides are converted first.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              window().chartArea->Pixels().convertToFormat(QImage::Format_RGB32));
}

} // namespace
