// The detailed table window's prints and copies as a teacher gets them: a long table goes on over further
// pages and loses nothing, every column is as wide as its texts, the printed chart's labels stay apart.
#include "PopupMenus.h"
#include "WindowFixture.h"

#include "platform/PaintBox.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "table/DetailedTableWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using platform::qs;

namespace {

// Lake levels like the classic Lake Huron series: 98 values from 575.96 to 581.86, two decimals.
std::string lakeLevels() {
    std::string text;
    for (int i = 0; i < 98; ++i) {
        const int hundredths =
            57596 + static_cast<int>(std::lround(i * 590.0 / 97.0 + 37 * std::sin(i * 1.7)));
        const int clamped = std::clamp(hundredths, 57596, 58186);
        const int value = i == 0 ? 57596 : i == 97 ? 58186 : clamped;
        text += std::to_string(value / 100) + "." + (value % 100 < 10 ? "0" : "") +
                std::to_string(value % 100) + "\n";
    }
    return text;
}

class DetailedOutput : public WindowFixture {
  protected:
    void openWith(const std::string &values, const char *start, const char *width) {
        scripted.fileAnswers = {writeFile(qs("data.dat"), values)};
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QApplication::processEvents();
        typeOver(app->mainWindow->classStartEdit, qs(start));
        typeOver(app->mainWindow->classWidthEdit, qs(width));
        scripted.boxes.clear();
        chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->detailedTableAction);
        ASSERT_TRUE(app->detailedTableWindow->isVisible());
    }

    // Prints from the table's pop-up menu into a PDF file and gives back its path.
    QString print() {
        const QString pdf = tempPath(qs("table.pdf"));
        scripted.onPrint = [pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        scripted.printAnswers = {true};
        choosePopupItem(app->detailedTableWindow->tableGrid, app->detailedTableWindow->tablePopup,
                        app->detailedTableWindow->printTableAction);
        return pdf;
    }

    // A program's output; pdftotext reads the wave dash of the classes' "～" back as U+301C, put back here.
    static QString run(const QString &program, const QStringList &arguments) {
        QProcess p;
        p.start(program, arguments);
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0x301C), QChar(0xFF5E));
    }

    static QString cell(int col, int row) { return app->detailedTableWindow->tableGrid->Cells(col, row); }
    static int rows() { return app->detailedTableWindow->tableGrid->RowCount(); }
};

TEST_F(DetailedOutput, ALongTablePrintsOnFurtherPagesWithEveryRowItsLinesAndTheChart) {
    openWith(lakeLevels(), "575.96", "0.1");
    ASSERT_GE(rows(), 61) << "59 classes or more, the heading and the total";
    ASSERT_EQ(cell(0, rows() - 1), qs("合計"));
    const QString pdf = print();
    const QString text = run(qs("pdftotext"), {qs("-layout"), pdf, qs("-")});
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.count(QLatin1Char('\f')), 2) << "more than one page";
    for (int row = 1; row < rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < app->detailedTableWindow->tableGrid->ColCount(); ++col)
            if (!cell(col, row).isEmpty())
                cells << QRegularExpression::escape(cell(col, row));
        EXPECT_TRUE(text.contains(QRegularExpression(cells.join(qs("\\s+")))))
            << cells.join(qs(" ")).toStdString();
    }
    for (int i = 0; i < 3; ++i) {
        const QString line = app->detailedTableWindow->lineLabels[i]->text() + qs("\\s+") +
                             QRegularExpression::escape(app->detailedTableWindow->lineValues[i]->text());
        EXPECT_TRUE(text.contains(QRegularExpression(line))) << line.toStdString();
    }
    // The heading comes again on the pages the table goes on to, and the chart's caption follows the lines.
    EXPECT_GE(text.count(qs("累積相対度数")), 2);
    const auto mean = text.indexOf(app->detailedTableWindow->lineLabels[2]->text());
    EXPECT_GT(text.indexOf(qs("相対度数"), mean), mean) << "the chart after the lines";
}

// Whether every vertical rule of the ruled table in `picture` runs unbroken from the table's top rule to its
// bottom rule: a text wider than its column covers the rule with its white background.
std::vector<int> brokenRules(const QImage &picture, int &rulesFound) {
    const auto black = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 60; };
    const auto ruleRow = [&](int y) {
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            run = black(x, y) ? run + 1 : 0;
            if (run > 100)
                return true;
        }
        return false;
    };
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        if (ruleRow(y)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    std::vector<int> broken;
    rulesFound = 0;
    if (top < 0)
        return broken;
    for (int x = 0; x < picture.width(); ++x) {
        if (!black(x, top + 1) || !black(x, top + 2))
            continue;
        ++rulesFound;
        for (int y = top; y < bottom; ++y)
            if (!black(x, y)) {
                broken.push_back(x);
                break;
            }
    }
    return broken;
}

TEST_F(DetailedOutput, EveryColumnIsAsWideAsItsWidestText) {
    openWith(lakeLevels(), "575.96", "0.1");
    platform::StringGrid *grid = app->detailedTableWindow->tableGrid;
    ASSERT_EQ(cell(0, 1), qs("575.96～576.06"));

    // The window's grid: each text inside its column, the columns still within the grid's width.
    const QFontMetrics metrics(grid->font());
    int total = 0;
    for (int col = 0; col < grid->ColCount(); ++col) {
        total += grid->ColWidth(col);
        for (int row = 0; row < rows(); ++row)
            EXPECT_LT(metrics.horizontalAdvance(cell(col, row)), grid->ColWidth(col))
                << cell(col, row).toStdString();
    }
    EXPECT_LE(total, grid->viewport()->width()) << "no sideways scrolling";

    // The copied picture: no text covers a column's rule.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    int rules = 0;
    EXPECT_TRUE(brokenRules(copied.convertToFormat(QImage::Format_RGB32), rules).empty());
    EXPECT_EQ(rules, 7);

    // The print: the class text is a word of its own, ending left of where the class mark begins.
    const QString boxes =
        run(qs("pdftotext"), {qs("-bbox"), qs("-f"), qs("1"), qs("-l"), qs("1"), print(), qs("-")});
    const QRegularExpression word(
        qs("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    double classEnd = -1, markStart = -1;
    for (const QRegularExpressionMatch &m : word.globalMatch(boxes)) {
        if (m.captured(4) == cell(0, 1))
            classEnd = m.captured(3).toDouble();
        if (classEnd >= 0 && markStart < 0 && m.captured(4) == cell(1, 1))
            markStart = m.captured(1).toDouble();
    }
    ASSERT_GE(classEnd, 0) << boxes.left(3000).toStdString();
    ASSERT_GE(markStart, 0);
    EXPECT_LT(classEnd, markStart);
}

TEST_F(DetailedOutput, FifteenTiedModesEndInAnEllipsisOnScreenAndStayWholeElsewhere) {
    // One value in each of 15 classes of width 5: every class mark is a mode.
    std::string values;
    QStringList marks;
    for (int i = 0; i < 15; ++i) {
        values += std::to_string(5 * i + 2) + "\n";
        marks << QString::number(5 * i + 2.5);
    }
    openWith(values, "0", "5");
    const QString whole = marks.join(qs("、"));
    QLabel *modes = app->detailedTableWindow->lineValues[1];
    EXPECT_TRUE(modes->text().endsWith(QChar(0x2026))) << modes->text().toStdString();
    EXPECT_TRUE(whole.startsWith(modes->text().chopped(1)));
    EXPECT_LE(modes->fontMetrics().horizontalAdvance(modes->text()), modes->contentsRect().width());
    EXPECT_EQ(modes->toolTip(), whole);
    // A screen reader reads the value as a text: the whole of it.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(modes);
    ASSERT_NE(read->textInterface(), nullptr);
    EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), whole);
    EXPECT_EQ(read->text(QAccessible::Value), whole);

    // The copy and the print carry every mode.
    QTest::mouseClick(app->detailedTableWindow->tableGrid->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    QTest::keyClick(app->detailedTableWindow->tableGrid, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(whole));
    const QString printed =
        run(qs("pdftotext"), {qs("-raw"), print(), qs("-")}).remove(QRegularExpression(qs("\\s")));
    EXPECT_TRUE(printed.contains(qs("最頻値（階級値）") + whole)) << printed.toStdString();
}

TEST_F(DetailedOutput, ThePrintedChartsLabelsStandApartAsOnTheScreen) {
    // 15 classes of width 1 from 10: on paper the labels 10 .. 25 stood a quarter of a millimetre apart and
    // read back as "10111213...".
    std::string values;
    for (int i = 0; i < 40; ++i)
        values += std::to_string(10 + i % 15) + ".5\n";
    openWith(values, "10", "1");
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        clickRadioItem(app->detailedTableWindow->chartKindGroup->Item(kind));
        const QString page = run(qs("pdftotext"), {qs("-layout"), print(), qs("-")});
        const QString axis = page.trimmed().split(QLatin1Char('\n')).last();
        const QStringList labels = axis.split(QRegularExpression(qs("\\s+")), Qt::SkipEmptyParts);
        ASSERT_GE(labels.size(), 4) << axis.toStdString();
        // Every label a number of its own, boundaries at one stride from 10.
        const int stride = labels[1].toInt() - labels[0].toInt();
        EXPECT_GE(stride, 1);
        for (int i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i], QString::number(10 + i * stride)) << axis.toStdString();
    }
}

} // namespace
