// The scatter plot and correlation window, reached through the main window's menu: a file of pairs or two
// data files chosen through its buttons, the columns chosen in its boxes, and the figures the command line
// writes for the same pairs, with the reading of r and the errors that leave no r.
#include "GridLines.h"
#include "RecordingCanvas.h"
#include "WindowFixture.h"

#include "batch/Batch.h"
#include "data/AnalysisOutput.h"
#include "data/ScatterWindow.h"
#include "data/core/PairedTexts.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "shell/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <sstream>

using platform::qs;
using Kind = RecordedOp::Kind;

namespace {

// Gives the path in the byte form the command line takes. Tests that hand the same file to the
// window turn it back with pathText.
std::string paired(const char *name) {
    return platform::pathBytes(testData(qs("paired/") + qs(name)));
}

// Relative to the test data folder, so it must go through testData before use.
const QString kSample = QStringLiteral("../../examples/heights_handspan.csv");

QStringList items(const QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Each test works the real buttons and boxes, then compares the window's grid with what the batch
// command writes for the same files and columns. Answers to the file dialogs are queued in
// scripted.fileAnswers, and message boxes end up in scripted.boxes.
class ScatterWindowTest : public WindowFixture {
  protected:
    ScatterWindow *window() { return app->scatterWindow; }
    void open() { chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->scatterAction); }
    // The answer is queued before the click, because the click itself asks for the file.
    void openPairs(const QString &path) {
        scripted.fileAnswers.push_back(path);
        QTest::mouseClick(window()->openFileButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Two answers for one click, taken in the order pushed: the x file first, then the y file.
    // Swapping the pushes would swap the axes.
    void openTwo(const QString &x, const QString &y) {
        scripted.fileAnswers.push_back(x);
        scripted.fileAnswers.push_back(y);
        QTest::mouseClick(window()->openTwoFilesButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The next item of a box, chosen from the keyboard.
    void chooseNext(QComboBox *box) {
        box->setFocus();
        // Down moves one item on and stays put at the last one, so a test must know where the box
        // stands before it counts steps.
        QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
    }
    // Takes only what follows the subcommand. A non-zero exit code fails the test and shows the
    // error stream, but the lines written so far are still returned.
    std::vector<std::string> expected(const std::vector<std::string> &args) {
        // As `kestrila correlation` writes them, run in this process.
        std::vector<std::string> all{"kestrila", "correlation"};
        // The strings must all be in place before the next loop, since argv points into them and a
        // later insertion could move them.
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char *> argv;
        for (std::string &a : all)
            argv.push_back(a.data());
        // The closing null follows the convention of main's argv. It is not counted, as argc comes
        // from the strings and not from argv.
        argv.push_back(nullptr);
        std::ostringstream out, err;
        EXPECT_EQ(RunBatch(static_cast<int>(all.size()), argv.data(), out, err), 0) << err.str();
        return lines(out.str());
    }
    RecordingCanvas chart() {
        RecordingCanvas canvas;
        // Draws at the size of the real chart area but onto a recording canvas, so tests read
        // texts and shapes instead of pixels.
        window()->drawChart(canvas, {0, 0, window()->chartArea->width(), window()->chartArea->height()});
        return canvas;
    }
    std::vector<std::string> chartTexts() {
        std::vector<std::string> out;
        for (const RecordedOp &op : chart().of(Kind::TextOut))
            out.push_back(op.text);
        return out;
    }
    // Matches a whole text drawn in one go. A heading that is only part of a longer text does not
    // count.
    bool chartSays(const std::string &text) {
        const auto all = chartTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(ScatterWindowTest, SampleShowsTheCommandLinesFiguresAndTheirReading) {
    open();
    ASSERT_TRUE(window()->isVisible());
    // Before any file is chosen the chart holds the hint on which buttons to use.
    EXPECT_TRUE(chartSays("「ファイルを開く」で2列以上のファイルを、または「2つのデータファイルを開く」でデー"
                          "タファイルを選んでください"));
    openPairs(testData(kSample));
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    // No column options are given here, so this also checks that the window and the command line
    // start from the same two columns.
    EXPECT_EQ(gridLines(window()->correlationGrid), expected({platform::pathBytes(testData(kSample))}));
    EXPECT_EQ(window()->correlationGrid->accessibleName(), qs("相関係数"));
    EXPECT_EQ(window()->readingLabel->text(), qs("相関係数 r = 0.71（強い正の相関がある）"));
    EXPECT_EQ(window()->errorLabel->text(), QString());
    EXPECT_EQ(window()->thresholdsLabel->text(), qs(data::text::CorrelationThresholds));
    EXPECT_EQ(window()->divisorLabel->text(), qs("標準偏差と共分散はデータの個数 n で割っています。"));
    // The columns by their headings, the first two chosen; the plot names them on its axes.
    const QStringList headings = {qs("身長（cm）"), qs("手の大きさ（cm）")};
    EXPECT_EQ(items(window()->xColumnBox), headings);
    EXPECT_EQ(items(window()->yColumnBox), headings);
    EXPECT_EQ(window()->xColumnBox->currentText(), headings[0]);
    EXPECT_EQ(window()->yColumnBox->currentText(), headings[1]);
    EXPECT_TRUE(window()->xColumnBox->isEnabled());
    EXPECT_TRUE(chartSays("身長（cm）"));
    EXPECT_TRUE(chartSays("手の大きさ（cm）"));
}

TEST_F(ScatterWindowTest, AnotherColumnInTheBoxesGivesItsFigures) {
    open();
    const std::string file = paired("spaces.txt");
    openPairs(platform::pathText(file));
    EXPECT_EQ(gridLines(window()->correlationGrid), expected({file}));
    // Kept for the comparison after the next choice, to show that the grid really changed.
    const auto xy = gridLines(window()->correlationGrid);

    chooseNext(window()->yColumnBox);
    EXPECT_EQ(window()->yColumnBox->currentText(), qs("z"));
    const auto xz = gridLines(window()->correlationGrid);
    // The reading alone could miss a stale grid: x runs against z and y runs with z, both almost
    // perfectly, so r for x and y is also near -1. The whole grid has to differ.
    EXPECT_NE(xz, xy);
    EXPECT_EQ(xz, expected({file, "--x", "x", "--y", "z"}));
    EXPECT_EQ(window()->readingLabel->text(), qs("相関係数 r = -1.00（強い負の相関がある）"));

    // x moves from the first column to the second while y stays on z, so the pair is now y and z.
    chooseNext(window()->xColumnBox);
    EXPECT_EQ(gridLines(window()->correlationGrid), expected({file, "--x", "y", "--y", "z"}));
    EXPECT_EQ(window()->readingLabel->text(), qs("相関係数 r = 1.00（強い正の相関がある）"));
    EXPECT_TRUE(chartSays("y"));
    EXPECT_TRUE(chartSays("z"));
}

TEST_F(ScatterWindowTest, TwoDataFilesArePairedLineByLine) {
    open();
    openTwo(platform::pathText(paired("tenths_x.dat")), platform::pathText(paired("tenths_y.dat")));
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(gridLines(window()->correlationGrid),
              expected({paired("tenths_x.dat"), paired("tenths_y.dat")}));
    // A moderate r gets the reading without 強い, unlike the 0.71 of the sample.
    EXPECT_EQ(window()->readingLabel->text(), qs("相関係数 r = -0.50（負の相関がある）"));
    // The boxes name the files but choose nothing.
    EXPECT_FALSE(window()->xColumnBox->isEnabled());
    EXPECT_FALSE(window()->yColumnBox->isEnabled());
    // The names are those of the files without folder and extension.
    EXPECT_EQ(window()->xColumnBox->currentText(), qs("tenths_x"));
    EXPECT_EQ(window()->yColumnBox->currentText(), qs("tenths_y"));
}

TEST_F(ScatterWindowTest, AllEqualXLeavesNoCoefficientButDrawsThePoints) {
    open();
    // Loaded first so that there are figures, a reading and an enabled copy action to be cleared
    // by the next file.
    openPairs(testData(kSample));
    openPairs(platform::pathText(paired("all_x_equal.csv")));
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    // A file that loads but has no r is told in the label only; the box is kept for files that do
    // not load.
    EXPECT_EQ(window()->errorLabel->text(),
              qs(rt::format(data::text::CorrelationXAllEqual, std::string("x"))));
    EXPECT_EQ(window()->readingLabel->text(), QString());
    // The labels stay, the figures of the sample before do not.
    const std::vector<std::string> labelsOnly = {"データ数\t",    "xの平均値\t",   "yの平均値\t",
                                                 "xの標準偏差\t", "yの標準偏差\t", "共分散\t",
                                                 "相関係数\t"};
    // Every line is a label, a tab and an empty value.
    EXPECT_EQ(gridLines(window()->correlationGrid), labelsOnly);
    EXPECT_FALSE(window()->popup->copySummaryAction->isEnabled());
    // Three pairs at three heights: three points.
    EXPECT_EQ(chart().of(Kind::Ellipse).size(), 3u);
    // The recording canvas bypasses the widget, so this sends the same state through its own
    // painting as well. Nothing is compared; it only has to run.
    window()->chartArea->repaint();
    QApplication::processEvents();
}

TEST_F(ScatterWindowTest, FilesThatDoNotLoadAreToldInTheWindowAndInABox) {
    open();
    openPairs(testData(kSample));
    openPairs(platform::pathText(paired("one_column.csv")));
    // An assertion that stops the test, because the first box is read by index below.
    ASSERT_EQ(boxTexts().size(), 1);
    const QString message = window()->errorLabel->text();
    EXPECT_TRUE(message.contains(qs("列が 2 つ以上必要です"))) << message.toStdString();
    // The box may say more after the message, so only its start is compared.
    EXPECT_TRUE(boxTexts()[0].startsWith(message));
    EXPECT_EQ(window()->readingLabel->text(), QString());
    // The sample's headings must not stay on offer once another file has failed.
    EXPECT_EQ(window()->xColumnBox->count(), 0);
    EXPECT_FALSE(window()->xColumnBox->isEnabled());
    // The message takes the place of the sample's points in the chart.
    EXPECT_TRUE(chartSays(platform::ss(message)));

    openTwo(platform::pathText(paired("different_lengths_a.dat")),
            platform::pathText(paired("different_lengths_b.dat")));
    // Boxes add up over the test, so two means one for each failed load.
    ASSERT_EQ(boxTexts().size(), 2);
    EXPECT_TRUE(window()->errorLabel->text().contains(qs("データの数が違います")))
        << window()->errorLabel->text().toStdString();
    EXPECT_EQ(gridLines(window()->correlationGrid)[0], "データ数\t");
}

TEST_F(ScatterWindowTest, TheLoadedTablesNumberColumnsPairWithRowsLeftOutCounted) {
    open();
    EXPECT_FALSE(window()->useLoadedButton->isEnabled()) << "nothing loaded yet";
    const QString path = testData(QStringLiteral("../../examples/class_survey.csv"));
    // The table is loaded in the main window this time; the scatter window only takes it over
    // through its own button.
    scripted.fileAnswers.push_back(path);
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(window()->useLoadedButton->isEnabled());
    QTest::mouseClick(window()->useLoadedButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(window()->fileLabel->text(), qs("class_survey.csv"));

    // Only the number columns; x the main window's column, y the next.
    const QStringList numbers = {qs("出席番号"),    qs("身長（cm）"),     qs("体重（kg）"),
                                 qs("50m走（秒）"), qs("通学時間（分）"), qs("1か月に読んだ本（冊）")};
    EXPECT_EQ(items(window()->xColumnBox), numbers);
    EXPECT_EQ(items(window()->yColumnBox), numbers);
    EXPECT_EQ(window()->xColumnBox->currentText(), numbers[0]);
    EXPECT_EQ(window()->yColumnBox->currentText(), numbers[1]);
    // The command line is given both headings, which pins down the pair the window chose by
    // itself.
    EXPECT_EQ(gridLines(window()->correlationGrid),
              expected({platform::pathBytes(path), "--x", "出席番号", "--y", "身長（cm）"}));

    // 体重 against 50m走: three rows miss one or the other, counted under データ数 as the command line does.
    chooseNext(window()->xColumnBox);
    chooseNext(window()->xColumnBox);
    chooseNext(window()->yColumnBox);
    // y goes from index 1 to 3, as x went from 0 to 2. On the way both boxes stand on the same
    // column twice, first at index 1 and then at index 2.
    chooseNext(window()->yColumnBox);
    EXPECT_EQ(window()->xColumnBox->currentText(), numbers[2]);
    EXPECT_EQ(window()->yColumnBox->currentText(), numbers[3]);
    const std::vector<std::string> figures =
        expected({platform::pathBytes(path), "--x", "体重（kg）", "--y", "50m走（秒）"});
    EXPECT_EQ(gridLines(window()->correlationGrid), figures);
    ASSERT_GE(figures.size(), 2u);
    // A fixed count, so that the window and the command line cannot agree on a wrong one.
    EXPECT_EQ(figures[1], "欠測値のため除いた行数\t3");
    // Neither the rows left out nor the moments with one column in both boxes may raise a message.
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();

    // A data file loaded afterwards leaves nothing of a table to use.
    scripted.fileAnswers.push_back(writeFile(qs("d.dat"), "1\n2\n"));
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(window()->useLoadedButton->isEnabled());
}
