// The comparison window, reached through the main window's menu: files added through its button (several
// at once), a failing file named while the others stay, at most eight sets, names the user edits, shared
// classes from its own fields, and the charts and summary that show them all.
#include "PopupMenus.h"
#include "RecordingCanvas.h"
#include "GridLines.h"
#include "WindowFixture.h"

#include "batch/core/BatchCommands.h"
#include "data/AnalysisOutput.h"
#include "data/ComparisonWindow.h"
#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

class ComparisonWindowTest : public WindowFixture {
protected:
    ComparisonWindow *window() { return comparisonWindow; }
    void open() { chooseMenuItem(mainWindow->analysisMenu, mainWindow->comparisonAction); }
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
    RecordingCanvas boxPlots() {
        RecordingCanvas canvas;
        window()->drawBoxPlots(canvas, {0, 0, window()->boxPlotArea->Width(), window()->boxPlotArea->Height()});
        return canvas;
    }
    RecordingCanvas polygons() {
        RecordingCanvas canvas;
        window()->drawPolygons(canvas, {0, 0, window()->polygonArea->Width(), window()->polygonArea->Height()});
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
            files << writeFile(QStringLiteral("set%1.dat").arg(i), std::to_string(i) + "\n" + std::to_string(i + 10) + "\n");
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
    EXPECT_EQ(window()->classWidthEdit->text(), mainWindow->classWidthEdit->text());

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
        {writeFile(QStringLiteral("letters.dat"), "1\nabc\n"), "「letters.dat」を読み込めません: 'abc' は浮動小数点数ではありません"},
        {writeFile(QStringLiteral("empty.dat"), ""), "「empty.dat」を読み込めません: '' は浮動小数点数ではありません"},
        {tempPath(QStringLiteral("missing.dat")), "「missing.dat」を読み込めません: ファイルが見つかりません"},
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
    EXPECT_EQ(scripted.boxes[0].text, qs("比較できるデータは 8 個までです。次のファイルは追加していません:\nset9.dat\nset10.dat"));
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
    EXPECT_EQ(copied.width(), window()->boxPlotArea->Width());
    EXPECT_GT(copied.height(), window()->boxPlotArea->Height() + window()->polygonArea->Height());
}
