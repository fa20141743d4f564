// Loading data files through the main window: the data grid, the fields, the problem memo, the resets and
// what every failure leaves.
#include "WindowFixture.h"

#include "platform/Dispatch.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cctype>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::qs;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Copies a grid's texts as rows of cells. CellText takes the column first, so cells(grid)[r][c] is
// CellText(c, r).
Rows cells(const platform::StringGrid *grid) {
    Rows rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < grid->ColCount(); ++c)
            rows.back().push_back(grid->CellText(c, r));
    }
    return rows;
}

// The data grid is five cells wide and fills from left to right: values 6 and 7 start a second
// row, whose other three cells are empty.
const Rows kSevenValues = {{"1", "2", "3", "4", "5"}, {"6", "7", "", "", ""}};
const std::vector<double> kSevenNumbers = {1, 2, 3, 4, 5, 6, 7};
// Row 0 is an empty heading. Each of the seven values occurs once, so no rows for modes follow the
// median.
const Rows kSevenStatistics = {{"", ""}, {"最小値", "1"}, {"最大値", "7"}, {"平均値", "4"}, {"中央値", "4"}};

// GoogleTest takes just letters, digits and underscores in a test's name, so "my.data/test.dat"
// becomes my_data_test_dat. Two files that differ in punctuation alone would get the same name,
// which it refuses. The cast is needed because isalnum is undefined for negative char values.
std::string caseName(const std::string &file) {
    std::string name;
    for (char c : file)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

// Base of the load tests. dirtyTableAndChart and expectTableAndChartReset belong together: the
// second checks cells against the marks the first one writes, so it fails unless the first has run
// before the load or the cancel.
class LoadTest : public WindowFixture {
  protected:
    void load(const QString &path) {
        scripted.fileAnswers.push_back(path);
        app->mainWindow->loadButton->click();
    }
    // An answer without a value stands for a dialog closed without a choice.
    void cancelLoad() {
        scripted.fileAnswers.push_back(std::nullopt);
        app->mainWindow->loadButton->click();
    }
    // What a table build and a chart leave, for the resets to undo.
    void dirtyTableAndChart() {
        // Each cell gets its own column and row as text, "t32" being column 3, row 2, so that
        // afterwards it is clear which cells a reset emptied. The sizes differ from those the
        // reset must set.
        platform::StringGrid *g = app->mainWindow->tableGrid;
        g->SetColCount(5);
        g->SetRowCount(9);
        g->SetWidth(300);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 5; ++c)
                g->SetCellText(c, r, "t" + std::to_string(c) + std::to_string(r));
        plot::Canvas &canvas = app->mainWindow->chartArea->canvas();
        // Red over the whole chart, so that a spot the reset fails to paint white shows up.
        canvas.SetBrushColor(plot::clRed);
        canvas.FillRect(0, 0, app->mainWindow->chartArea->width(), app->mainWindow->chartArea->height());
        app->workspace.setChartShown(true);
        app->workspace.copyNumber = 4;
    }
    // The resets of every load, cancelled or not.
    void expectTableAndChartReset() {
        // The reset narrows the grid to 2 columns but leaves its 9 rows.
        const platform::StringGrid *g = app->mainWindow->tableGrid;
        EXPECT_EQ(g->ColCount(), 2);
        EXPECT_EQ(g->width(), 145);
        EXPECT_EQ(g->height(), 130);
        EXPECT_EQ(g->RowCount(), 9);
        // Reads all five columns although the grid now has 2, since the narrowed grid still holds
        // the others' texts. The reset empties rows 1 to 5 of columns 0 and 1 and nothing else:
        // t13 is gone, while t10, t16 and t23 stay.
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(g->CellText(c, 0), "t" + std::to_string(c) + "0");
            for (int r = 1; r <= 5; ++r)
                EXPECT_EQ(g->CellText(c, r),
                          c <= 1 ? std::string() : "t" + std::to_string(c) + std::to_string(r));
            for (int r = 6; r < 9; ++r)
                EXPECT_EQ(g->CellText(c, r), "t" + std::to_string(c) + std::to_string(r));
        }
        const QImage &pixels = app->mainWindow->chartArea->Pixels();
        // Three points along a diagonal, to catch a fill that covers just part of the chart.
        for (QPoint p : {QPoint(1, 1), QPoint(144, 112), QPoint(287, 223)})
            EXPECT_EQ(pixels.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
        EXPECT_FALSE(app->workspace.chartShown());
        EXPECT_EQ(app->workspace.copyNumber, 1);
        EXPECT_FALSE(app->mainWindow->statisticsGrid->isVisible());
    }
};

// ---- Files that load ----

struct GoodFile {
    // file is a path below the test data's load folder. minimum is kept as text, because it is
    // compared with what the field for the class start shows.
    std::string file;
    Rows grid;
    std::vector<double> values;
    std::string minimum;
};

// CTest shows a parameter in the test's name as its printed value.
void PrintTo(const GoodFile &c, std::ostream *os) {
    *os << c.file;
}

// LoadTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LoadGoodFile : public LoadTest, public ::testing::WithParamInterface<GoodFile> {};

TEST_P(LoadGoodFile, FillsGridCountMinimumAndValues) {
    const GoodFile &c = GetParam();
    const QString path = testData(qs("load/" + c.file));
    load(path);
    // A message box would mean that the load failed; its text is printed to explain the failures
    // that follow.
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(app->mainWindow->fileNameEdit->text(), path);
    EXPECT_EQ(cells(app->mainWindow->dataGrid), c.grid);
    EXPECT_EQ(app->mainWindow->dataCountEdit->text(), QString::number(c.values.size()));
    // The load proposes the smallest value as the start of the first class.
    EXPECT_EQ(app->mainWindow->classStartEdit->text(), qs(c.minimum));
    EXPECT_EQ(app->workspace.values, c.values);
    EXPECT_FALSE(app->mainWindow->statisticsGrid->isVisible());
}

// The grid shows a value as written and the workspace holds the number: blanks_around_value keeps
// its spaces in the cell and gives 12. An empty line or a Ctrl+Z ends the data without a message.
// Ten values fill two rows exactly, with no empty third row.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadGoodFile,
    ::testing::Values(GoodFile{"seven_values.dat", kSevenValues, kSevenNumbers, "1"},
                      GoodFile{"ten_values.dat",
                               {{"10", "20", "30", "40", "50"}, {"60", "70", "80", "90", "100"}},
                               {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                               "10"},
                      GoodFile{"one_value.dat", {{"7", "", "", "", ""}}, {7}, "7"},
                      GoodFile{"stops_at_first_empty_line.dat", {{"1", "2", "", "", ""}}, {1, 2}, "1"},
                      GoodFile{"last_line_without_line_end.dat", {{"1", "2", "3", "", ""}}, {1, 2, 3}, "1"},
                      GoodFile{"blanks_around_value.dat", {{"  12  ", "", "", "", ""}}, {12}, "12"},
                      GoodFile{"ctrl_z_ends_file.dat", {{"4", "5", "", "", ""}}, {4, 5}, "4"}),
    [](const auto &info) { return caseName(info.param.file); });

TEST_F(LoadTest, LoadAsksForADataFileAndResetsTableAndChart) {
    dirtyTableAndChart();
    load(testData(qs("load/seven_values.dat")));
    ASSERT_EQ(scripted.fileFilters.size(), 1u);
    // Labels and patterns alternate between the bars, and semicolons separate the patterns of one
    // label.
    EXPECT_EQ(scripted.fileFilters[0],
              qs("dat, csv, tsv, txt|*.dat;*.csv;*.tsv;*.txt|dat|*.dat|csv, tsv, txt|"
                 "*.csv;*.tsv;*.txt|すべてのファイル|*.*"));
    expectTableAndChartReset();
}

TEST_F(LoadTest, MenuItemRunsTheSameLoad) {
    scripted.fileAnswers.push_back(testData(qs("load/seven_values.dat")));
    // Goes through the menu action and not the button; both must end in the same load.
    app->mainWindow->loadAction->trigger();
    EXPECT_EQ(cells(app->mainWindow->dataGrid), kSevenValues);
    EXPECT_EQ(app->mainWindow->dataCountEdit->text(), qs("7"));
}

TEST_F(LoadTest, AFileGivenOnTheCommandLineLoadsAsIfTheDialogHadChosenIt) {
    // A relative path, as a shell passes it: the file name field shows it in full; no dialog opens.
    const QString dir = QFileInfo(testData(qs("load/seven_values.dat"))).absolutePath();
    // The current folder belongs to the whole process. It is put back right after the load, before
    // the checks, so that later tests find it unchanged whatever fails here.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir));
    dirtyTableAndChart();
    platform::dispatch([] { app->loadFile(qs("seven_values.dat")); });
    QDir::setCurrent(before);
    // The dialog records its filters when asked, so an empty list shows that it never opened.
    EXPECT_TRUE(scripted.fileFilters.empty());
    // The name was given relative to the folder, and the field must show the absolute path.
    EXPECT_EQ(app->mainWindow->fileNameEdit->text(), dir + qs("/seven_values.dat"));
    EXPECT_EQ(cells(app->mainWindow->dataGrid), kSevenValues);
    expectTableAndChartReset();

    // A missing file gives the load's own message, as when the dialog returns a path that has gone.
    platform::dispatch([&] { app->loadFile(tempPath(qs("none.dat"))); });
    load(tempPath(qs("none.dat")));
    // One box from loadFile and one from the dialog's path. Comparing the two texts proves that
    // both ways share the message.
    ASSERT_EQ(scripted.boxes.size(), 2u);
    EXPECT_EQ(boxTexts()[0], boxTexts()[1]);
    EXPECT_TRUE(boxTexts()[0].contains(qs("見つかりません"))) << boxTexts()[0].toStdString();
}

// Ten values fill two rows and seven leave three cells of the second row over, which the smaller
// load has to empty.
TEST_F(LoadTest, ASmallerFileEmptiesTheCellsOfTheLargerOne) {
    load(testData(qs("load/ten_values.dat")));
    load(testData(qs("load/seven_values.dat")));
    EXPECT_EQ(cells(app->mainWindow->dataGrid), kSevenValues);
    // Growing the grid brings back into view what lies below the data, so old text left there
    // would show.
    app->mainWindow->dataGrid->SetRowCount(3);
    EXPECT_EQ(app->mainWindow->dataGrid->CellText(4, 1), "");
    EXPECT_EQ(app->mainWindow->dataGrid->CellText(0, 2), "");
}

// ---- Files that fail ----

struct BadFile {
    // A file that must fail, the exact text of the error box, and what the data grid shows
    // afterwards. Unlike the grid, the numbers in use must stay those of the previous load in each
    // case.
    std::string file;
    std::string box;
    Rows grid; // empty: the grid of the previous load stays
};

void PrintTo(const BadFile &c, std::ostream *os) {
    *os << c.file;
}

class LoadBadFile : public LoadTest, public ::testing::WithParamInterface<BadFile> {};

// A good load first, so that what a failure must leave alone holds something.
TEST_P(LoadBadFile, StopsWithTheMessageAndLeavesThePreviousResults) {
    const BadFile &c = GetParam();
    load(testData(qs("load/seven_values.dat")));
    app->mainWindow->statisticsButton->click();
    const Rows statistics = cells(app->mainWindow->statisticsGrid);
    // Stops here if the statistics are not filled in; otherwise the comparison after the failure
    // could pass with two empty grids.
    ASSERT_EQ(statistics, kSevenStatistics);
    dirtyTableAndChart();

    // Files that git cannot hold are made here: a missing one, and a FIFO that no program writes to.
    const bool made = c.file == "missing.dat" || c.file == "fifo_data.dat";
    const QString path = made ? tempPath(qs(c.file)) : testData(qs("load/" + c.file));
    if (c.file == "fifo_data.dat") {
        // Opening a FIFO for reading normally waits for a writer, and none comes here. The load
        // must give its message and not hang.
        ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    }
    load(path);

    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(scripted.boxes[0].caption, qs("Kestrila"));
    EXPECT_EQ(scripted.boxes[0].text, qs(c.box));
    EXPECT_EQ(app->mainWindow->fileNameEdit->text(), path);
    // An empty grid in the case means that the file failed before the data grid was touched, so
    // the seven values are still there.
    EXPECT_EQ(cells(app->mainWindow->dataGrid), c.grid.empty() ? kSevenValues : c.grid);
    EXPECT_EQ(app->mainWindow->dataCountEdit->text(), qs("7"));
    EXPECT_EQ(app->mainWindow->classStartEdit->text(), qs("1"));
    // Count, class start and values still belong to the seven numbers, even where the grid already
    // shows texts of the failed file.
    EXPECT_EQ(app->workspace.values, kSevenNumbers);
    EXPECT_EQ(cells(app->mainWindow->statisticsGrid), statistics);
    // A load that succeeds hides the statistics grid; after a failure it stays on view with the
    // old numbers, which still match the values in use.
    EXPECT_TRUE(app->mainWindow->statisticsGrid->isVisible());
    // A finished or cancelled load leaves 2 columns. Five show that the failure stopped the load
    // before that step, although the chart flag and the copy number below are already reset.
    EXPECT_EQ(app->mainWindow->tableGrid->ColCount(), 5);
    EXPECT_EQ(app->mainWindow->tableGrid->height(), 130);
    EXPECT_FALSE(app->workspace.chartShown());
    EXPECT_EQ(app->workspace.copyNumber, 1);
}

// What the data grid holds when the very first value fails and its text is not shown: one row of
// empty cells.
const Rows kOneEmptyRow = {{"", "", "", "", ""}};
// The end of the message, beginning with the closing quote. Each case puts the opening quote and
// the offending text in front.
const char *const kNotAFloat = "' は浮動小数点数ではありません.";

// A failing line after good ones appears in the grid, as x7 does behind 6. Tabs, NULs and a byte
// order mark are shown by name in brackets. A line of three spaces is not an empty line, so it
// does not end the data but fails as a number. In sum_overflow each 1.5e308 fits a double, but
// their sum, 3e308, does not. The FIFO and the missing file leave the grid alone.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadBadFile,
    ::testing::Values(
        BadFile{"later_line_fails.dat",
                std::string("'x7") + kNotAFloat,
                {{"1", "2", "3", "4", "5"}, {"6", "x7", "", "", ""}}},
        BadFile{"tab_in_value.dat", std::string("'［TAB］2") + kNotAFloat, {{"1", "［TAB］2", "", "", ""}}},
        BadFile{"thousands_separator.dat", std::string("'1,000") + kNotAFloat, kOneEmptyRow},
        BadFile{"full_width_digit.dat", std::string("'１２") + kNotAFloat, kOneEmptyRow},
        BadFile{"utf8_bom.dat", std::string("'［BOM］12") + kNotAFloat, kOneEmptyRow},
        BadFile{"nul_in_value.dat", std::string("'2［NUL］3") + kNotAFloat, {{"1", "2［NUL］3", "", "", ""}}},
        BadFile{"utf16_file.dat",
                std::string("'\xEF\xBF\xBD\xEF\xBF\xBD"
                            "1［NUL］［NUL］") +
                    kNotAFloat,
                kOneEmptyRow},
        BadFile{"fifo_data.dat", "ファイルへのアクセスが拒否されました.", {}},
        BadFile{"blank_line_is_a_value.dat", std::string("'   ") + kNotAFloat, {{"1", "   ", "", "", ""}}},
        BadFile{"empty.dat", std::string("'") + kNotAFloat, kOneEmptyRow},
        BadFile{"first_line_empty.dat", std::string("'") + kNotAFloat, kOneEmptyRow},
        BadFile{"overflow_1e400.dat", "浮動小数点数のオーバーフロー.", {{"1", "1e400", "", "", ""}}},
        BadFile{"sum_overflow.dat", "浮動小数点数のオーバーフロー.", {{"1.5e308", "1.5e308", "", "", ""}}},
        BadFile{"missing.dat", "ファイルが見つかりません.", {}}),
    [](const auto &info) { return caseName(info.param.file); });

// ---- The problem memo ----

struct ProblemCase {
    // The data file to load; the problem file is found from its path, with .prob in place of .dat.
    std::string dataFile;
    std::string memo; // after the load; the memo holds "typed" before it
};

void PrintTo(const ProblemCase &c, std::ostream *os) {
    *os << c.dataFile;
}

class LoadProblem : public LoadTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(LoadProblem, MemoShowsTheProblemFileWithCrLfBreaks) {
    // Text put in beforehand tells a memo left alone from one that was emptied.
    app->mainWindow->problemMemo->SetText(qs("typed"));
    load(testData(qs("load/" + GetParam().dataFile)));
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(app->mainWindow->problemMemo->Text(), qs(GetParam().memo));
}

// The text arrives as UTF-8 whether the file was CP932 or UTF-8, a byte order mark is dropped, and
// line breaks become CR LF. A missing last line end is not added: bom_problem ends at DEF.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadProblem,
    ::testing::Values(ProblemCase{"cp932_problem.dat",
                                  "身長のデータ（cm）です。\r\n平均値～中央値を比べなさい。"},
                      ProblemCase{"utf8_problem.dat", "問題1\r\n問題2\r\n問題3\r\n"},
                      ProblemCase{"bom_problem.dat", "ABC\r\nDEF"},
                      // Every ".dat" of the path is replaced, the folder's included.
                      ProblemCase{"my.data/test.dat", "フォルダ名の.datも置き換わる"},
                      // No ".dat" in exact case: the data file is its own problem file.
                      ProblemCase{"TEST.DAT", "5\r\n6\r\n"},
                      // No problem file: the memo keeps what it holds.
                      ProblemCase{"seven_values.dat", "typed"}),
    [](const auto &info) { return caseName(info.param.dataFile); });

TEST_F(LoadTest, ProblemFileThatCannotBeOpenedStopsBeforeTheDataIsRead) {
    load(testData(qs("load/seven_values.dat")));
    app->mainWindow->problemMemo->SetText(qs("typed"));
    // A socket exists as a file but cannot be opened, whoever runs the test.
    QDir(tempDir.path()).mkpath(qs("sock"));
    // The data are good, so a stop can come from the problem file alone.
    const QString data = writeFile(qs("sock/x.dat"), "8\n9\n");
    const std::string problem = platform::pathBytes(tempPath(qs("sock/x.prob")));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is a short fixed array, so a long temporary folder could overflow it. The strict
    // comparison leaves room for the closing zero, which addr{} has already set.
    ASSERT_LT(problem.size(), sizeof addr.sun_path);
    std::copy(problem.begin(), problem.end(), addr.sun_path);
    // bind creates the socket file at the path where the load will look for the problem file.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);

    // The descriptor is closed straight after the load, before the checks, so a failed ASSERT
    // cannot leave it open.
    load(data);
    ::close(fd);

    ASSERT_EQ(boxTexts().size(), 1);
    // Just the start is compared; it names the problem file and not the data file that was chosen.
    EXPECT_TRUE(boxTexts()[0].startsWith(qs("ファイル \"" + problem + "\" は開けません。")))
        << boxTexts()[0].toStdString();
    // The name field already shows the new file, while the memo, the grid and the values still
    // belong to the old load.
    EXPECT_EQ(app->mainWindow->fileNameEdit->text(), data);
    EXPECT_EQ(app->mainWindow->problemMemo->Text(), qs("typed"));
    EXPECT_EQ(cells(app->mainWindow->dataGrid), kSevenValues);
    EXPECT_EQ(app->mainWindow->dataCountEdit->text(), qs("7"));
    EXPECT_EQ(app->workspace.values, kSevenNumbers);
    // The first load ended with 2 columns, so the five come from the second one, which stopped
    // before narrowing the table again.
    EXPECT_EQ(app->mainWindow->tableGrid->ColCount(), 5);
}

TEST_F(LoadTest, AMegabyteLineThatIsNoNumberShowsItsFirst200Characters) {
    const std::string huge(1 << 20, 'x');
    load(writeFile(qs("long_line_not_a_number.dat"), "1\n" + huge + "\n"));
    // The same cut of 200 characters and an ellipsis applies to the message and to the cell, so
    // neither has to hold the 1 048 576 characters of the line.
    const std::string shown = std::string(200, 'x') + "…";
    EXPECT_EQ(boxTexts(), QStringList{qs("'" + shown + "' は浮動小数点数ではありません.")});
    EXPECT_EQ(app->mainWindow->dataGrid->CellText(1, 0), shown);
}

TEST_F(LoadTest, ANumberFollowedByThousandsOfSpacesIsTooLongALine) {
    // Cut at the reader's limit the line would read as 1; a line that long is never a number.
    load(writeFile(qs("long_number_line.dat"), "1" + std::string(5000, ' ') + "\n"));
    ASSERT_EQ(boxTexts().size(), 1);
    // The ellipsis before the closing quote shows that the line was cut for the message; how many
    // spaces precede it is not checked.
    EXPECT_TRUE(boxTexts()[0].endsWith(qs("…' は浮動小数点数ではありません.")));
}

// A data file named without ".dat" is its own problem file: two gibibytes without a line end show as the
// first 4 096 characters in the memo, read from the file's start only.
TEST_F(LoadTest, AHugeFileWithoutLineEndsThatIsItsOwnProblemFile) {
    // The ending is in capitals, so no .dat is replaced and the file serves as its own problem
    // file. The 300 000 sevens reach far beyond the memo's 4 096 characters, so none of the zeros
    // after them can show there.
    const QString data = writeFile(qs("huge.DAT"), std::string(300000, '7'));
    // The size is 2 147 483 648 bytes, too large for an int, hence the uintmax_t. Extending the
    // file writes no data, so the test stays quick on file systems with sparse files.
    std::filesystem::resize_file(platform::pathBytes(data), std::uintmax_t{2} << 30); // the rest sparse zeros
    load(data);
    EXPECT_EQ(app->mainWindow->problemMemo->Text(), qs(std::string(4096, '7') + "…"));
    // The memo is filled before the data are read, so it shows the text although the same content
    // then fails as a number.
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts()[0].endsWith(qs("…' は浮動小数点数ではありません.")))
        << boxTexts()[0].toStdString();
}

TEST_F(LoadTest, AProblemFileThatIsAFifoDoesNotBlockTheLoad) {
    const QString data = writeFile(qs("f.dat"), "8\n9\n");
    // No program writes to this FIFO, so a plain open for reading would wait for ever; reaching
    // the next line at all is part of the test.
    ASSERT_EQ(::mkfifo(tempPath(qs("f.prob")).toLocal8Bit().constData(), 0600), 0);
    load(data);
    ASSERT_EQ(boxTexts().size(), 1);
    // Just the end is compared, since the message starts with a path that changes with the
    // temporary folder.
    EXPECT_TRUE(boxTexts()[0].endsWith(qs("は開けません。アクセスが拒否されました。.")))
        << boxTexts()[0].toStdString();
}

// ---- Cancelling the file dialog ----

TEST_F(LoadTest, CancelBeforeAnyLoadOnlyResets) {
    // With nothing loaded the button must raise no message either, as the check after the cancel
    // covers both steps.
    app->mainWindow->statisticsButton->click();
    dirtyTableAndChart();
    cancelLoad();
    EXPECT_TRUE(boxTexts().isEmpty());
    expectTableAndChartReset();
    EXPECT_TRUE(app->mainWindow->fileNameEdit->text().isEmpty());
    EXPECT_TRUE(app->mainWindow->dataCountEdit->text().isEmpty());
    EXPECT_TRUE(app->mainWindow->classStartEdit->text().isEmpty());
    // Before a first load the data grid has five rows of five empty cells and the statistics grid
    // five rows of two.
    EXPECT_EQ(cells(app->mainWindow->dataGrid), Rows(5, std::vector<std::string>(5)));
    EXPECT_EQ(cells(app->mainWindow->statisticsGrid), Rows(5, std::vector<std::string>(2)));
    EXPECT_TRUE(app->workspace.values.empty());
}

TEST_F(LoadTest, CancelAfterALoadKeepsItsResultsAndResets) {
    const QString path = testData(qs("load/seven_values.dat"));
    load(path);
    // Fills the statistics grid, so that the cancel has results to keep.
    app->mainWindow->statisticsButton->click();
    app->mainWindow->problemMemo->SetText(qs("typed"));
    // Comes after the load, whose own reset would otherwise wipe the marks out before the cancel
    // is tested.
    dirtyTableAndChart();
    cancelLoad();
    EXPECT_TRUE(boxTexts().isEmpty());
    expectTableAndChartReset();
    EXPECT_EQ(app->mainWindow->fileNameEdit->text(), path);
    EXPECT_EQ(app->mainWindow->dataCountEdit->text(), qs("7"));
    EXPECT_EQ(app->mainWindow->classStartEdit->text(), qs("1"));
    EXPECT_EQ(app->mainWindow->problemMemo->Text(), qs("typed"));
    EXPECT_EQ(cells(app->mainWindow->dataGrid), kSevenValues);
    // The reset hides the statistics grid but does not empty it, so its cells still match the
    // values in use.
    EXPECT_EQ(cells(app->mainWindow->statisticsGrid), kSevenStatistics);
    EXPECT_EQ(app->workspace.values, kSevenNumbers);
}
