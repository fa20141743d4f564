// The box plot and quartiles window, reached through the main window's menu after a load: its summary is
// the summary command's, the outlier check box redraws the plot, the histogram follows the main window's
// classes, and the pop-up menu copies, prints and saves.
#include "GridInk.h"
#include "GridLines.h"
#include "PopupMenus.h"
#include "RecordingCanvas.h"
#include "WindowFixture.h"

#include "batch/core/BatchCommands.h"
#include "data/AnalysisOutput.h"
#include "data/QuartilesWindow.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <sstream>

using platform::qs;
using Kind = RecordedOp::Kind;

namespace {

// 0 and 40 lie beyond the fences: Q1 10.5, Q3 15.5, IQR 5, fences 3 and 23.
constexpr const char *kOutliers = "12\n0\n10\n11\n13\n14\n15\n16\n40\n";

// Keeps the drawing order, which the callers rely on: the box comes first and the histogram's bars
// follow, so the count is the bars plus one.
std::vector<RecordedOp> skyBlue(const RecordingCanvas &canvas) {
    std::vector<RecordedOp> out;
    for (const RecordedOp &op : canvas.of(Kind::Rectangle))
        if (op.brush.color == plot::clSkyBlue)
            out.push_back(op);
    return out;
}

// Where the lower whisker starts: the level line that ends at the box's left edge.
int lowWhiskerStart(const RecordingCanvas &canvas) {
    // Takes the first sky blue rectangle as the box, so the canvas must hold at least one.
    const int boxLeft = skyBlue(canvas).front().args[0];
    const auto &ops = canvas.ops;
    // Looks for a move directly followed by a line with the same height at both ends. Writing the
    // bound as i + 1 keeps an empty recording from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
        if (ops[i].kind == Kind::MoveTo && ops[i + 1].kind == Kind::LineTo && ops[i + 1].args[0] == boxLeft &&
            ops[i].args[1] == ops[i + 1].args[1])
            return ops[i].args[0];
    // No such line was drawn; -1 then fails the comparison with a label's centre.
    return -1;
}

} // namespace

// Drives the main window as a user would and then looks at the quartiles window in two ways: the
// grid's cells and pixels as shown, or a fresh drawing recorded as single operations.
class QuartilesWindowTest : public WindowFixture {
  protected:
    // Makes no check for message boxes, so a test can also load a broken file and count the boxes
    // itself.
    void load(const QString &path) {
        scripted.fileAnswers.push_back(path);
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    void open() { chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->quartilesAction); }
    // Draws the chart anew at the chart area's present size, but into a recording. It says what
    // would be drawn now, not what is on screen; tests that need the latter compare Pixels().
    RecordingCanvas drawing() {
        RecordingCanvas canvas;
        app->quartilesWindow->drawChart(canvas, {0, 0, app->quartilesWindow->chartArea->width(),
                                                 app->quartilesWindow->chartArea->height()});
        return canvas;
    }
    // Ctrl+A selects the old text so that the typing replaces it, and Tab moves the focus on,
    // which ends the edit.
    void typeInto(QLineEdit *edit, const QString &text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

// The window and the batch command must agree line for line, so the expected text is produced by
// the command from the same file and no numbers are written down here.
TEST_F(QuartilesWindowTest, TheSummaryIsTheSummaryCommands) {
    const QString files[] = {
        testData(QStringLiteral("../../examples/heights.dat")),
        testData(QStringLiteral("../../examples/temperature.dat")),
        writeFile(QStringLiteral("half_sum_not_exact.dat"), "0.2\n0.1\n"),
        writeFile(QStringLiteral("negatives_and_ties.dat"), "-3\n7\n-1\n0\n-1\n2\n"),
        writeFile(QStringLiteral("one value.dat"), "4.5\n"),
    };
    for (const QString &file : files) {
        load(file);
        open();
        ASSERT_TRUE(app->quartilesWindow->isVisible());
        std::ostringstream expected;
        batch::writeSummary({platform::pathBytes(file)}, expected);
        EXPECT_EQ(gridLines(app->quartilesWindow->summaryGrid), lines(expected.str())) << file.toStdString();
    }
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(QuartilesWindowTest, WithNothingLoadedItAsksForData) {
    open();
    ASSERT_TRUE(app->quartilesWindow->isVisible());
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(0, 3), "第1四分位数");
    for (int r = 0; r < app->quartilesWindow->summaryGrid->RowCount(); ++r)
        EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, r), "") << r;
    // textOut gives a null pointer when the text was not drawn. The pointer is used only within
    // this expression, because the recording it points into is a temporary.
    EXPECT_NE(drawing().textOut("まず保存データを選んでください"), nullptr);
    EXPECT_FALSE(app->quartilesWindow->popup->copySummaryAction->isEnabled());
    EXPECT_TRUE(scripted.boxes.empty());
    // A load afterwards shows up when the window is opened again.
    load(writeFile(QStringLiteral("later.dat"), "1\n2\n3\n"));
    open();
    // Row 0 holds the set's name and row 1 the count, so row 4 is the median: 2 for the values 1,
    // 2, 3.
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, 4), "2");
}

TEST_F(QuartilesWindowTest, TheOutlierCheckBoxMarksTheOutliersAndShortensTheWhiskers) {
    load(writeFile(QStringLiteral("outliers.dat"), kOutliers));
    open();
    QCheckBox *check = app->quartilesWindow->outliersCheck;
    ASSERT_FALSE(check->isChecked());
    EXPECT_TRUE(drawing().of(Kind::Ellipse).empty());
    // A copy of the picture from before the click, compared below once after ticking and once
    // after unticking.
    const QImage before = app->quartilesWindow->chartArea->Pixels().copy();

    // Clicks near the left edge, where the tick box itself is drawn, instead of the widget's
    // centre, which is the default position.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(check->isChecked());
    const RecordingCanvas marked = drawing();
    const auto circles = marked.of(Kind::Ellipse);
    // Stops here if the count is wrong, since both circles are read by index below.
    ASSERT_EQ(circles.size(), 2u);
    // Each circle centred on its value's label of the box plot's scale (the scale's labels come first).
    const auto centreOfLabel = [&](const std::string &text) {
        // A label's recorded x is its left edge, so half the text's width leads to the centre. The
        // cast is there because the recording is const and measuring text is called on a non-const
        // canvas.
        const RecordedOp *label = marked.textOut(text);
        return label->args[0] + const_cast<RecordingCanvas &>(marked).TextWidth(text) / 2;
    };
    // The first argument is the circle's left edge, and 3 more reaches its centre.
    EXPECT_EQ(circles[0].args[0] + 3, centreOfLabel("0"));
    EXPECT_EQ(circles[1].args[0] + 3, centreOfLabel("40"));
    // The lower whisker now starts at 10, the smallest value inside the fences, where it started at 0.
    EXPECT_EQ(lowWhiskerStart(marked), centreOfLabel("10"));
    // What the window shows changed with it.
    EXPECT_NE(app->quartilesWindow->chartArea->Pixels(), before);

    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QApplication::processEvents();
    const RecordingCanvas plain = drawing();
    EXPECT_TRUE(plain.of(Kind::Ellipse).empty());
    // The label positions still come from the marked drawing, so this also needs the scale to stay
    // where it was when the box is unticked.
    EXPECT_EQ(lowWhiskerStart(plain), centreOfLabel("0"));
    EXPECT_EQ(app->quartilesWindow->chartArea->Pixels(), before);
}

TEST_F(QuartilesWindowTest, TheHistogramFollowsTheMainWindowsClasses) {
    load(writeFile(QStringLiteral("outliers.dat"), kOutliers));
    struct Case {
        const char *width;
        std::size_t bars; // classes with values; none: no table, the box plot alone
    };
    // With classes starting at the minimum 0, width 5 fills those from 0, 10, 15 and 40, which
    // makes four bars, and width 10 those from 0, 10 and 40, which makes three. Text that is no
    // number and a negative width give no table.
    for (const Case &c : {Case{"5", 4}, Case{"10", 3}, Case{"abc", 0}, Case{"-5", 0}}) {
        typeInto(app->mainWindow->classWidthEdit, qs(c.width));
        // Choosing the menu item again makes the window take over the width just typed, without a
        // table build.
        open();
        const RecordingCanvas canvas = drawing();
        EXPECT_EQ(skyBlue(canvas).size(), c.bars + 1) << c.width << ": the box and the bars";
        EXPECT_EQ(canvas.textOut("度数") != nullptr, c.bars > 0) << c.width;
    }
    EXPECT_TRUE(scripted.boxes.empty()) << "the main window's fields are its own to complain about";
}

TEST_F(QuartilesWindowTest, ThePopupMenuCopiesTheSummaryAndThePicture) {
    load(writeFile(QStringLiteral("outliers.dat"), kOutliers));
    open();
    AnalysisPopup *popup = app->quartilesWindow->popup;
    choosePopupItem(app->quartilesWindow->summaryGrid, popup->menu, popup->copySummaryAction);
    std::ostringstream expected;
    batch::writeSummary({platform::pathBytes(tempPath(QStringLiteral("outliers.dat")))}, expected);
    QString text = QApplication::clipboard()->text();
    // The clipboard's line ends may differ from the command's, so they are made equal first;
    // trimming removes the last line break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text.trimmed(), qs(expected.str()).trimmed());

    choosePopupItem(app->quartilesWindow->chartArea, popup->menu, popup->copyPictureAction);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), app->quartilesWindow->chartArea->size());
    // QImage's comparison also looks at the pixel format, which the clipboard may change, so both
    // sides are brought to the same one.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              app->quartilesWindow->chartArea->Pixels().convertToFormat(QImage::Format_RGB32))
        << "the copy is the picture on screen";
}

TEST_F(QuartilesWindowTest, ThePopupMenuSavesAndPrints) {
    load(writeFile(QStringLiteral("outliers.dat"), kOutliers));
    open();
    AnalysisPopup *popup = app->quartilesWindow->popup;
    // The filter number picks the format, and the file name is given without an extension. The
    // save has to add it: filter 1 turns "plot" into "plot.svg". The first bytes then show that
    // the content matches the name.
    struct Case {
        int filter;
        const char *file;
        QByteArray start;
    };
    for (const Case &c : {Case{0, "plot", QByteArray("\x89PNG")}, Case{1, "plot", QByteArray("<?xml")},
                          Case{2, "plot", QByteArray("%PDF")}}) {
        // Both answers must be waiting before the menu item is chosen, because the save dialog's
        // path and filter are taken from them.
        scripted.fileAnswers.push_back(tempPath(QString::fromUtf8(c.file)));
        scripted.filterAnswers.push_back(c.filter);
        choosePopupItem(app->quartilesWindow->chartArea, popup->menu, popup->saveImageAction);
        QFile f(tempPath(QString::fromUtf8(c.file)) + QLatin1Char('.') +
                QStringList{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")}[c.filter]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_TRUE(f.readAll().startsWith(c.start)) << c.filter;
    }
    EXPECT_EQ(scripted.proposedNames.front(), qs("箱ひげ図.png"));

    const QString pdf = tempPath(QStringLiteral("printed.pdf"));
    scripted.printAnswers.push_back(true);
    // Sends the print job to a PDF file in place of a printer. The lambda refers to the local
    // path, so the printing has to happen within this test.
    scripted.onPrint = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    choosePopupItem(app->quartilesWindow->chartArea, popup->menu, popup->printAction);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The tool is optional: where it is not installed, the test only checks that the PDF exists.
    if (!pdftotext.isEmpty()) {
        QProcess p;
        p.start(pdftotext, {pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("outliers"))) << "the set's name is text on the page";
        EXPECT_TRUE(text.contains(qs("度数")));
        // The summary under the picture: labels and values as text.
        EXPECT_TRUE(text.contains(qs("第1四分位数"))) << text.toStdString();
        // The quartiles of the nine values: sorted, the halves around the median 13 are 0, 10, 11,
        // 12 and 14, 15, 16, 40, whose medians are 10.5 and 15.5.
        EXPECT_TRUE(text.contains(QStringLiteral("10.5")));
        EXPECT_TRUE(text.contains(QStringLiteral("15.5")));
    }
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(QuartilesWindowTest, AnOpenWindowFollowsTheLoadAndTheTableBuild) {
    load(writeFile(QStringLiteral("first.dat"), "1\n2\n3\n"));
    open();
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, 0), "first");
    load(writeFile(QStringLiteral("outliers.dat"), kOutliers));
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, 0), "outliers") << "without opening it again";
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, 1), "9");

    // A new class width takes effect with the table build, as the main window's table shows it.
    typeInto(app->mainWindow->classWidthEdit, QStringLiteral("10"));
    // The window is not opened again here, so the three bars of width 10, and the box, must come
    // from the table build alone.
    QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(skyBlue(drawing()).size(), 3u + 1u);

    // A load that fails keeps the values it found, and so does the window: under their own name.
    scripted.boxes.clear();
    load(writeFile(QStringLiteral("broken.dat"), "1\nabc\n"));
    // The second line is no number, so the load reports once. The box is then cleared, and the
    // grid must still name the set whose values are kept.
    ASSERT_EQ(scripted.boxes.size(), 1u);
    scripted.boxes.clear();
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, 0), "outliers");
    open();
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, 0), "outliers") << "also when it looks again";
}

TEST_F(QuartilesWindowTest, TheSummarysNumbersAreRightAlignedAndTheOutlierRuleIsTold) {
    load(testData(QStringLiteral("../../examples/heights.dat")));
    open();
    platform::StringGrid &grid = *app->quartilesWindow->summaryGrid;
    // Below the current cell's row: short and long numbers all end near the cell's right edge.
    for (int row = 2; row < grid.RowCount(); ++row)
        EXPECT_LE(cellInk(grid, 1, row).fromRight, 7) << row << ": " << grid.CellText(1, row);
    // Row 8 is the interquartile range. Measuring from the left as well tells a right-aligned
    // number from a text that merely fills the cell.
    EXPECT_GT(cellInk(grid, 1, 8).fromLeft, 60)
        << "a short number starts far from the left: " << grid.CellText(1, 8);
    // The check box says which values it marks.
    EXPECT_TRUE(app->quartilesWindow->outliersCheck->toolTip().contains(qs("1.5×四分位範囲")));
}
