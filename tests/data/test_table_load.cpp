// Tables of many columns loaded through the main window: the column chosen in 「分析する列」 with real keys
// and clicks, its values, count, missing values and statistics as the command line gives them for --column,
// the table build and the analysis windows following it, and a data file afterwards showing none of it.
#include "EventLoop.h"
#include "GridLines.h"
#include "WindowFixture.h"

#include "batch/core/BatchCommands.h"
#include "data/QuartilesWindow.h"
#include "data/core/DataTable.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "runtime/Cp932.h"
#include "runtime/NumText.h"
#include "shell/MainWindow.h"
#include "table/core/FrequencyTable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sstream>

using platform::qs;

namespace {

const QString kSurvey = QStringLiteral("../../examples/class_survey.csv");

std::string cp932(const std::string &utf8) {
    std::string out;
    EXPECT_TRUE(rt::Utf8ToCp932(utf8, out));
    return out;
}

// A small survey with quoted fields, marks of missing values and a category column.
const char *const kSmallSurvey = "番号,組,\"体重, kg\",握力\r\n"
                                 "1,A,42.5,21\r\n"
                                 "2,B,NA,25.5\r\n"
                                 "3,A,51.0,\r\n"
                                 "4,B,47.25,30\r\n"
                                 "5,A,-,18\r\n";

struct TableCase {
    const char *name;
    const char *file;  // the sample under examples/, or the name to write `bytes` under
    std::string bytes; // empty: the sample
    const char *column;
    bool byMouse; // chosen from the opened list with the mouse, else with the arrow keys
};

std::string caseName(const ::testing::TestParamInfo<TableCase> &info) {
    return info.param.name;
}
void PrintTo(const TableCase &c, std::ostream *os) {
    *os << c.name;
}

} // namespace

class TableLoadTest : public WindowFixture {
  protected:
    MainWindow &main() { return *app->mainWindow; }
    void load(const QString &path) {
        scripted.fileAnswers.push_back(path);
        QTest::mouseClick(main().loadButton, Qt::LeftButton);
        settle();
        ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    }
    QString fileOf(const TableCase &c) {
        return c.bytes.empty() ? testData(qs("../../examples/") + qs(c.file))
                               : writeFile(qs(c.file), c.bytes);
    }
    // The item whose text starts with the column's name, reached with the Down key from the first.
    void chooseByKeys(QComboBox *box, const std::string &column) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && !box->currentText().startsWith(qs(column) + qs("（")); ++i)
            QTest::keyClick(box, Qt::Key_Down);
        settle();
    }
    // The list opened with a click on the box, then a click on the item.
    void chooseByMouse(QComboBox *box, const std::string &column) {
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        QAbstractItemView *list = box->view();
        ASSERT_TRUE(list->isVisible()) << "the click opens the list";
        // A list just opened takes no release for a double click's time, so that the release of the click
        // that opened it chooses nothing: a hand takes that long to move to the item.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        int row = 0;
        while (row < box->count() && !box->itemText(row).startsWith(qs(column) + qs("（")))
            ++row;
        ASSERT_LT(row, box->count()) << column;
        const QRect item = list->visualRect(box->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        settle();
    }
    std::vector<std::string> dataValues() {
        std::vector<std::string> out;
        const platform::StringGrid *grid = main().dataGrid;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c)
                if (!grid->CellText(c, r).empty())
                    out.push_back(grid->CellText(c, r));
        return out;
    }
    static std::vector<std::string> statisticsRows() {
        const platform::StringGrid *grid = app->mainWindow->statisticsGrid;
        std::vector<std::string> out;
        for (int r = 1; r < grid->RowCount(); ++r)
            out.push_back(grid->CellText(0, r) + "\t" + grid->CellText(1, r));
        return out;
    }
    static batch::Request request(const QString &path, const std::string &column) {
        batch::Request r;
        r.file = platform::pathBytes(path);
        r.files = {r.file};
        r.column = column;
        return r;
    }
};

class TableColumnChosen : public TableLoadTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableColumnChosen, ShowsTheColumnAsTheCommandLineReadsIt) {
    const TableCase &c = GetParam();
    const QString path = fileOf(c);
    load(path);
    const data::DataTable table = data::readDataTable(platform::pathBytes(path));

    // The first number column at once, the box listing every number column with its count of values.
    ASSERT_TRUE(main().columnBox->isVisible());
    EXPECT_EQ(main().columnBox->accessibleName(), qs("分析する列"));
    const std::size_t first = data::firstNumberColumn(table, "");
    const data::TableColumn &firstColumn = table.columns[first];
    EXPECT_EQ(main().columnBox->currentText(),
              qs(firstColumn.name) + qs("（%1）").arg(static_cast<qulonglong>(firstColumn.valueCount())));
    int numbers = 0;
    for (const data::TableColumn &column : table.columns)
        numbers += column.kind == data::ColumnKind::Number ? 1 : 0;
    EXPECT_EQ(main().columnBox->count(), numbers);

    if (c.byMouse)
        chooseByMouse(main().columnBox, c.column);
    else
        chooseByKeys(main().columnBox, c.column);
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    const std::size_t chosen = data::findColumn(table, c.column, "");
    ASSERT_NE(chosen, first) << "the case chooses another column than the first";

    // Its values as written, missing ones left out; its count and missing values in their fields.
    const data::DataSet set = data::columnDataSet(table, chosen);
    EXPECT_EQ(dataValues(), set.texts);
    EXPECT_EQ(main().dataCountEdit->text(), QString::number(set.values.size()));
    ASSERT_TRUE(main().missingCountEdit->isVisible());
    EXPECT_EQ(main().missingCountEdit->text(), QString::number(table.columns[chosen].missingCount()));
    EXPECT_EQ(main().missingCountLabel->text(), qs("欠測値の数"));
    EXPECT_EQ(main().classStartEdit->text(), qs(rt::FloatToStr(set.minimum)));

    // The statistics as `kestrila stats FILE --column NAME` writes them.
    QTest::mouseClick(main().statisticsButton, Qt::LeftButton);
    std::ostringstream stats;
    batch::writeStatistics(request(path, c.column), stats);
    EXPECT_EQ(statisticsRows(), lines(stats.str()));

    // The table build counts the column, not the file's lines.
    QTest::mouseClick(main().buildTableButton, Qt::LeftButton);
    settle();
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    std::ostringstream warnings, table_;
    batch::BatchInputs inputs = batch::loadInputs(request(path, c.column), false);
    table::MemoryGrid built = batch::warningGrid(warnings);
    table::BuildFrequencyTable(inputs, built);
    batch::writeGrid(built, table_);
    EXPECT_EQ(gridLines(main().tableGrid), lines(table_.str()));

    // The box plot's summary, as `kestrila summary FILE --column NAME` gives it, 欠測値の数 under データ数.
    chooseMenuItem(main().analysisMenu, main().quartilesAction);
    const batch::SummaryTable summary = batch::summaryTable(request(path, c.column));
    std::vector<std::string> expected;
    expected.push_back(summary.heading[0] + "\t" + summary.heading[1]);
    for (const auto &row : summary.rows)
        expected.push_back(row[0] + "\t" + row[1]);
    EXPECT_EQ(gridLines(app->quartilesWindow->summaryGrid), expected);
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(0, 2), "欠測値の数");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableColumnChosen,
    ::testing::Values(TableCase{"sample_by_keys", "class_survey.csv", {}, "50m走（秒）", false},
                      TableCase{"sample_by_mouse", "class_survey.csv", {}, "1か月に読んだ本（冊）", true},
                      TableCase{"utf8_quoted_heading", "small.csv", kSmallSurvey, "体重, kg", false},
                      TableCase{"cp932_by_mouse", "small_cp932.csv", cp932(kSmallSurvey), "握力", true},
                      TableCase{"tab_separated", "small.tsv", "身長\t体重\n150.5\t40\n\t45.5\n162\t51\n",
                                "体重", false}),
    caseName);

TEST_F(TableLoadTest, ADataFileAfterATableShowsNoColumnAndNoMissingValues) {
    load(testData(kSurvey));
    ASSERT_TRUE(main().columnBox->isVisible());
    load(testData(qs("load/seven_values.dat")));
    EXPECT_FALSE(main().columnBox->isVisible());
    EXPECT_FALSE(main().columnLabel->isVisible());
    EXPECT_FALSE(main().missingCountEdit->isVisible());
    EXPECT_EQ(main().dataCountEdit->text(), qs("7"));
    // The box plot's summary is a data file's again: no row of missing values.
    chooseMenuItem(main().analysisMenu, main().quartilesAction);
    EXPECT_EQ(app->quartilesWindow->summaryGrid->RowCount(), 12);
    EXPECT_EQ(app->quartilesWindow->summaryGrid->CellText(1, 0), "seven_values");
}

TEST_F(TableLoadTest, ATableOfOneColumnNeedsNoChoiceButCountsItsMissingValues) {
    load(writeFile(qs("one.csv"), "得点\n12\n\n15\nNA\n9\n"));
    EXPECT_FALSE(main().columnBox->isVisible());
    ASSERT_TRUE(main().missingCountEdit->isVisible());
    EXPECT_EQ(main().missingCountEdit->text(), qs("1"));
    EXPECT_EQ(main().dataCountEdit->text(), qs("3"));
    EXPECT_EQ(dataValues(), (std::vector<std::string>{"12", "15", "9"}));
}

TEST_F(TableLoadTest, ATableThatDoesNotReadLeavesTheValuesOfTheLastLoad) {
    load(testData(kSurvey));
    const std::vector<double> values = app->workspace.values;
    scripted.fileAnswers.push_back(writeFile(qs("words.csv"), "名前,組\n太郎,A\n花子,B\n"));
    QTest::mouseClick(main().loadButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_TRUE(scripted.boxes[0].text.contains(qs("数値の列がありません")))
        << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(app->workspace.values, values);
    EXPECT_FALSE(main().columnBox->isVisible()) << "no column of the other file is offered";
}
