// `kestrila deviation`, run as the built program, against the variance window: every number of the working
// table, the variance and the standard deviation alike, and the message for equal values.
#include "BatchRun.h"
#include "GridLines.h"
#include "WindowFixture.h"

#include "data/DeviationWindow.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using platform::qs;

namespace {

class DeviationMatchesWindow : public WindowFixture {};

// The program's lines split at its tabs.
std::vector<std::string> cellsOf(const std::string &line) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    return cells;
}

TEST_F(DeviationMatchesWindow, TheSameNumbersForTheSameFiles) {
    const QStringList files = {
        testData(QStringLiteral("../../examples/heights.dat")),
        writeFile(QStringLiteral("one_to_five_shuffled.dat"), "4\n1\n5\n3\n2\n"),
        writeFile(QStringLiteral("all_equal.dat"), "2.5\n2.5\n2.5\n"),
        writeFile(QStringLiteral("thirds_no_short_decimal.dat"), "1\n2\n2\n"),
    };
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const batchtest::Outcome run = batchtest::runProgram({QStringLiteral("deviation"), file});
        ASSERT_EQ(run.status, 0) << run.err;
        scripted.fileAnswers.push_back(file);
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->deviationAction);
        const DeviationWindow &w = *app->deviationWindow;
        ASSERT_TRUE(w.isVisible());

        // The program: the heading, a line per value, 合計 and 平均, 分散 and 標準偏差.
        const std::vector<std::string> out = lines(run.out);
        ASSERT_GE(out.size(), 5u);
        const std::size_t values = out.size() - 5;
        ASSERT_EQ(w.tableGrid->RowCount(), static_cast<int>(values) + 3);
        // A value's line is the window's row after its number; 合計 and 平均 carry their label in front.
        for (std::size_t i = 1; i <= values; ++i) {
            const std::vector<std::string> cells = cellsOf(out[i]);
            const int row = static_cast<int>(i);
            ASSERT_EQ(cells.size(), 4u);
            EXPECT_EQ(w.tableGrid->CellText(0, row), std::to_string(i));
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(w.tableGrid->CellText(col + 1, row), cells[static_cast<std::size_t>(col)]) << row;
        }
        for (std::size_t i = values + 1; i <= values + 2; ++i) {
            const std::vector<std::string> cells = cellsOf(out[i]);
            const int row = static_cast<int>(i);
            ASSERT_EQ(cells.size(), 4u);
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(w.tableGrid->CellText(col, row), cells[static_cast<std::size_t>(col)]) << row;
            EXPECT_EQ(w.tableGrid->CellText(4, row), "") << "a sum has no 偏差値";
        }
        const std::vector<std::string> variance = cellsOf(out[values + 3]);
        const std::vector<std::string> deviation = cellsOf(out[values + 4]);
        EXPECT_EQ(w.varianceLabel->text(), qs("分散 s² = ") + qs(variance.at(1)));
        EXPECT_EQ(w.standardDeviationLabel->text(), qs("標準偏差 s = ") + qs(deviation.at(1)));
        // The program's message for equal values is the window's line, and nothing else is.
        std::string said = run.err;
        if (!said.empty() && said.back() == '\n')
            said.pop_back();
        EXPECT_EQ(w.messageLabel->text(), qs(said));
    }
    EXPECT_TRUE(scripted.boxes.empty());
}

} // namespace
