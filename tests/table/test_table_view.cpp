// The table's presentation: the printed table's layout, the grid's cell alignment and its clipboard picture.
#include "RecordingCanvas.h"
#include "WindowFixture.h"

#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "table/PrintedTable.h"
#include "table/core/DrawFrequencyTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

namespace {

// Text metrics of the worked example: title 25 pixels high, rows 16 + 6, one byte of text U pixels wide.
class TableCanvas : public RecordingCanvas {
  public:
    // An odd unit makes 度 one pixel wider than two units, 15 pixels for unit 7, so a layout that
    // halves this width has to drop the remainder.
    explicit TableCanvas(int unit) : RecordingCanvas(unit, 16) { setTextWidth("度", 2 * unit + (unit % 2)); }
    // Depends on the font set at the time of the call, so the title is 25 high only if size 14 is
    // selected before measuring.
    int TextHeight(const std::string &) override { return font.size == 14 ? 25 : 16; }
};

// The rows must have equal length, since the first one sets the number of columns.
table::TableCells cellsOf(const std::vector<std::vector<std::string>> &rows) {
    table::TableCells t;
    t.rows = static_cast<int>(rows.size());
    t.cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    // Arguments come as column, row while the vector is indexed row first. The lambda holds its
    // own copy, so the table stays usable after a temporary argument is gone.
    t.cell = [rows](int c, int r) { return rows[r][c]; };
    return t;
}

const std::vector<std::vector<std::string>> kExample = {
    {"以上　未満", "度数"}, {"0～5", "1"}, {"5～10", "3"}, {"10～15", "2"}, {"合計", "6"}};

// A LineTo that follows another LineTo is skipped, so a connected path counts once, by its
// starting point.
std::vector<std::pair<int, int>> linesOf(const RecordingCanvas &c) {
    std::vector<std::pair<int, int>> out; // (x, y) of each LineTo's start, from the preceding MoveTo
    for (std::size_t i = 1; i < c.ops.size(); ++i)
        if (c.ops[i].kind == RecordedOp::Kind::LineTo && c.ops[i - 1].kind == RecordedOp::Kind::MoveTo)
            out.emplace_back(c.ops[i - 1].args[0], c.ops[i - 1].args[1]);
    return out;
}

TEST(DrawFrequencyTable, TheWorkedExample) {
    TableCanvas canvas(8);
    int right = 0, bottom = 0;
    // A column is as wide as its longest text plus one unit: 10 + 1 units of 8 take x from 30 to
    // 118, and 4 + 1 units go on to 158. The title's 25 pixels and a gap of 4 put the first row at
    // 59, and five rows of 22 end at 169.
    table::DrawFrequencyTable(canvas, cellsOf(kExample), 30, 30, right, bottom);
    EXPECT_EQ(right, 158);
    EXPECT_EQ(bottom, 169);
    const RecordedOp *title = canvas.textOut("度数分布表");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.size, 14);
    EXPECT_EQ(canvas.font.size, 12) << "the font is left at 12 points";

    const std::vector<std::string> expectedLines = {"MoveTo(30,59)",   "LineTo(30,169)", "MoveTo(118,59)",
                                                    "LineTo(118,169)", "MoveTo(158,59)", "LineTo(158,169)"};
    std::vector<std::string> drawn;
    for (const auto &s : canvas.strs())
        if (s.rfind("MoveTo", 0) == 0 || s.rfind("LineTo", 0) == 0)
            drawn.push_back(s);
    // Guards begin() + 6 below, which would be undefined with fewer entries.
    ASSERT_GE(drawn.size(), expectedLines.size());
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 6), expectedLines);
    std::vector<int> rows;
    for (auto [x, y] : linesOf(canvas))
        if (x == 30)
            rows.push_back(y);
    // First the three vertical lines start at y 59, then one horizontal line a row, then the closing line.
    EXPECT_EQ(rows, (std::vector<int>{59, 59, 81, 103, 125, 147, 169}));

    // Column 0 is centred: 0～5 takes 4 of 11 units, so it starts 3.5 x 8 = 28 after 30. Column 1
    // is set right with half a unit to spare: 1 starts (5 - 1 - 0.5) x 8 = 28 after 118.
    const std::pair<const char *, std::pair<int, int>> texts[] = {
        {"以上　未満", {34, 62}}, {"度数", {122, 62}}, {"0～5", {58, 84}},
        {"1", {146, 84}},         {"合計", {58, 150}}, {"6", {146, 150}}};
    for (const auto &[text, at] : texts) {
        const RecordedOp *op = canvas.textOut(text);
        ASSERT_NE(op, nullptr) << text;
        EXPECT_EQ(std::make_pair(op->args[0], op->args[1]), at) << text;
    }
}

TEST(DrawFrequencyTable, RelativeColumnAndOddUnit) {
    auto rows = kExample;
    const char *rel[] = {"相対度数(%)", "16.7", "50.0", "33.3", "100.0"};
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].push_back(rel[r]);
    TableCanvas canvas(8);
    int right = 0, bottom = 0;
    table::DrawFrequencyTable(canvas, cellsOf(rows), 30, 30, right, bottom);
    // The new heading is 11 units long, so the column adds 12 x 8 = 96 to 158. 100.0 then starts
    // at 158 + (12 - 5 - 0.5) x 8 = 210.
    EXPECT_EQ(right, 254);
    ASSERT_NE(canvas.textOut("100.0"), nullptr);
    EXPECT_EQ(canvas.textOut("100.0")->args[0], 210);

    TableCanvas seven(7);
    table::DrawFrequencyTable(seven, cellsOf(kExample), 30, 30, right, bottom);
    // Centring gives 3.5 x 7 = 24.5, which becomes 24 whole pixels.
    EXPECT_EQ(seven.textOut("0～5")->args[0], 30 + 24);
}

TEST(DrawFrequencyTable, TheEmptyStartUpGridIsAnEmptyRuledBox) {
    TableCanvas canvas(8);
    int right = 0, bottom = 0;
    table::DrawFrequencyTable(canvas, cellsOf(std::vector<std::vector<std::string>>(5, {"", ""})), 30, 30,
                              right, bottom);
    // An empty column still keeps its one spare unit.
    EXPECT_EQ(right, 30 + 2 * 8);
    EXPECT_EQ(bottom, 59 + 5 * 22);
}

TEST(DrawFrequencyTable, ALongCellWidensItsColumnForEveryRow) {
    auto rows = kExample;
    rows[2][1] = "12345678";
    TableCanvas canvas(8);
    int right = 0, bottom = 0;
    table::DrawFrequencyTable(canvas, cellsOf(rows), 30, 30, right, bottom);
    EXPECT_EQ(right, 30 + (11 + 9) * 8);
    // The heading moves with the wider column because it is set right like the numbers under it.
    EXPECT_EQ(canvas.textOut("度数")->args[0], 118 + static_cast<int>((9 - 4 - 0.5) * 8));
}

class TableViewTest : public WindowFixture {
  protected:
    void buildTable(const std::string &values, const char *start, const char *width, bool relative) {
        const QString path = writeFile(QStringLiteral("v.dat"), values);
        // The answer for the file dialog must be in place before the load button is clicked.
        scripted.fileAnswers = {path};
        app->mainWindow->loadButton->click();
        app->mainWindow->classStartEdit->setText(qs(start));
        app->mainWindow->classWidthEdit->setText(qs(width));
        app->mainWindow->relativeCheck->setChecked(relative);
        app->mainWindow->buildTableButton->click();
    }
};

TEST_F(TableViewTest, TheGridPictureHasTheGridsOuterSize) {
    buildTable("3\n5\n5\n7\n10\n12\n", "0", "5", false);
    app->mainWindow->copyTableAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(150, 130));
    EXPECT_FALSE(app->mainWindow->tableImage->isVisible());
    // Eleven values from 0 to 50 give eleven classes, so the picture has the capped height and the
    // wider grid, not the height of 13 rows.
    buildTable("0\n5\n10\n15\n20\n25\n30\n35\n40\n45\n50\n", "0", "5", true);
    app->mainWindow->copyTableAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(235, 312));
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
}

// Dark pixels of a cell in the grid's picture: their leftmost and rightmost columns.
std::pair<int, int> inkSpan(const QImage &img, const QRect &cell) {
    int lo = INT_MAX, hi = -1;
    for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

TEST_F(TableViewTest, HeadersAndLabelsAreCentredAndNumbersRightAligned) {
    buildTable("3\n5\n5\n7\n10\n12\n", "0", "5", false);
    const QImage img = app->mainWindow->tableGrid->grabCellArea(QSize(150, 130));
    // Cells: column 0 is x 0..81, column 1 x 83..144; rows are 25 pixels apart.
    const QRect totalLabel(0, 4 * 25, 82, 24), total(83, 4 * 25, 62, 24), header(83, 0, 62, 24);
    auto [l0, r0] = inkSpan(img, totalLabel);
    // Compares the free space left and right of the text; 2 pixels allow for odd widths and glyph
    // margins.
    EXPECT_LE(std::abs((l0 - totalLabel.left()) - (totalLabel.right() - r0)), 2) << l0 << " " << r0;
    auto [l1, r1] = inkSpan(img, total);
    // inkSpan stops one pixel short of right(), so r1 is 143 at best and 142 still passes.
    EXPECT_GE(r1, total.right() - 2) << "flush with the right edge";
    auto [l2, r2] = inkSpan(img, header);
    EXPECT_LE(std::abs((l2 - header.left()) - (header.right() - r2)), 2);
}

TEST_F(TableViewTest, DrawFrequencyTableReadsTheWindowsGrid) {
    buildTable("3\n5\n5\n7\n10\n12\n", "0", "5", false);
    TableCanvas canvas(8);
    int right = 0, bottom = 0;
    // This overload takes the window's grid instead of TableCells, and must arrive at the same 158
    // and 169 as the worked example.
    DrawFrequencyTable(*app->mainWindow->tableGrid, canvas, 30, 30, right, bottom);
    EXPECT_EQ(right, 158);
    EXPECT_EQ(bottom, 169);
    EXPECT_NE(canvas.textOut("10～15"), nullptr);
}

} // namespace
