// The frequency table built by the button "度数分布表の作成", read back from the grid as a user sees it.
#include "WindowFixture.h"

#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "table/core/TableMessages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

namespace {

// What a load would have left in the windows, plus the user's settings.
struct Inputs {
    // Boundaries 0, 5, 10 and 15 split these six values into 1, 3 and 2: 3 lies below 5, both
    // fives and the 7 go to 5～10, and 10 joins 12 in 10～15.
    std::string data = "3\n5\n5\n7\n10\n12\n";
    // Nothing ties count, min and max to data, so a case that changes data has to change them too
    // if they should still agree.
    std::string count = "6", start = "0", width = "5", min = "3", max = "12";
    // With axisMax empty, max decides how far the classes reach.
    std::string axisMax = "", xUnit = "", yUnit = "";
    bool relative = false;
    bool missingFile = false;
};

struct Geometry {
    int cols, rows, width, height;
    bool operator==(const Geometry &) const = default;
};

// EXPECT_EQ prints both sides through this operator, so a mismatch reads as columns, rows and
// pixels.
std::ostream &operator<<(std::ostream &os, const Geometry &g) {
    return os << g.cols << " cols, " << g.rows << " rows, " << g.width << " x " << g.height;
}

// GoogleTest takes letters, digits and underscores in a parameter's name, so other characters
// become underscores. The cast is needed because std::isalnum is undefined for a negative char,
// which a UTF-8 byte can be.
std::string nameOf(const std::string &s) {
    std::string out;
    for (char c : s)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

class TableWindow : public WindowFixture {
  protected:
    // Types straight into the widgets without pressing the load button, so a case can give a count
    // or statistics that contradict the file, or text that is no number.
    void enter(const Inputs &in) {
        const QString path = writeFile(qs("data.dat"), in.data);
        // data.dat is written in either case; a missing file is had by naming one that was not
        // written.
        app->mainWindow->fileNameEdit->setText(in.missingFile ? tempPath(qs("missing.dat")) : path);
        app->mainWindow->dataCountEdit->setText(qs(in.count));
        app->mainWindow->classStartEdit->setText(qs(in.start));
        app->mainWindow->classWidthEdit->setText(qs(in.width));
        // Index 0 is padding that makes the index equal the grid row: 1 takes the minimum, 2 the
        // maximum. The pointers borrow from in, which outlives the loop.
        const char *stats[] = {"", in.min.c_str(), in.max.c_str(), "7", "6"};
        for (int r = 1; r <= 4; ++r)
            app->mainWindow->statisticsGrid->SetCellText(1, r, stats[r]);
        app->mainWindow->relativeCheck->setChecked(in.relative);
        app->optionsWindow->xMaxEdit->setText(qs(in.axisMax));
        app->optionsWindow->xUnitEdit->setText(qs(in.xUnit));
        app->optionsWindow->yUnitEdit->setText(qs(in.yUnit));
    }
    void build(const Inputs &in) {
        enter(in);
        app->mainWindow->buildTableButton->click();
    }
    static Geometry geometry() {
        const auto *g = app->mainWindow->tableGrid;
        return {g->ColCount(), g->RowCount(), g->width(), g->height()};
    }
    // "col0|col1|col2" for every row the grid has.
    static std::vector<std::string> rows() {
        const auto *g = app->mainWindow->tableGrid;
        std::vector<std::string> out;
        // Column 2 is read even when the grid has two columns, because a cell beyond the column
        // count still holds text: the basic table gives 合計|6|100.0 with ColCount() at 2.
        for (int r = 0; r < g->RowCount(); ++r)
            out.push_back(g->CellText(0, r) + "|" + g->CellText(1, r) + "|" + g->CellText(2, r));
        return out;
    }
    // A box of another kind fails the expectation but its text is still collected, so the caller's
    // comparison also shows what it said.
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto &b : scripted.boxes) {
            EXPECT_EQ(b.kind, platform::BoxKind::Warning) << b.text.toStdString();
            EXPECT_EQ(b.caption, qs("警告"));
            out.push_back(platform::ss(b.text));
        }
        return out;
    }
};

// ---- worked examples ----

struct Example {
    const char *name;
    Inputs in;
    std::vector<std::string> rows; // empty: not compared
    // Rows add 26 pixels each up to twelve: ten classes, heading and total give 12 x 26 = 312.
    // From eleven classes the height stays at 312 and the width grows by 20, from 150 to 170, or
    // from 215 to 235 with the relative column.
    Geometry geometry;
    std::vector<std::string> warnings;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const Example &c, std::ostream *os) {
    *os << c.name;
}

// Must stand above examples, which copies it at start-up: globals of one file are initialised in
// the order of their definitions.
const Inputs basic;
Inputs with(std::function<void(Inputs &)> change) {
    Inputs in;
    change(in);
    return in;
}

// One value in sixteen is 6.25 % and fifteen are 93.75 %. Both end in an exact half, so the
// expected 6.3 and 93.8 pin rounding half up; rounding half to even would show 6.2.
std::string sixteen() {
    std::string s = "1\n";
    for (int i = 0; i < 15; ++i)
        s += "7\n";
    return s;
}

// The expected class counts fit (maximum - start) / width, cut towards zero, plus one: a maximum
// of 25 with width 5 gives 5 + 1 = 6 classes, the last being 25～30. Percentages divide by the
// count field, not by what the classes hold: with axisMax 8 the two classes hold 4 of 6 values, so
// the total shows 66.7. Values the file does not supply count as 0, which is why two lines with
// count 4 put 3 into 0～5.
const Example examples[] = {
    {"three_classes",
     basic,
     {"以上　未満|度数|", "0～5|1|", "5～10|3|", "10～15|2|", "合計|6|100.0"},
     {2, 5, 150, 130},
     {}},
    {"three_classes_relative",
     with([](Inputs &i) { i.relative = true; }),
     {"以上　未満|度数|相対度数(%)", "0～5|1|16.7", "5～10|3|50.0", "10～15|2|33.3", "合計|6|100.0"},
     {3, 5, 215, 130},
     {}},
    {"units_in_the_headings",
     with([](Inputs &i) { i.xUnit = "cm", i.yUnit = "人"; }),
     {"以上　未満(cm)|度数(人)|", "0～5|1|", "5～10|3|", "10～15|2|", "合計|6|100.0"},
     {2, 5, 150, 130},
     {}},
    {"tolerance_of_1e_10",
     with([](Inputs &i) {
         // The first value is 1E-11 below the boundary 5 and counts as lying on it, so it joins 7
         // in 5～10. The second is 1E-10 below, which is enough to keep it in 0～5.
         i.data = "4.99999999999\n4.9999999999\n7\n", i.count = "3", i.min = "4.9999999999", i.max = "7";
     }),
     {"以上　未満|度数|", "0～5|1|", "5～10|2|", "合計|3|100.0"},
     {2, 4, 150, 104},
     {}},
    {"maximum_on_a_boundary_gets_a_class",
     with([](Inputs &i) { i.data = "1\n25\n", i.count = "2", i.min = "1", i.max = "25"; }),
     {"以上　未満|度数|", "0～5|1|", "5～10|0|", "10～15|0|", "15～20|0|", "20～25|0|", "25～30|1|",
      "合計|2|100.0"},
     {2, 8, 150, 208},
     {}},
    {"tenths_leave_0_3_outside",
     with([](Inputs &i) {
         // In doubles 0.3 / 0.1 comes out just below 3, so three classes are expected where an
         // exact quotient would give four. 0.3 then equals the top boundary within the tolerance,
         // no class takes it, and the total is 2 of 3.
         i.data = "0.1\n0.2\n0.3\n", i.count = "3", i.width = "0.1", i.min = "0.1", i.max = "0.3";
     }),
     {"以上　未満|度数|", "0～0.1|0|", "0.1～0.2|1|", "0.2～0.3|1|", "合計|2|66.7"},
     {2, 5, 150, 130},
     {}},
    {"start_above_the_minimum",
     with([](Inputs &i) { i.start = "4", i.relative = true; }),
     {"以上　未満|度数|相対度数(%)", "4～9|3|50.0", "9～14|2|33.3", "合計|5|83.3"},
     {3, 4, 215, 104},
     {table::msg::SmallerData}},
    {"axis_max_below_the_data_max",
     with([](Inputs &i) { i.axisMax = "8"; }),
     {"以上　未満|度数|", "0～5|1|", "5～10|3|", "合計|4|66.7"},
     {2, 4, 150, 104},
     {}},
    {"ten_classes",
     with([](Inputs &i) { i.data = "0\n45\n", i.count = "2", i.min = "0", i.max = "45"; }),
     {},
     {2, 12, 150, 312},
     {}},
    {"ten_classes_relative",
     with([](Inputs &i) { i.data = "0\n45\n", i.count = "2", i.min = "0", i.max = "45", i.relative = true; }),
     {},
     {3, 12, 215, 312},
     {}},
    {"eleven_classes",
     with([](Inputs &i) { i.data = "0\n50\n", i.count = "2", i.min = "0", i.max = "50"; }),
     {},
     {2, 13, 170, 312},
     {}},
    {"eleven_classes_relative",
     with([](Inputs &i) { i.data = "0\n50\n", i.count = "2", i.min = "0", i.max = "50", i.relative = true; }),
     {},
     {3, 13, 235, 312},
     {}},
    {"one_in_sixteen_shows_6_3",
     with([](Inputs &i) { i.data = sixteen(), i.count = "16", i.min = "1", i.max = "7", i.relative = true; }),
     {"以上　未満|度数|相対度数(%)", "0～5|1|6.3", "5～10|15|93.8", "合計|16|100.0"},
     {3, 4, 215, 104},
     {}},
    {"zero_classes",
     with([](Inputs &i) {
         // (3 - 10) / 5 = -1.4 is cut to -1, and one more gives 0 classes. That is accepted:
         // heading and total remain, 2 x 26 = 52 pixels high.
         i.data = "1\n2\n3\n", i.count = "3", i.start = "10", i.min = "1", i.max = "3", i.relative = true;
     }),
     {"以上　未満|度数|相対度数(%)", "合計|0|0.0"},
     {3, 2, 215, 52},
     {table::msg::SmallerData}},
    {"count_larger_than_the_file_counts_zeros",
     with([](Inputs &i) { i.data = "3\n5\n", i.count = "4", i.max = "5", i.relative = true; }),
     {"以上　未満|度数|相対度数(%)", "0～5|3|75.0", "5～10|1|25.0", "合計|4|100.0"},
     {3, 4, 215, 104},
     {}},
    {"an_empty_line_ends_the_data",
     with([](Inputs &i) { i.data = "3\n\n5\n", i.count = "2", i.max = "5"; }),
     {"以上　未満|度数|", "0～5|2|", "5～10|0|", "合計|2|100.0"},
     {2, 4, 150, 104},
     {}},
};

class WorkedExample : public TableWindow, public ::testing::WithParamInterface<Example> {};

TEST_P(WorkedExample, FillsTheGrid) {
    const Example &e = GetParam();
    build(e.in);
    EXPECT_EQ(warnings(), e.warnings);
    EXPECT_EQ(geometry(), e.geometry);
    // The ten- and eleven-class cases leave rows empty because they are about the grid's size.
    if (!e.rows.empty()) {
        EXPECT_EQ(rows(), e.rows);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedExample, ::testing::ValuesIn(examples),
                         [](const auto &info) { return nameOf(info.param.name); });

// ---- failures ----

// The grid of the three-class example with relative frequencies, built before each failing build.
const std::vector<std::string> previous = {"以上　未満|度数|相対度数(%)", "0～5|1|16.7", "5～10|3|50.0",
                                           "10～15|2|33.3", "合計|6|100.0"};

// Several errors follow from the class count. Width 0 divides 12 by 0, but with axisMax at the
// start it divides 0 by 0, which is a different error. Start 10 with axisMax -0.5 gives -10.5 / 5
// = -2.1, cut to -2, plus one: a negative count is refused, while 0 is not. Width 0.0009765625 is
// a power of two, so 12 / width is exactly 12288 and the message names 12289.
struct Failure {
    const char *name;
    Inputs in;
    platform::BoxKind kind;
    std::string box; // as the box shows it
    Geometry geometry;
    std::vector<std::string> rows;
};
void PrintTo(const Failure &c, std::ostream *os) {
    *os << c.name;
}

// What is left in the grid shows the order of the steps. Without relative the grid is back at two
// columns even when the start cannot be read, while column 2 keeps its old text. Heading and row
// count change before the file is opened: missing_file has 12 / 2 + 1 = 7 classes, hence 9 rows,
// with old cells under a new heading. Class counts come next, then the third column, then the
// total. So count 0 fails on 0 / 0 at the first percentage with relative, and after the total's 0
// is written without it.
const Failure failures[] = {
    {"empty_start_only_warns",
     with([](Inputs &i) { i.start = "", i.width = ""; }),
     platform::BoxKind::Warning,
     "まず保存データを選んでください",
     {2, 5, 150, 130},
     previous},
    {"letters_in_start",
     with([](Inputs &i) { i.start = "abc"; }),
     platform::BoxKind::Error,
     "'abc' は浮動小数点数ではありません.",
     {2, 5, 150, 130},
     previous},
    {"letters_in_width",
     with([](Inputs &i) { i.width = "five"; }),
     platform::BoxKind::Error,
     "'five' は浮動小数点数ではありません.",
     {2, 5, 150, 130},
     previous},
    {"count_not_an_integer",
     with([](Inputs &i) { i.count = "6.0"; }),
     platform::BoxKind::Error,
     "'6.0' は整数ではありません.",
     {2, 5, 150, 130},
     previous},
    {"statistics_cell_empty",
     with([](Inputs &i) { i.min = ""; }),
     platform::BoxKind::Error,
     "'' は浮動小数点数ではありません.",
     {2, 5, 150, 130},
     previous},
    {"letters_in_axis_max",
     with([](Inputs &i) { i.axisMax = "max"; }),
     platform::BoxKind::Error,
     "'max' は浮動小数点数ではありません.",
     {2, 5, 150, 130},
     previous},
    {"width_0",
     with([](Inputs &i) { i.width = "0"; }),
     platform::BoxKind::Error,
     "0 による浮動小数点数除算.",
     {2, 5, 150, 130},
     previous},
    {"width_0_with_axis_max_at_start",
     with([](Inputs &i) { i.width = "0", i.axisMax = "0"; }),
     platform::BoxKind::Error,
     "不正な浮動小数点数演算命令.",
     {2, 5, 150, 130},
     previous},
    {"negative_width",
     with([](Inputs &i) { i.width = "-5"; }),
     platform::BoxKind::Error,
     "階級の幅には正の数を入力してください.",
     {2, 5, 150, 130},
     previous},
    {"start_too_far_above_the_axis_max",
     with([](Inputs &i) { i.start = "10", i.axisMax = "-0.5"; }),
     platform::BoxKind::Error,
     "最初の階級の最小値がデータの最大値（X軸の最大値）より大きすぎます.",
     {2, 5, 150, 130},
     previous},
    {"too_many_classes",
     with([](Inputs &i) { i.width = "0.0009765625"; }),
     platform::BoxKind::Error,
     "階級の数が多すぎます（12289）。階級の幅を大きくしてください.",
     {2, 5, 150, 130},
     previous},
    // 1E20 + 1 is 1E20: one class 1E20～1E20 would hold nothing and drop the data silently.
    {"boundaries_that_read_alike",
     with([](Inputs &i) {
         // The maximum equals the start, so there is one class and the limit on their number
         // cannot be what stops the build.
         i.data = "1e20\n", i.count = "1", i.start = "1e20", i.width = "1", i.min = "1e20", i.max = "1e20",
         i.axisMax = "";
     }),
     platform::BoxKind::Error,
     "階級の幅が小さすぎて、階級の境界が区別できません。階級の幅を大きくしてください.",
     {2, 5, 150, 130},
     previous},
    {"count_minus_2",
     with([](Inputs &i) { i.count = "-2"; }),
     platform::BoxKind::Error,
     "範囲チェックエラー.",
     {2, 5, 150, 130},
     previous},
    {"missing_file",
     with([](Inputs &i) { i.missingFile = true, i.width = "2", i.xUnit = "cm"; }),
     platform::BoxKind::Error,
     "ファイルが見つかりません.",
     {2, 9, 150, 234},
     {"以上　未満(cm)|度数|相対度数(%)", "0～5|1|16.7", "5～10|3|50.0", "10～15|2|33.3", "合計|6|100.0", "||",
      "||", "||", "||"}},
    {"line_not_a_number",
     with([](Inputs &i) { i.data = "3\n5,5\n"; }),
     platform::BoxKind::Error,
     "'5,5' は浮動小数点数ではありません.",
     {2, 5, 150, 130},
     previous},
    {"count_0_with_relative",
     with([](Inputs &i) { i.count = "0", i.relative = true; }),
     platform::BoxKind::Error,
     "不正な浮動小数点数演算命令.",
     {3, 5, 215, 130},
     {"以上　未満|度数|相対度数(%)", "0～5|0|16.7", "5～10|0|50.0", "10～15|0|33.3", "合計|6|100.0"}},
    {"count_0_without_relative",
     with([](Inputs &i) { i.count = "0"; }),
     platform::BoxKind::Error,
     "不正な浮動小数点数演算命令.",
     {2, 5, 150, 130},
     {"以上　未満|度数|相対度数(%)", "0～5|0|16.7", "5～10|0|50.0", "10～15|0|33.3", "合計|0|100.0"}},
    // |B(2) - 1| is 1e9 - 1, beyond what 10 decimal places can hold in 64 bits: class 1 is counted, then the
    // count of class 2 fails.
    {"difference_too_large_to_round",
     with([](Inputs &i) {
         // With 10 decimals the difference 1E9 - 1 needs about 1E19, above the 64-bit limit of
         // about 9.2E18; class 1 needs about 5E18 and fits. The labels are written before the
         // counting, so all three are new while the counts 3 and 2 are left over.
         i.data = "1\n2\n", i.count = "2", i.width = "5e8", i.min = "1", i.max = "2", i.axisMax = "1e9";
     }),
     platform::BoxKind::Error,
     "不正な浮動小数点数演算命令.",
     {2, 5, 150, 130},
     {"以上　未満|度数|相対度数(%)", "0～500000000|2|16.7", "500000000～1000000000|3|50.0",
      "1000000000～1500000000|2|33.3", "合計|6|100.0"}},
};

class FailedBuild : public TableWindow, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedBuild, LeavesWhatWasWrittenBeforeTheFailingStep) {
    const Failure &f = GetParam();
    // Gives the grid known contents, so whatever differs from previous at the end was written by
    // the failing build.
    build(with([](Inputs &i) { i.relative = true; }));
    ASSERT_EQ(rows(), previous);
    // No box may be left from the first build, because box 0 below has to belong to the second.
    ASSERT_TRUE(scripted.boxes.empty());

    build(f.in);
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, f.kind);
    EXPECT_EQ(platform::ss(scripted.boxes[0].text), f.box);
    EXPECT_EQ(geometry(), f.geometry);
    EXPECT_EQ(rows(), f.rows);
}

INSTANTIATE_TEST_SUITE_P(Table, FailedBuild, ::testing::ValuesIn(failures),
                         [](const auto &info) { return nameOf(info.param.name); });

// ---- the range warning and nested builds ----

TEST_F(TableWindow, TheRangeWarningComesBeforeTheRelativeColumnAndTheTotals) {
    std::vector<std::string> seen;
    Geometry during{};
    // Runs while the warning is open, in the middle of the build, so it captures the grid as it
    // stood then. If no box came, seen would stay empty and the comparison below would fail.
    scripted.onBox = [&](const platform::BoxRecord &) {
        seen = rows();
        during = geometry();
    };
    // Start 4 lies above the minimum 3, which raises the warning. The 3 falls in no class, so the
    // total is 5 of 6, or 83.3.
    build(with([](Inputs &i) { i.start = "4", i.relative = true; }));
    EXPECT_EQ(warnings(), std::vector<std::string>{table::msg::SmallerData});
    EXPECT_EQ(during, (Geometry{2, 4, 150, 104}));
    // The row for the total already exists but is blank, and the third column has no heading yet.
    EXPECT_EQ(seen, (std::vector<std::string>{"以上　未満|度数|", "4～9|3|", "9～14|2|", "||"}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"以上　未満|度数|相対度数(%)", "4～9|3|50.0", "9～14|2|33.3",
                                                "合計|5|83.3"}));
}

TEST_F(TableWindow, ABuildRunWhileTheRangeWarningIsOpenLeavesTheSameCells) {
    // 17 classes from 4 with relative frequencies: the warning, the third column and the wider grid.
    const Inputs in = with([](Inputs &i) { i.start = "4", i.width = "0.5", i.relative = true; });
    build(in);
    const std::vector<std::string> plainRows = rows();
    const Geometry plainGeometry = geometry();
    ASSERT_EQ(plainGeometry, (Geometry{3, 19, 235, 312}));

    // Start again from another table, and press the button again while the first build's warning is open.
    build(basic);
    // Drops the warning of the first build(in), so that the list checked below holds just the
    // outer and the nested one.
    scripted.boxes.clear();
    // The nested build raises the same warning and enters onBox again; without the counter each
    // warning would start another build without end.
    int depth = 0;
    scripted.onBox = [&](const platform::BoxRecord &) {
        if (depth++ == 0)
            app->mainWindow->buildTableButton->click();
    };
    build(in);
    EXPECT_EQ(warnings(), (std::vector<std::string>{table::msg::SmallerData, table::msg::SmallerData}));
    // The outer build resumes after the nested one has finished the grid, and must end with the
    // same cells and size as an undisturbed build.
    EXPECT_EQ(rows(), plainRows);
    EXPECT_EQ(geometry(), plainGeometry);
}

TEST_F(TableWindow, EmptyingTheAxisMaximumUsesTheDataMaximumAgain) {
    build(with([](Inputs &i) { i.axisMax = "8"; }));
    EXPECT_EQ(app->mainWindow->tableGrid->RowCount(), 4);
    // The other inputs stay in the windows, so this changes the upper limit alone: from 8 back to
    // 12, hence from two classes to three.
    app->optionsWindow->xMaxEdit->clear();
    app->mainWindow->buildTableButton->click();
    EXPECT_EQ(app->mainWindow->tableGrid->RowCount(), 5);
    EXPECT_EQ(app->mainWindow->tableGrid->CellText(0, 3), "10～15");
}

} // namespace
