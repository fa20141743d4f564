// The variance and standard deviation window, reached through the main window's menu: the working table of
// the loaded values as a pupil fills it in, the variance and the standard deviation under it, the message for
// equal values in place of the 偏差値, the request for data, the copy of the table, and many values.
#include "GridInk.h"
#include "PopupMenus.h"
#include "WindowFixture.h"

#include "data/DeviationWindow.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <iostream>
#include <string>

using platform::qs;

namespace {

class DeviationWindowTest : public WindowFixture {
  protected:
    void load(const QString &path) {
        scripted.fileAnswers.push_back(path);
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    void open() { chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->deviationAction); }
    DeviationWindow &window() { return *app->deviationWindow; }
    std::vector<std::string> row(int r) {
        std::vector<std::string> cells;
        for (int c = 0; c < window().tableGrid->ColCount(); ++c)
            cells.push_back(window().tableGrid->CellText(c, r));
        return cells;
    }
};

using Row = std::vector<std::string>;

TEST_F(DeviationWindowTest, ShowsTheWorkingTableAsAPupilFillsItIn) {
    // In the file's order: a pupil finds each value where it was. Mean 3, deviations -2 to 2, squares 4, 1,
    // 0; variance 10 / 5 = 2, s = √2; 偏差値 50 + 10 × (-2) / √2 = 35.857… → 35.9.
    load(writeFile(QStringLiteral("one_to_five_shuffled.dat"), "3\n1\n5\n2\n4\n"));
    open();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), qs("分散と標準偏差"));
    ASSERT_EQ(window().tableGrid->RowCount(), 8);
    EXPECT_EQ(row(0), (Row{"", "値 x", "偏差 x − x̄", "偏差の2乗 (x − x̄)²", "偏差値"}));
    EXPECT_EQ(row(1), (Row{"1", "3", "0", "0", "50.0"}));
    EXPECT_EQ(row(2), (Row{"2", "1", "-2", "4", "35.9"}));
    EXPECT_EQ(row(3), (Row{"3", "5", "2", "4", "64.1"}));
    EXPECT_EQ(row(4), (Row{"4", "2", "-1", "1", "42.9"}));
    EXPECT_EQ(row(5), (Row{"5", "4", "1", "1", "57.1"}));
    EXPECT_EQ(row(6), (Row{"合計", "15", "0", "10", ""}));
    EXPECT_EQ(row(7), (Row{"平均", "3", "0", "2", ""}));
    EXPECT_EQ(window().varianceLabel->text(), qs("分散 s² = 2"));
    EXPECT_EQ(window().standardDeviationLabel->text(), qs("標準偏差 s = 1.4142135623731"));
    EXPECT_EQ(window().messageLabel->text(), QString());
    EXPECT_EQ(window().spreadRuleLabel->text(),
              qs("分散は偏差の2乗の平均（データの個数 n で割る）、標準偏差は分散の正の平方根です。"));
    EXPECT_EQ(window().scoreRuleLabel->text(),
              qs("偏差値 = 50 + 10 ×（値 − 平均値）÷ 標準偏差。小数第1位に四捨五入しています。"));
    // The numbers end at their cells' right edges, so their places line up; the headings stay as the grid
    // writes them.
    for (int col = 1; col <= 4; ++col)
        EXPECT_LE(cellInk(*window().tableGrid, col, 3).fromRight, 7) << col;
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(DeviationWindowTest, EqualValuesHaveNoStandardScoresAndTheWindowSaysWhy) {
    load(writeFile(QStringLiteral("all_equal.dat"), "7\n7\n7\n7\n"));
    open();
    ASSERT_EQ(window().tableGrid->RowCount(), 7);
    for (int r = 1; r < window().tableGrid->RowCount(); ++r)
        EXPECT_EQ(window().tableGrid->CellText(4, r), "") << r;
    EXPECT_EQ(row(1), (Row{"1", "7", "0", "0", ""}));
    EXPECT_EQ(window().varianceLabel->text(), qs("分散 s² = 0"));
    EXPECT_EQ(window().standardDeviationLabel->text(), qs("標準偏差 s = 0"));
    EXPECT_EQ(window().messageLabel->text(),
              qs("すべての値が等しいので標準偏差が 0 になり、偏差値は求められません"));
    EXPECT_TRUE(scripted.boxes.empty()) << "a line in the window, never a box";

    // The next load puts the 偏差値 back and takes the message away, in the open window.
    load(writeFile(QStringLiteral("two.dat"), "1\n3\n"));
    EXPECT_EQ(row(1), (Row{"1", "1", "-1", "1", "40.0"}));
    EXPECT_EQ(window().messageLabel->text(), QString());
    // As many values again, in another order: a new table, though it sums alike.
    load(writeFile(QStringLiteral("two_swapped.dat"), "3\n1\n"));
    EXPECT_EQ(row(1), (Row{"1", "3", "1", "1", "60.0"}));
}

TEST_F(DeviationWindowTest, WithNothingLoadedItAsksForData) {
    open();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().tableGrid->RowCount(), 3);
    EXPECT_EQ(row(1), (Row{"合計", "", "", "", ""}));
    EXPECT_EQ(row(2), (Row{"平均", "", "", "", ""}));
    EXPECT_EQ(window().messageLabel->text(), qs("まず保存データを選んでください"));
    EXPECT_EQ(window().varianceLabel->text(), QString());
    EXPECT_EQ(window().standardDeviationLabel->text(), QString());
    EXPECT_FALSE(window().copyTableAction->isEnabled());
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(DeviationWindowTest, ThePopupMenuCopiesTheTableAsTabSeparatedText) {
    load(writeFile(QStringLiteral("two.dat"), "1\n3\n"));
    open();
    choosePopupItem(window().tableGrid, window().tablePopup, window().copyTableAction);
    EXPECT_EQ(QApplication::clipboard()->text(), qs("\t値 x\t偏差 x − x̄\t偏差の2乗 (x − x̄)²\t偏差値\r\n"
                                                    "1\t1\t-1\t1\t40.0\r\n"
                                                    "2\t3\t1\t1\t60.0\r\n"
                                                    "合計\t4\t0\t2\t\r\n"
                                                    "平均\t2\t0\t1\t\r\n"));
}

TEST_F(DeviationWindowTest, TenThousandValuesFillTheGridAtOnceAndScrollToTheEnd) {
    // 0.1 to 1000.0 in tenths: mean 500.05, and every line its own.
    std::string bytes;
    for (int i = 1; i <= 10000; ++i)
        bytes += std::to_string(i / 10) + "." + std::to_string(i % 10) + "\n";
    load(writeFile(QStringLiteral("ten_thousand_tenths.dat"), bytes));
    QElapsedTimer timer;
    timer.start();
    open();
    const qint64 opened = timer.elapsed();
    ASSERT_EQ(window().tableGrid->RowCount(), 10003);
    EXPECT_EQ(row(10000), (Row{"10000", "1000", "499.95", "249950.0025", "67.3"}));
    EXPECT_EQ(row(10001), (Row{"合計", "5000500", "0", "833333325", ""}));
    EXPECT_EQ(window().varianceLabel->text(), qs("分散 s² = 83333.3325"));
    // Ctrl+End takes the current cell to the last line, as in the other grids.
    window().tableGrid->setFocus();
    QTest::keyClick(window().tableGrid, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(window().tableGrid->Row(), 10002);
    EXPECT_TRUE(window().tableGrid->viewport()->rect().contains(window().tableGrid->CellRect(1, 10002)))
        << "the grid scrolled to it";
    RecordProperty("open_ms", std::to_string(opened));
    std::cout << "opened with 10^4 values in " << opened << " ms\n";
}

} // namespace
