// The statistics grid after a load: labels, value texts, mode rows and row count, and its button.
#include "WindowFixture.h"

#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QLineEdit>
#include <QPushButton>

using platform::qs;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Reads the grid from top to bottom as label and value pairs, so one comparison covers the texts,
// the row order and the number of rows.
Rows statisticsCells() {
    const platform::StringGrid *g = app->mainWindow->statisticsGrid;
    Rows rows;
    for (int r = 0; r < g->RowCount(); ++r)
        rows.push_back({g->CellText(0, r), g->CellText(1, r)});
    return rows;
}

} // namespace

class StatisticsGridTest : public WindowFixture {
  protected:
    // Queues the file's path before the click, because the load asks for it during the click. The
    // assertion leaves only this helper when a message box appeared; the calling test then goes on
    // with its own checks.
    void loadLines(const std::string &bytes) {
        scripted.fileAnswers.push_back(writeFile(qs("values.dat"), bytes));
        app->mainWindow->loadButton->click();
        ASSERT_TRUE(boxTexts().isEmpty()) << boxTexts().join(qs("|")).toStdString();
    }
};

// The rows must not be empty and must begin with the minimum, since the test also reads the second
// text of the first row as the expected class start.
struct StatisticsCase {
    std::string name;
    std::string file;
    Rows rows; // rows 1 onward; row 0 stays empty
};

// CTest shows a parameter in the test's name as its printed value.
void PrintTo(const StatisticsCase &c, std::ostream *os) {
    *os << c.name;
}

class StatisticsTable : public StatisticsGridTest, public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(StatisticsTable, GridHoldsTheRepresentativeValues) {
    loadLines(GetParam().file);
    // The blank pair stands for the grid's empty top row, so four statistics without a mode make
    // five rows.
    Rows expected = {{"", ""}};
    expected.insert(expected.end(), GetParam().rows.begin(), GetParam().rows.end());
    EXPECT_EQ(statisticsCells(), expected);
    EXPECT_EQ(app->mainWindow->statisticsGrid->RowCount(), static_cast<int>(expected.size()));
    // A load also fills the class start with the minimum, written as in the grid: the unsorted 9,
    // 5, 3, 5, 3 gives "3", and 0.00001 gives "1E-5".
    EXPECT_EQ(app->mainWindow->classStartEdit->text(), qs(GetParam().rows[0][1]));
}

// Mode rows depend on how often a value repeats, compared as numbers: 1, 2, 3 has none, "1" and
// "1.0" together make one mode, and 1, 1, 2, 2, 3 makes two numbered ones. The mean of that last
// set is 9 / 5 = 1.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticsTable,
    ::testing::Values(
        StatisticsCase{"three_values_no_mode",
                       "3\n1\n2\n",
                       {{"最小値", "1"}, {"最大値", "3"}, {"平均値", "2"}, {"中央値", "2"}}},
        StatisticsCase{"even_count_median_between",
                       "4\n1\n3\n2\n",
                       {{"最小値", "1"}, {"最大値", "4"}, {"平均値", "2.5"}, {"中央値", "2.5"}}},
        StatisticsCase{"one_mode_unnumbered",
                       "1\n2\n2\n3\n",
                       {{"最小値", "1"}, {"最大値", "3"}, {"平均値", "2"}, {"中央値", "2"}, {"最頻値", "2"}}},
        StatisticsCase{"two_modes_numbered",
                       "1\n1\n2\n2\n3\n",
                       {{"最小値", "1"},
                        {"最大値", "3"},
                        {"平均値", "1.8"},
                        {"中央値", "2"},
                        {"最頻値1", "1"},
                        {"最頻値2", "2"}}},
        StatisticsCase{"modes_ascending_from_unsorted_file",
                       "9\n5\n3\n5\n3\n",
                       {{"最小値", "3"},
                        {"最大値", "9"},
                        {"平均値", "5"},
                        {"中央値", "5"},
                        {"最頻値1", "3"},
                        {"最頻値2", "5"}}},
        StatisticsCase{
            "longest_run_wins",
            "2\n1\n2\n1\n2\n",
            {{"最小値", "1"}, {"最大値", "2"}, {"平均値", "1.6"}, {"中央値", "2"}, {"最頻値", "2"}}},
        StatisticsCase{
            "single_value", "7\n", {{"最小値", "7"}, {"最大値", "7"}, {"平均値", "7"}, {"中央値", "7"}}},
        StatisticsCase{"equal_values_written_differently",
                       "1\n1.0\n",
                       {{"最小値", "1"}, {"最大値", "1"}, {"平均値", "1"}, {"中央値", "1"}, {"最頻値", "1"}}},
        StatisticsCase{"mean_of_tenths",
                       "0.1\n0.2\n",
                       {{"最小値", "0.1"}, {"最大値", "0.2"}, {"平均値", "0.15"}, {"中央値", "0.15"}}},
        StatisticsCase{"tiny_minimum_in_exponent_form",
                       "0.00001\n3\n",
                       {{"最小値", "1E-5"}, {"最大値", "3"}, {"平均値", "1.500005"}, {"中央値", "1.500005"}}},
        StatisticsCase{
            "negative_values",
            "-2.5\n-1e20\n+4\n",
            {{"最小値", "-1E20"}, {"最大値", "4"}, {"平均値", "-3.33333333333333E19"}, {"中央値", "-2.5"}}}),
    [](const auto &info) { return info.param.name; });

// Three loads into the same window: the blank row, four statistics and two modes make 7 rows, then
// 5 without a mode, then 6 with one. Growing again after shrinking shows that no numbered label is
// left over from the first load.
TEST_F(StatisticsGridTest, ModeRowsOfAnEarlierLoadDisappear) {
    loadLines("1\n1\n2\n2\n3\n");
    EXPECT_EQ(app->mainWindow->statisticsGrid->RowCount(), 7);
    loadLines("1\n2\n3\n");
    EXPECT_EQ(app->mainWindow->statisticsGrid->RowCount(), 5);
    loadLines("4\n4\n");
    EXPECT_EQ(statisticsCells().back(), (std::vector<std::string>{"最頻値", "4"}));
    EXPECT_EQ(app->mainWindow->statisticsGrid->RowCount(), 6);
}

TEST_F(StatisticsGridTest, ButtonShowsTheGridAndChangesNothing) {
    app->mainWindow->statisticsButton->click();
    EXPECT_TRUE(app->mainWindow->statisticsGrid->isVisible());
    // Before the first load the grid has its five rows, but even the labels are empty.
    EXPECT_EQ(statisticsCells(), Rows(5, std::vector<std::string>(2)));
    loadLines("3\n1\n2\n");
    // A load hides the grid again, so the next click has something to show. The cells are read
    // while it is hidden and must be the same afterwards.
    EXPECT_FALSE(app->mainWindow->statisticsGrid->isVisible());
    const Rows before = statisticsCells();
    app->mainWindow->statisticsButton->click();
    EXPECT_TRUE(app->mainWindow->statisticsGrid->isVisible());
    EXPECT_EQ(statisticsCells(), before);
}
