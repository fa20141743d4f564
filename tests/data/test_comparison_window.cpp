// The comparison window, reached through the main window's menu: files added through its button (several
// at once), a failing file named while the others stay, at most eight sets, names the user edits, shared
// classes from its own fields, and the charts and summary that show them all.
#include "EventLoop.h"
#include "GridInk.h"
#include "GridLines.h"
#include "PopupMenus.h"
#include "RecordingCanvas.h"
#include "WindowFixture.h"

#include "batch/core/BatchCommands.h"
#include "data/AnalysisOutput.h"
#include "data/ComparisonWindow.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <set>
#include <sstream>

using platform::qs;
using Kind = RecordedOp::Kind;

namespace {

std::vector<std::string> texts(const RecordingCanvas &canvas) {
    std::vector<std::string> out;
    for (const RecordedOp &op : canvas.of(Kind::TextOut))
        out.push_back(op.text);
    return out;
}

bool has(const std::vector<std::string> &list, const std::string &item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The fill colours of the boxes, top row first.
std::vector<plot::Color> boxFills(const RecordingCanvas &canvas) {
    std::vector<plot::Color> out;
    for (const RecordedOp &r : canvas.of(Kind::Rectangle))
        if (r.brush.color != plot::clWhite)
            out.push_back(r.brush.color);
    return out;
}

// The colours of the polygons' strokes (the frame's black and the grid's grey aside).
std::set<plot::Color> polygonColours(const RecordingCanvas &canvas) {
    std::set<plot::Color> out;
    for (const RecordedOp &op : canvas.of(Kind::LineTo))
        if (op.pen.color != plot::clBlack && op.pen.color != plot::clMedGray)
            out.insert(op.pen.color);
    return out;
}

QColor paletteColour(std::size_t slot) {
    const plot::Color c = plot::seriesStyle(slot).color;
    return QColor(plot::colorRed(c), plot::colorGreen(c), plot::colorBlue(c));
}

} // namespace

class ComparisonWindowTest : public WindowFixture {
  protected:
    ComparisonWindow *window() { return app->comparisonWindow; }
    // Opened, then at its designed size, as on a desktop screen: the offscreen screen (800 x 600) is smaller,
    // and there the window shrinks its charts to fit (tests/shell/test_screen_projector.cpp).
    void open() {
        chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
        window()->resize(1180, 700);
    }
    void add(const QStringList &files) {
        scripted.filesAnswers.push_back(files);
        QTest::mouseClick(window()->addButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto &row : window()->setRows)
            if (row.nameEdit->isVisible())
                out.push_back(platform::ss(row.nameEdit->text()));
        return out;
    }
    // The charts as drawn now; the text metrics of the program's 9-point font when `screenFont`.
    RecordingCanvas boxPlots(bool screenFont = false) {
        RecordingCanvas canvas = screenFont ? RecordingCanvas(8, 13) : RecordingCanvas();
        window()->drawBoxPlots(canvas,
                               {0, 0, window()->boxPlotArea->width(), window()->boxPlotArea->height()});
        return canvas;
    }
    RecordingCanvas polygons(bool screenFont = false) {
        RecordingCanvas canvas = screenFont ? RecordingCanvas(8, 13) : RecordingCanvas();
        window()->drawPolygons(canvas,
                               {0, 0, window()->polygonArea->width(), window()->polygonArea->height()});
        return canvas;
    }
    void typeInto(QLineEdit *edit, const QString &text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Japanese text arrives as an input method's committed text, as a pupil's IME sends it.
    void typeJapaneseInto(QLineEdit *edit, const QString &text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    QStringList numbered(int n) {
        QStringList files;
        for (int i = 1; i <= n; ++i)
            files << writeFile(QStringLiteral("set%1.dat").arg(i),
                               std::to_string(i) + "\n" + std::to_string(i + 10) + "\n");
        return files;
    }
};

TEST_F(ComparisonWindowTest, ThreeFilesSideBySide) {
    open();
    ASSERT_TRUE(window()->isVisible());
    EXPECT_TRUE(has(texts(boxPlots()), "「データを追加…」でデータファイルを選んでください"));
    const QStringList files = {testData(QStringLiteral("../../examples/heights.dat")),
                               testData(QStringLiteral("../../examples/handspan.dat")),
                               writeFile(QStringLiteral("class 3.dat"), "150\n162.5\n171\n158\n149.5\n")};
    add(files);
    EXPECT_TRUE(scripted.boxes.empty());
    EXPECT_EQ(names(), (std::vector<std::string>{"heights", "handspan", "class 3"}));

    std::vector<std::string> paths;
    for (const QString &f : files)
        paths.push_back(platform::pathBytes(f));
    std::ostringstream expected;
    batch::writeSummary(paths, expected);
    EXPECT_EQ(gridLines(window()->summaryGrid), lines(expected.str()));

    // The shared classes start at the smallest minimum, with the main window's width.
    double lowest = 1e300;
    for (const std::string &row : lines(expected.str()))
        if (row.rfind("最小値", 0) == 0) {
            std::istringstream cells(row.substr(row.find('\t') + 1));
            for (std::string cell; std::getline(cells, cell, '\t');)
                lowest = std::min(lowest, std::stod(cell));
        }
    EXPECT_EQ(window()->classStartEdit->text().toDouble(), lowest);
    EXPECT_EQ(window()->classWidthEdit->text(), app->mainWindow->classWidthEdit->text());

    // One box plot row per set, named; one polygon per set in its palette colour, named in the legend.
    const auto boxTexts = texts(boxPlots());
    const RecordingCanvas drawn = polygons();
    std::set<plot::Color> colours;
    for (const RecordedOp &op : drawn.of(Kind::LineTo))
        colours.insert(op.pen.color);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string name = names()[i];
        EXPECT_TRUE(has(boxTexts, name)) << name;
        EXPECT_TRUE(has(texts(drawn), name)) << name;
        EXPECT_TRUE(colours.count(plot::seriesStyle(i).color)) << name;
    }
    EXPECT_FALSE(colours.count(plot::seriesStyle(3).color));
}

TEST_F(ComparisonWindowTest, AFailingFileIsNamedAndTheOthersStay) {
    open();
    const QString good1 = writeFile(QStringLiteral("good1.dat"), "1\n2\n3\n");
    const QString good2 = writeFile(QStringLiteral("good2.dat"), "4\n5\n");
    struct Case {
        QString file;
        const char *message;
    };
    const Case failing[] = {
        {writeFile(QStringLiteral("letters.dat"), "1\nabc\n"),
         "「letters.dat」を読み込めません: 'abc' は浮動小数点数ではありません"},
        {writeFile(QStringLiteral("empty.dat"), ""),
         "「empty.dat」を読み込めません: '' は浮動小数点数ではありません"},
        {tempPath(QStringLiteral("missing.dat")),
         "「missing.dat」を読み込めません: ファイルが見つかりません"},
    };
    add({good1, failing[0].file, failing[1].file, failing[2].file, good2});
    EXPECT_EQ(names(), (std::vector<std::string>{"good1", "good2"}));
    ASSERT_EQ(scripted.boxes.size(), 1u) << "one box for the add";
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Error);
    QStringList expected;
    for (const Case &c : failing)
        expected << qs(c.message);
    EXPECT_EQ(scripted.boxes[0].text, platform::errorBoxText(expected.join(QLatin1Char('\n'))));
    EXPECT_EQ(window()->summaryGrid->ColCount(), 3);
}

TEST_F(ComparisonWindowTest, EightSetsAtMost) {
    open();
    const QStringList files = numbered(10);
    add(files.mid(0, 3));
    add(files.mid(3));
    EXPECT_EQ(window()->setCount(), 8);
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Warning);
    EXPECT_EQ(scripted.boxes[0].text,
              qs("比較できるデータは 8 個までです。次のファイルは追加していません:\nset9.dat\nset10.dat"));
    EXPECT_FALSE(window()->addButton->isEnabled());
    // The palette's eight colours and lines, each set its own (the frame's black and the grid's grey aside).
    std::set<std::pair<plot::Color, plot::PenStyle>> drawn, palette;
    for (const RecordedOp &op : polygons().of(Kind::LineTo))
        drawn.insert({op.pen.color, op.pen.style});
    drawn.erase({plot::clBlack, plot::PenStyle::psSolid});
    drawn.erase({plot::clMedGray, plot::PenStyle::psDot});
    for (std::size_t i = 0; i < 8; ++i)
        palette.insert({plot::seriesStyle(i).color, plot::seriesStyle(i).style});
    EXPECT_EQ(drawn, palette);

    // Removing the first makes room again; the names move up with their sets.
    QTest::mouseClick(window()->setRows[0].removeButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window()->setCount(), 7);
    EXPECT_TRUE(window()->addButton->isEnabled());
    EXPECT_EQ(names().front(), "set2");
    EXPECT_EQ(window()->summaryGrid->CellText(1, 0), "set2");
}

TEST_F(ComparisonWindowTest, NamesAndClassesAreTheUsers) {
    open();
    add(numbered(2));
    typeJapaneseInto(window()->setRows[1].nameEdit, qs("二組"));
    EXPECT_EQ(window()->summaryGrid->CellText(2, 0), "二組");
    EXPECT_TRUE(has(texts(polygons()), "二組"));
    EXPECT_TRUE(has(texts(boxPlots()), "二組"));

    // Classes 1, 3, 5, ...: the boundaries under the polygons follow the fields.
    typeInto(window()->classStartEdit, QStringLiteral("1"));
    typeInto(window()->classWidthEdit, QStringLiteral("2"));
    const auto labels = texts(polygons());
    EXPECT_TRUE(has(labels, "3") && has(labels, "13") && !has(labels, "6"));
    EXPECT_TRUE(scripted.boxes.empty());

    typeInto(window()->classWidthEdit, QStringLiteral("x"));
    ASSERT_FALSE(scripted.boxes.empty());
    EXPECT_EQ(scripted.boxes.back().text, platform::errorBoxText(qs("'x' は浮動小数点数ではありません")));
}

TEST_F(ComparisonWindowTest, ABadFieldLeftByAClickOnAddTakesNoClickAway) {
    open();
    add(numbered(1));
    // Typed, not confirmed: the press on データを追加… takes the focus from the field.
    window()->classStartEdit->setFocus();
    QTest::keyClick(window()->classStartEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window()->classStartEdit, QStringLiteral("x"));
    scripted.filesAnswers.push_back(numbered(3).mid(2));
    QTest::mousePress(window()->addButton, Qt::LeftButton);
    settle();
    QTest::mouseRelease(window()->addButton, Qt::LeftButton);
    settle();
    EXPECT_TRUE(scripted.filesAnswers.empty()) << "the click opened the file dialog";
    EXPECT_EQ(names(), (std::vector<std::string>{"set1", "set3"}));
    // The add's one box says why no polygon is drawn; the area says it too.
    ASSERT_EQ(scripted.boxes.size(), 1u) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(scripted.boxes[0].text, platform::errorBoxText(qs("'x' は浮動小数点数ではありません")));
    EXPECT_TRUE(has(texts(polygons()), "'x' は浮動小数点数ではありません"));
}

TEST_F(ComparisonWindowTest, AFailingFileAndABadWidthGiveOneBoxNamingBoth) {
    open();
    add(numbered(1));
    typeInto(window()->classWidthEdit, QStringLiteral("abc"));
    scripted.boxes.clear();
    add({writeFile(QStringLiteral("letters.dat"), "1\nabc\n"), numbered(2).last()});
    ASSERT_EQ(scripted.boxes.size(), 1u) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(
        scripted.boxes[0].text,
        platform::errorBoxText(qs("「letters.dat」を読み込めません: 'abc' は浮動小数点数ではありません\n"
                                  "'abc' は浮動小数点数ではありません")));
}

TEST_F(ComparisonWindowTest, ThePopupMenuCopiesTheSummaryAsTabSeparatedText) {
    open();
    const QStringList files = numbered(3);
    add(files);
    choosePopupItem(window()->polygonArea, window()->popup->menu, window()->popup->copySummaryAction);
    std::vector<std::string> paths;
    for (const QString &f : files)
        paths.push_back(platform::pathBytes(f));
    std::ostringstream expected;
    batch::writeSummary(paths, expected);
    QString text = QApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text.trimmed(), qs(expected.str()).trimmed());

    choosePopupItem(window()->boxPlotArea, window()->popup->menu, window()->popup->copyPictureAction);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.width(), window()->boxPlotArea->width());
    EXPECT_GT(copied.height(), window()->boxPlotArea->height() + window()->polygonArea->height());
}

TEST_F(ComparisonWindowTest, SetsWithValuesBelowTheClassesAreNamedInOneWarning) {
    open();
    // Classes from 150 leave out 組2's 139.5 and 145 and 組3's 148; 組1 starts at 150.
    add({writeFile(qs("組1.dat"), "150\n160\n170\n"), writeFile(qs("組2.dat"), "139.5\n145\n165\n171\n"),
         writeFile(qs("組3.dat"), "148\n155\n")});
    EXPECT_EQ(window()->classStartEdit->text(), QStringLiteral("139.5"));
    EXPECT_TRUE(scripted.boxes.empty()) << "the default start holds every value";

    typeInto(window()->classStartEdit, QStringLiteral("150"));
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Warning);
    EXPECT_EQ(scripted.boxes[0].caption, qs("警告"));
    EXPECT_EQ(scripted.boxes[0].text, qs("「組2」「組3」には、階級の範囲よりも小さなデータがあります"));
    // The polygons still show what the classes hold: the warning is the news.
    EXPECT_TRUE(has(texts(polygons()), "150"));

    // Leaving the field unchanged does not warn again; classes that hold everything do not warn.
    QTest::mouseClick(window()->classWidthEdit, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(scripted.boxes.size(), 1u);
    typeInto(window()->classStartEdit, QStringLiteral("135"));
    EXPECT_EQ(scripted.boxes.size(), 1u);
}

TEST_F(ComparisonWindowTest, AStartTheUserTypedStaysWhenSetsComeAndGo) {
    open();
    add({writeFile(QStringLiteral("five.dat"), "5\n9\n"), writeFile(QStringLiteral("three.dat"), "3\n8\n")});
    EXPECT_EQ(window()->classStartEdit->text(), QStringLiteral("3"));
    // Not typed: the start follows the smallest minimum both ways.
    add({writeFile(QStringLiteral("one.dat"), "1\n7\n")});
    EXPECT_EQ(window()->classStartEdit->text(), QStringLiteral("1"));
    QTest::mouseClick(window()->setRows[2].removeButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window()->classStartEdit->text(), QStringLiteral("3"));

    // Typed: it stays through an add and a remove, and the classes keep starting there.
    typeInto(window()->classStartEdit, QStringLiteral("0"));
    add({writeFile(QStringLiteral("minus two.dat"), "-2\n4\n")});
    EXPECT_EQ(window()->classStartEdit->text(), QStringLiteral("0"));
    QTest::mouseClick(window()->setRows[0].removeButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window()->classStartEdit->text(), QStringLiteral("0"));
    EXPECT_TRUE(has(texts(polygons()), "0"));
    // The set below the typed start warns whenever its classes are counted again: at its add, at the remove.
    EXPECT_EQ(boxTexts(), QStringList(2, qs("「minus two」には、階級の範囲よりも小さなデータがあります")));
}

TEST_F(ComparisonWindowTest, ColoursStayWithTheirSets) {
    open();
    add(numbered(3));
    QTest::mouseClick(window()->setRows[0].removeButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(names(), (std::vector<std::string>{"set2", "set3"}));
    const auto swatchColour = [&](std::size_t row) {
        QLabel *swatch = window()->setRows[row].swatch;
        return QColor(swatch->grab().toImage().pixel(swatch->width() / 2, swatch->height() / 2));
    };
    EXPECT_EQ(swatchColour(0), paletteColour(1));
    EXPECT_EQ(swatchColour(1), paletteColour(2));
    EXPECT_EQ(boxFills(boxPlots()), (std::vector<plot::Color>{plot::boxFill(1), plot::boxFill(2)}));
    EXPECT_EQ(polygonColours(polygons()),
              (std::set<plot::Color>{plot::seriesStyle(1).color, plot::seriesStyle(2).color}));

    // A set added now takes the colour left free.
    add({writeFile(QStringLiteral("new.dat"), "4\n6\n")});
    EXPECT_EQ(swatchColour(2), paletteColour(0));
    EXPECT_EQ(boxFills(boxPlots()).back(), plot::boxFill(0));
}

TEST_F(ComparisonWindowTest, LongFileNamesLeaveTheChartsTheirWidth) {
    open();
    add({writeFile(QStringLiteral("heights_of_class_1_measured_in_april_2024_final_version_checked.dat"),
                   "150\n160\n170\n"),
         writeFile(QStringLiteral("b.dat"), "145\n155\n165\n")});
    const RecordingCanvas boxes = boxPlots(true), lines = polygons(true);
    const int width = window()->boxPlotArea->width();
    for (const RecordingCanvas *chart : {&boxes, &lines}) {
        const auto [left, right] = levelAxis(*chart);
        EXPECT_GT(right - left, width / 2) << "the plot keeps most of the chart";
        const auto cut = std::find_if(chart->ops.begin(), chart->ops.end(), [](const RecordedOp &op) {
            return op.kind == Kind::TextOut && op.text.rfind("heights_", 0) == 0;
        });
        ASSERT_NE(cut, chart->ops.end()) << ::testing::PrintToString(texts(*chart));
        EXPECT_EQ(cut->text.substr(cut->text.size() - 3), "\u2026") << cut->text;
    }
    // And the two plots lie in the same columns, so a value is in one column in both.
    EXPECT_EQ(levelAxis(boxes), levelAxis(lines));
}

TEST_F(ComparisonWindowTest, TheSummarysNumbersAreRightAligned) {
    open();
    add({testData(QStringLiteral("../../examples/heights.dat")),
         writeFile(QStringLiteral("thirds.dat"), "1\n2\n2\n")});
    platform::StringGrid &grid = *window()->summaryGrid;
    // Below the current cell's row: short and long numbers all end near the cell's right edge.
    for (int col = 1; col <= 2; ++col)
        for (int row = 2; row < grid.RowCount(); ++row)
            EXPECT_LE(cellInk(grid, col, row).fromRight, 7)
                << col << ", " << row << ": " << grid.CellText(col, row);
    EXPECT_TRUE(window()->outliersCheck->toolTip().contains(qs("1.5×四分位範囲")));
}

TEST_F(ComparisonWindowTest, EightSetsPrintOnOnePage) {
    open();
    QStringList files;
    for (int i = 1; i <= 8; ++i)
        files << writeFile(qs("組%1.dat").arg(i), std::to_string(i) + "\n" + std::to_string(i + 1) + "\n" +
                                                      std::to_string(i + 1) + "\n");
    add(files);
    ASSERT_EQ(window()->setCount(), 8);
    const QString pdf = tempPath(QStringLiteral("comparison.pdf"));
    scripted.printAnswers.push_back(true);
    scripted.onPrint = [&](QPrinter &printer) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    choosePopupItem(window()->summaryGrid, window()->popup->menu, window()->popup->printAction);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Each set's name and its mean (i + 2/3, fifteen digits) in the table under the picture.
    const QString table = text.mid(text.indexOf(qs("項目")));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(table.contains(qs("組%1").arg(i))) << i << "\n" << text.toStdString();
        EXPECT_TRUE(table.contains(qs(window()->summaryGrid->CellText(i, 9))))
            << window()->summaryGrid->CellText(i, 9);
    }
    EXPECT_TRUE(scripted.boxes.empty());
}

// --- the groups of the loaded table ----------------------------------------------------------------------

namespace {

// Ten groups G1 .. G10 of two values each; a row without its group belongs to none.
std::string tenGroups() {
    std::string text = "班,得点\n";
    for (int g = 1; g <= 10; ++g)
        text += "G" + std::to_string(g) + "," + std::to_string(g) + "\nG" + std::to_string(g) + "," +
                std::to_string(g + 20) + "\n";
    return text + ",99\n";
}

struct GroupCase {
    const char *name;
    const char *file;  // the sample under examples/, or the name to write `bytes` under
    std::string bytes; // empty: the sample
    const char *column;
    const char *by;
    std::vector<std::string> groups;
};

void PrintTo(const GroupCase &c, std::ostream *os) {
    *os << c.name;
}

} // namespace

class ComparisonByGroups : public ComparisonWindowTest, public ::testing::WithParamInterface<GroupCase> {
  protected:
    QString loadTable(const GroupCase &c) {
        const QString path =
            c.bytes.empty() ? testData(qs("../../examples/") + qs(c.file)) : writeFile(qs(c.file), c.bytes);
        scripted.fileAnswers.push_back(path);
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QApplication::processEvents();
        return path;
    }
    // The item of that text, reached with the Down key from the first.
    static void chooseByKeys(QComboBox *box, const char *text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && box->currentText() != qs(text); ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(box->currentText(), qs(text));
    }
};

TEST_P(ComparisonByGroups, TheGroupsAreTheSetsAsTheCommandLineSummarisesThem) {
    const GroupCase &c = GetParam();
    const QString path = loadTable(c);
    open();
    ASSERT_TRUE(window()->groupBox->isEnabled());
    EXPECT_EQ(window()->groupBox->currentText(), qs("なし"));
    chooseByKeys(window()->columnBox, c.column);
    chooseByKeys(window()->groupBox, c.by);

    EXPECT_EQ(names(), c.groups);
    batch::Request request;
    request.file = platform::pathBytes(path);
    request.files = {request.file};
    request.column = c.column;
    request.by = c.by;
    const batch::SummaryTable summary = batch::summaryTable(request);
    std::vector<std::string> expected;
    for (std::size_t row = 0; row <= summary.rows.size(); ++row) {
        const std::vector<std::string> &cells = row == 0 ? summary.heading : summary.rows[row - 1];
        std::string line;
        // The window shows the first eight groups.
        for (std::size_t col = 0; col < cells.size() && col <= 8; ++col)
            line += (col ? "\t" : "") + cells[col];
        expected.push_back(line);
    }
    EXPECT_EQ(gridLines(window()->summaryGrid), expected);
    EXPECT_EQ(window()->summaryGrid->CellText(0, 2), "欠測値の数");
    const auto drawn = texts(boxPlots());
    for (const std::string &group : c.groups)
        EXPECT_TRUE(has(drawn, group)) << group;

    // More groups than the window compares: the first eight, and a box saying so and what to do.
    if (c.groups.size() == 8) {
        ASSERT_EQ(scripted.boxes.size(), 1u);
        EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Warning);
        EXPECT_EQ(
            scripted.boxes[0].text,
            qs("列「班」には 10 個のグループがあります。比べられるのは 8 個までなので、最初の 8 "
               "個だけを示しています。ほかのグループを見るには、グループの少ない列を選ぶか、表を分けて読"
               "み込んでください"));
    } else {
        EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ComparisonByGroups,
    ::testing::Values(
        GroupCase{"sample_by_class", "class_survey.csv", {}, "50m走（秒）", "組", {"1組", "2組"}},
        GroupCase{"sample_by_sex", "class_survey.csv", {}, "身長（cm）", "性別", {"男", "女"}},
        GroupCase{"number_groups_and_a_missing_group",
                  "sizes.csv",
                  "サイズ,長さ\n2,10.5\n1,12\n2,\n,14\n1,9.25\n",
                  "長さ",
                  "サイズ",
                  {"2", "1"}},
        GroupCase{"ten_groups",
                  "ten.csv",
                  tenGroups(),
                  "得点",
                  "班",
                  {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ComparisonWindowTest, WithoutATableTheColumnBoxesAreDisabledAndNamed) {
    open();
    EXPECT_FALSE(window()->columnBox->isEnabled());
    EXPECT_FALSE(window()->groupBox->isEnabled());
    EXPECT_EQ(window()->columnBox->accessibleName(), qs("分析する列"));
    EXPECT_EQ(window()->groupBox->accessibleName(), qs("グループに分ける列"));
}

TEST_F(ComparisonByGroups, TheColumnFollowsTheMainWindowsUntilChosenHere) {
    loadTable(GroupCase{"sample", "class_survey.csv", {}, "", "", {}});
    QComboBox *mainColumn = app->mainWindow->columnBox;
    mainColumn->setFocus();
    QTest::keyClick(mainColumn, Qt::Key_Down);
    QApplication::processEvents();
    open();
    EXPECT_EQ(window()->columnBox->currentText(), qs("身長（cm）"));
    chooseByKeys(window()->columnBox, "体重（kg）");
    chooseByKeys(window()->groupBox, "組");
    EXPECT_EQ(names(), (std::vector<std::string>{"1組", "2組"}));
    // Another column in the main window leaves the comparison's own choice and its sets.
    mainColumn->setFocus();
    QTest::keyClick(mainColumn, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(window()->columnBox->currentText(), qs("体重（kg）"));
    EXPECT_EQ(window()->groupBox->currentText(), qs("組"));
    EXPECT_EQ(names(), (std::vector<std::string>{"1組", "2組"}));
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
}
