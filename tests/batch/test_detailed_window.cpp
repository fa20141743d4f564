// The detailed frequency table window against the command line: the same inputs give the same cells, lines,
// warnings and chart pixels. Everything is done through the windows as a user does it.
#include "BatchRun.h"
#include "PopupMenus.h"
#include "WindowFixture.h"

#include "platform/Controls.h"
#include "platform/PaintBox.h"
#include "platform/SpinField.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "table/DetailedTableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

using batchtest::Outcome;
using platform::qs;

namespace {

// Input for both sides of a comparison. The tests that call load() with a Case of their own leave
// start and width null, because load() reads just file and data; those tests pass their class
// settings to setClasses() themselves.
struct Case {
    const char *name;
    QString file; // a path, or empty for `data` written to a file
    const char *data;
    const char *start;
    const char *width;
    int places; // 2 leaves the spin field as it opens
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of
// dumping its bytes.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

class DetailedWindow : public WindowFixture {
  protected:
    // Returns the path so that a test can hand the command the very file the window read. The file
    // answer is set before the click, since the click is what asks for it.
    QString load(const Case &c) {
        const QString path = c.file.isEmpty() ? writeFile(QStringLiteral("data.dat"), c.data) : c.file;
        scripted.fileAnswers = {path};
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QApplication::processEvents();
        return path;
    }

    // Call this after load(), which may fill the same two fields; what is typed here replaces
    // their text.
    static void setClasses(const char *start, const char *width) {
        typeOver(app->mainWindow->classStartEdit, qs(start));
        typeOver(app->mainWindow->classWidthEdit, qs(width));
    }

    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper, not the test
    // that called it.
    static void openWindow() {
        chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->detailedTableAction);
        ASSERT_TRUE(app->detailedTableWindow->isVisible());
    }

    // What the window shows, written as the command writes it.
    static std::string shown() {
        const platform::StringGrid &grid = *app->detailedTableWindow->tableGrid;
        std::string out;
        for (int row = 0; row < grid.RowCount(); ++row) {
            // A tab goes before each cell but the first, so a row of n cells has n - 1 tabs and
            // none at its end.
            for (int col = 0; col < grid.ColCount(); ++col)
                out += (col > 0 ? "\t" : "") + grid.CellText(col, row);
            out += "\n";
        }
        // The empty line parts the table from the three label and value lines.
        out += "\n";
        for (int i = 0; i < 3; ++i)
            out += platform::ss(app->detailedTableWindow->lineLabels[i]->text()) + "\t" +
                   platform::ss(app->detailedTableWindow->lineValues[i]->text()) + "\n";
        return out;
    }

    // Boxes of other kinds are left out, so the result can be compared with the command's standard
    // error as it stands.
    std::string warningLines() const {
        std::string out;
        for (const auto &b : scripted.boxes)
            if (b.kind == platform::BoxKind::Warning)
                out += platform::ss(b.text) + "\n";
        return out;
    }
};

class DetailedMatchesCommand : public DetailedWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(DetailedMatchesCommand, CellsLinesAndWarningsAreTheCommands) {
    const Case &c = GetParam();
    const QString path = load(c);
    setClasses(c.start, c.width);
    // Boxes from loading and typing are dropped here, so what warningLines() collects comes from
    // building the table.
    scripted.boxes.clear();
    openWindow();
    if (c.places != 2) {
        typeOver(app->detailedTableWindow->placesSpin, QString::number(c.places));
        // Opening the window has already built the table at two places and may have warned. Return
        // builds it again, so without this a range warning would be counted twice against the
        // command's one.
        scripted.boxes.clear();
        QTest::keyClick(app->detailedTableWindow->placesSpin, Qt::Key_Return);
        QApplication::processEvents();
    }
    // --places is passed even when it is 2, which checks that the untouched spin field really
    // stands for two places.
    const Outcome r = batchtest::runBatch({"table", platform::pathBytes(path), "--start", c.start, "--width",
                                           c.width, "--detail", "--places", std::to_string(c.places)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(shown(), r.out);
    EXPECT_EQ(warningLines(), r.err);
}

// The tenths lie on the class boundaries 0.1, 0.2 and so on, where binary rounding could move a
// value to the wrong class. The last case starts at 4 though its smallest value is 3, so a value
// falls outside the classes and the warning text is compared too.
INSTANTIATE_TEST_SUITE_P(
    Files, DetailedMatchesCommand,
    ::testing::Values(Case{"heights", testData(QStringLiteral("../../examples/heights.dat")), "", "140", "5",
                           2},
                      Case{"tenths_four_places", {}, "0.1\n0.2\n0.2\n0.3\n0.35\n0.1\n0.4\n", "0.1", "0.1", 4},
                      Case{"one_place_with_a_range_warning", {}, "3\n5\n5\n7\n10\n12\n", "4", "3", 1}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST_F(DetailedWindow, EachChartIsTheCommandsChartPixelForPixel) {
    const QString path = load(Case{"", {}, "3\n5\n5\n7\n10\n12\n14\n", nullptr, nullptr, 2});
    setClasses("0", "5");
    openWindow();
    platform::PaintBox *area = app->detailedTableWindow->chartArea;
    // The command draws at the size the chart area has now; pictures of different sizes could
    // never be equal.
    const std::string size = std::to_string(area->width()) + "x" + std::to_string(area->height());
    // The numbers are positions in the window's radio group, the words the command's names for the
    // same charts.
    for (const auto &[item, kind] : {std::pair{1, "cumulative"}, std::pair{0, "relative-polygon"}}) {
        SCOPED_TRACE(kind);
        clickRadioItem(app->detailedTableWindow->chartKindGroup->Item(item));
        area->PaintNow();
        // QImage's comparison also looks at the pixel format, so each picture is brought to RGB32
        // first.
        const QImage shown = area->Pixels().convertToFormat(QImage::Format_RGB32);
        const QString png = tempPath(QStringLiteral("chart.png"));
        const Outcome r =
            batchtest::runBatch({"chart", platform::pathBytes(path), "--start", "0", "--width", "5", "--kind",
                                 kind, "--size", size, "-o", platform::pathBytes(png)});
        // Both rounds write chart.png, so going on after a failed second run would compare the
        // first round's picture.
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), shown);

        // The pop-up's save writes the same picture.
        const QString saved = tempPath(QStringLiteral("saved.png"));
        scripted.fileAnswers = {saved};
        scripted.filterAnswers = {0};
        choosePopupItem(area, app->detailedTableWindow->chartPopup,
                        app->detailedTableWindow->saveChartAction);
        EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_RGB32), shown);
    }
}

TEST_F(DetailedWindow, OpeningAgainFollowsTheMainWindowAndAFailedBuildLeavesNoOldTable) {
    load(Case{"", {}, "3\n5\n5\n7\n10\n12\n", nullptr, nullptr, 2});
    setClasses("0", "5");
    openWindow();
    EXPECT_EQ(app->detailedTableWindow->tableGrid->RowCount(), 5) << "three classes and the total";
    app->detailedTableWindow->close();

    typeOver(app->mainWindow->classWidthEdit, qs("2"));
    openWindow();
    EXPECT_EQ(app->detailedTableWindow->tableGrid->CellText(0, 1), "0～2");
    // With width 2 the largest value, 12, opens a class of its own, 12～14: seven classes from 0,
    // the heading and the total make 9 rows.
    EXPECT_EQ(app->detailedTableWindow->tableGrid->RowCount(), 9);

    // The detailed window stays open while the main window's field is spoilt, so its build button
    // has to read that field afresh and fail.
    typeOver(app->mainWindow->classWidthEdit, qs("x"));
    scripted.boxes.clear();
    QTest::mouseClick(app->detailedTableWindow->buildButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(app->detailedTableWindow->tableGrid->CellText(0, 1), "");
    // An empty and a null QString compare equal, so this holds for either.
    EXPECT_EQ(app->detailedTableWindow->lineValues[0]->text(), QString());
}

TEST_F(DetailedWindow, CtrlCCopiesThePictureAndTheCommandsText) {
    const QString path = load(Case{"", {}, "1\n2\n2\n6\n7\n7\n7\n8\n", nullptr, nullptr, 2});
    setClasses("0", "5");
    openWindow();
    // One cell is clicked, yet the copy must hold the whole table, as the comparison with the
    // command's full output shows.
    QTest::mouseClick(app->detailedTableWindow->tableGrid->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    QTest::keyClick(app->detailedTableWindow->tableGrid, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // Without --places the command uses its own default, which has to agree with the spin field's
    // opening value.
    const Outcome r =
        batchtest::runBatch({"table", platform::pathBytes(path), "--start", "0", "--width", "5", "--detail"});
    // The command's lines, ended in CR LF as the grids' copies are.
    EXPECT_EQ(copied->text(), qs(r.out).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    EXPECT_TRUE(copied->hasImage());
    // The HTML as a word processor reads it: the cells, then the three lines under the table.
    QTextDocument pasted;
    pasted.setHtml(copied->html());
    const QString read = pasted.toPlainText();
    for (int i = 0; i < 3; ++i) {
        const QString label = app->detailedTableWindow->lineLabels[i]->text();
        const QString value = app->detailedTableWindow->lineValues[i]->text();
        // An empty value would let the search below succeed on the label alone.
        ASSERT_FALSE(value.isEmpty());
        EXPECT_TRUE(read.contains(label + QLatin1Char('\n') + value)) << read.toStdString();
    }
    EXPECT_TRUE(read.contains(qs("合計")));
}

// Thousands of classes: the table holds them all, the chart area says in a line why it has no chart (the
// boundary labels would have no room), and a copy's picture keeps to a bounded size while its text and HTML
// carry every row.
TEST_F(DetailedWindow, MoreClassesThanTheChartCanLabelLeaveANoteAndABoundedPicture) {
    // Classes of width 1 from 0 must reach 9928.5, so the last is 9928～9929 and there are 9929 of
    // them; the heading and the total add the 2 rows expected below.
    const QString path = load(Case{"", {}, "0\n9928.5\n", nullptr, nullptr, 2});
    setClasses("0", "1");
    scripted.boxes.clear();
    openWindow();
    platform::PaintBox *area = app->detailedTableWindow->chartArea;
    area->PaintNow();
    QApplication::processEvents();
    EXPECT_EQ(boxTexts(), QStringList{});
    EXPECT_EQ(app->detailedTableWindow->tableGrid->RowCount(), 9929 + 2);
    // The note: dark pixels in the chart area's first lines, none below them.
    const QImage shown = area->Pixels().convertToFormat(QImage::Format_RGB32);
    int noteInk = 0, belowInk = 0;
    // Two pixels are skipped at each edge so that a frame there does not count as ink. Each
    // comparison adds 0 or 1 to the counter for its part of the picture.
    for (int y = 2; y < shown.height() - 2; ++y)
        for (int x = 2; x < shown.width() - 2; ++x)
            (y < 40 ? noteInk : belowInk) += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(noteInk, 50);
    EXPECT_EQ(belowInk, 0);

    QTest::mouseClick(app->detailedTableWindow->tableGrid->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    QTest::keyClick(app->detailedTableWindow->tableGrid, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(boxTexts(), QStringList{});
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    const Outcome r =
        batchtest::runBatch({"table", platform::pathBytes(path), "--start", "0", "--width", "1", "--detail"});
    EXPECT_EQ(copied->text(), qs(r.out).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    EXPECT_TRUE(copied->html().contains(qs("9928～9929"))) << "the last class";
    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    // At even one pixel a row, 9931 rows would pass 4096, so the picture cannot show them all; the
    // lower bound makes sure that a good part of the table is still drawn.
    EXPECT_GT(picture.height(), 1000);
    EXPECT_LE(picture.height(), 4096);
    EXPECT_LT(picture.width(), 1000);
}

TEST_F(DetailedWindow, ThePopUpPrintsTheTableItsLinesAndTheChart) {
    load(Case{"heights", testData(QStringLiteral("../../examples/heights.dat")), "", nullptr, nullptr, 2});
    setClasses("140", "5");
    openWindow();
    const QString pdf = tempPath(QStringLiteral("page.pdf"));
    // The hook turns the print job into a PDF file. It holds pdf by reference and must be set
    // before the menu item is chosen, because printing happens during that choice.
    scripted.onPrint = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    scripted.printAnswers = {true};
    platform::PaintBox *area = app->detailedTableWindow->chartArea;
    choosePopupItem(area, app->detailedTableWindow->chartPopup, app->detailedTableWindow->printChartAction);
    ASSERT_TRUE(QFile::exists(pdf));

    // pdftotext has to be installed where the test runs. -layout keeps a table row on one line,
    // which the row pattern below relies on, and the final - sends the text to standard output.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished();
    // An unescaped dot in the patterns matches any character, so 180.185 finds the class 180～185
    // with its midpoint 182.5. One value of 40 is 0.025, shown as 0.03, and the last class brings
    // the running count to 40 and its share to 1.00.
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext writes the full-width space between a line's label and value as plain spaces.
    for (const char *expected :
         {"詳しい度数分布表", "累積相対度数", "180.185\\s+182.5\\s+1\\s+0.03\\s+40\\s+1.00", "範囲\\s+38.8",
          "平均値（度数分布表から）\\s+160.625", "\\s0.4\\s" /* the chart's share scale */})
        EXPECT_TRUE(page.contains(QRegularExpression(qs(expected)))) << expected << " in\n"
                                                                     << page.toStdString();
}

} // namespace
