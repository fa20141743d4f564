// The main window's grids as a user meets them: a current cell moved by clicks and keys and kept in view,
// drawn in the selection colours while the focus is elsewhere, and copies that paste as cells.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <set>

using platform::qs;
using platform::StringGrid;

namespace {

class GridTest : public WindowFixture {
  protected:
    // The window is made active first, since key presses and focus colours depend on which window
    // has the focus.
    void SetUp() override {
        WindowFixture::SetUp();
        app->mainWindow->activateWindow();
        settle();
    }
    // Forty heights, eight rows of the data grid.
    void load() {
        // One value to a line, from 150.0 for i = 0 to 154.9 for i = 39. At five to a row, forty
        // values make eight rows, more than the grid shows at once.
        std::string values;
        for (int i = 0; i < 40; ++i)
            values += std::to_string(150 + i % 7) + "." + std::to_string(i % 10) + "\n";
        scripted.fileAnswers = {writeFile(QStringLiteral("h.dat"), values)};
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        settle();
        ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    }
    // `CellRect` is in the coordinates of the viewport, so the click goes there and not to the
    // grid. The cell's centre has to be in view.
    static void clickCell(StringGrid *g, int col, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
        settle();
    }
    static void key(StringGrid *g, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(g, k, m);
        settle();
    }
    static std::pair<int, int> current(const StringGrid *g) { return {g->Col(), g->Row()}; }
    // The whole rectangle has to lie in the viewport; a cell cut at the edge does not count.
    static bool fullyInView(const StringGrid *g, int col, int row) {
        return g->viewport()->rect().contains(g->CellRect(col, row));
    }
};

// The pairs are column, row. The data grid has no fixed cells, the table a heading row, the
// statistics a heading row and a heading column.
TEST_F(GridTest, TheFirstCellOutsideTheFixedOnesIsCurrentAtStart) {
    EXPECT_EQ(current(app->mainWindow->dataGrid), std::make_pair(0, 0));
    EXPECT_EQ(current(app->mainWindow->tableGrid), std::make_pair(0, 1));
    EXPECT_EQ(current(app->mainWindow->statisticsGrid), std::make_pair(1, 1));
}

// One long walk in which each step starts from the cell the last one reached, so the order of the
// keys matters.
TEST_F(GridTest, ClicksAndKeysMoveTheCurrentCellAndKeepItInView) {
    load();
    StringGrid *g = app->mainWindow->dataGrid;
    ASSERT_EQ(g->RowCount(), 8);
    clickCell(g, 2, 1);
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(current(g), std::make_pair(2, 1));
    key(g, Qt::Key_Right);
    key(g, Qt::Key_Down);
    EXPECT_EQ(current(g), std::make_pair(3, 2));
    // From row 2, five presses reach row 7, the last of eight; the other five must change nothing.
    for (int i = 0; i < 10; ++i)
        key(g, Qt::Key_Down);
    EXPECT_EQ(current(g), std::make_pair(3, 7)) << "stops at the last row";
    // Proves that the eight rows do not all fit, without which the checks of the view would say
    // nothing.
    EXPECT_GT(g->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(fullyInView(g, 3, 7));
    key(g, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(current(g), std::make_pair(0, 0));
    EXPECT_EQ(g->verticalScrollBar()->value(), 0);
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    // Without Ctrl, End stays in the row and goes to its last column; with Ctrl, further down, it
    // goes to the last cell of the grid.
    key(g, Qt::Key_End);
    EXPECT_EQ(current(g), std::make_pair(4, 0));
    EXPECT_TRUE(fullyInView(g, 4, 0)) << "the last column scrolls in";
    key(g, Qt::Key_PageDown);
    const int page = g->Row();
    // How far a page goes depends on the height of the grid, so only a move of more than one row
    // is asked for.
    EXPECT_GT(page, 1);
    EXPECT_TRUE(fullyInView(g, 4, page));
    key(g, Qt::Key_PageUp);
    EXPECT_EQ(g->Row(), 0);
    key(g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(current(g), std::make_pair(4, 7));
    EXPECT_TRUE(fullyInView(g, 4, 7));
}

// Tries to get into the headings by click, arrow, Home and page keys, in the two grids that have
// them.
TEST_F(GridTest, FixedRowsAndColumnsNeverBecomeCurrent) {
    load();
    QTest::mouseClick(app->mainWindow->statisticsButton, Qt::LeftButton);
    settle();
    StringGrid *stats = app->mainWindow->statisticsGrid;
    clickCell(stats, 1, 3);
    EXPECT_EQ(current(stats), std::make_pair(1, 3));
    clickCell(stats, 0, 2); // the heading column
    clickCell(stats, 1, 0); // the heading row
    EXPECT_EQ(current(stats), std::make_pair(1, 3));
    // Column 1 is the first free one, so Left has nowhere to go and Home must not run on to column
    // 0.
    key(stats, Qt::Key_Left);
    key(stats, Qt::Key_Home);
    EXPECT_EQ(stats->Col(), 1);
    // From row 3 two presses reach row 1; the other three would go into the heading if it were not
    // closed to them.
    for (int i = 0; i < 5; ++i)
        key(stats, Qt::Key_Up);
    EXPECT_EQ(current(stats), std::make_pair(1, 1));

    StringGrid *table = app->mainWindow->tableGrid;
    QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
    settle();
    // A page up from row 2 would pass the top; it has to stop at row 1, below the heading.
    clickCell(table, 1, 2);
    key(table, Qt::Key_PageUp);
    EXPECT_EQ(current(table), std::make_pair(1, 1));
}

// Compares the pixels of the drawn table, first with the focus elsewhere and then in the grid. The
// colours come from the palette, so the test does not depend on a theme.
TEST_F(GridTest, TheCurrentCellWearsTheSelectionColoursOnlyWithoutTheFocus) {
    load();
    QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
    settle();
    StringGrid *g = app->mainWindow->tableGrid;
    const QColor highlight = g->palette().color(QPalette::Highlight);
    const QColor highlightText = g->palette().color(QPalette::HighlightedText);
    auto picture = [g] { return g->grabCellArea(QSize(g->width(), g->height())); };
    const QRect cell = g->CellRect(0, 1); // the first class label, centred by the table's own drawing
    // Collects every colour inside the cell found by `CellRect(0, 1)`. Two pixels are left out on
    // each side, so that lines along the edges do not count.
    auto colours = [&](const QImage &img) {
        std::set<QRgb> seen;
        for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
            for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
                seen.insert(img.pixel(x, y));
        return seen;
    };
    // The build button was clicked last, so the grid should not have the focus; the colours below
    // are only right in that case.
    ASSERT_NE(QApplication::focusWidget(), g);
    std::set<QRgb> unfocused = colours(picture());
    EXPECT_TRUE(unfocused.count(highlight.rgb())) << "the background the drawing handler was handed";
    EXPECT_TRUE(unfocused.count(highlightText.rgb())) << "the label in the highlight text colour";
    // White may appear in the cell only if it is the highlight text colour itself. Any other white
    // would be left from the normal background.
    EXPECT_FALSE(unfocused.count(QColor(Qt::white).rgb()) && highlightText != QColor(Qt::white));

    // The copy takes the picture as drawn.
    app->mainWindow->copyTableAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture());

    // The click moves the current cell from (0, 1) to (1, 1) and brings the focus, so one picture
    // shows both the cell that was left and the one that was entered.
    clickCell(g, 1, 1);
    ASSERT_EQ(QApplication::focusWidget(), g);
    const QImage focused = picture();
    EXPECT_FALSE(colours(focused).count(highlight.rgb())) << "the label's cell is an ordinary one again";
    const QRect now = g->CellRect(1, 1);
    // A point three pixels below the top edge, clear of the edge itself, where the focus rectangle
    // is looked for next.
    EXPECT_EQ(focused.pixelColor(now.center().x(), now.top() + 3), QColor(Qt::white)) << "normal background";
    bool frame = false; // the focus rectangle: something other than the background along the cell's edges
    // Goes along the top and bottom edges together and stops at the first pixel that is not white.
    for (int x = now.left(); x <= now.right() && !frame; ++x)
        frame = focused.pixelColor(x, now.top()) != QColor(Qt::white) ||
                focused.pixelColor(x, now.bottom()) != QColor(Qt::white);
    EXPECT_TRUE(frame);
}

// The three forms of one copy, text, HTML and picture, are read back from the clipboard, first
// from the menu action and then from Ctrl+C.
TEST_F(GridTest, CopiesCarryTheCellsAsTabSeparatedTextAndAsAnHtmlTable) {
    scripted.fileAnswers = {writeFile(QStringLiteral("v.dat"), "3\n5\n5\n7\n10\n12\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    // The start is set to 0 so that the classes are 0～5, 5～10 and 10～15.
    app->mainWindow->classStartEdit->clear();
    QTest::keyClicks(app->mainWindow->classStartEdit, QStringLiteral("0"));
    QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
    settle();

    app->mainWindow->copyTableAction->trigger();
    const QMimeData *m = QApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    // A value on a limit belongs to the class that begins there: 3 is alone in 0～5, the two 5s and
    // the 7 are in 5～10, 10 and 12 are in 10～15, together 6. Every row ends with a carriage return
    // and line feed, the last one too.
    EXPECT_EQ(m->text(), qs("以上　未満\t度数\r\n0～5\t1\r\n5～10\t3\r\n10～15\t2\r\n合計\t6\r\n"));
    EXPECT_TRUE(m->html().contains(qs("<tr><th>以上　未満</th><th>度数</th></tr>")))
        << m->html().toStdString();
    EXPECT_TRUE(m->html().contains(qs("<tr><td>合計</td><td>6</td></tr>")));
    EXPECT_EQ(m->imageData().value<QImage>().size(), QSize(150, 130));

    // Ctrl+C on the focused table is the same copy; on the data grid, all its cells.
    QApplication::clipboard()->clear();
    // The clipboard was emptied just before, so the text found afterwards can only come from the
    // key.
    clickCell(app->mainWindow->tableGrid, 1, 2);
    key(app->mainWindow->tableGrid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              qs("以上　未満\t度数\r\n0～5\t1\r\n5～10\t3\r\n10～15\t2\r\n合計\t6\r\n"));
    clickCell(app->mainWindow->dataGrid, 0, 0);
    key(app->mainWindow->dataGrid, Qt::Key_C, Qt::ControlModifier);
    m = QApplication::clipboard()->mimeData();
    // Empty cells keep their tabs: the second row has one value and four tabs, so it pastes as
    // wide as the first.
    EXPECT_EQ(m->text(), qs("3\t5\t5\t7\t10\r\n12\t\t\t\t\r\n"));
    EXPECT_EQ(m->imageData().value<QImage>().size(), app->mainWindow->dataGrid->size());
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
}

// What an assistive tool reads, in this process (the announcements need a live bridge: test_atspi_tables).
TEST_F(GridTest, EachGridIsAnAccessibleTableOfAllItsCells) {
    // With eight rows and five columns in the data grid, rows and columns taken the wrong way
    // round cannot pass unnoticed.
    load();
    QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
    settle();

    for (StringGrid *g :
         {app->mainWindow->dataGrid, app->mainWindow->tableGrid, app->mainWindow->statisticsGrid}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(g);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Table);
        EXPECT_EQ(iface->text(QAccessible::Name), g->accessibleName());
        QAccessibleTableInterface *table = iface->tableInterface();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), g->RowCount());
        ASSERT_EQ(table->columnCount(), g->ColCount());
        // The headings count as children like the other cells.
        EXPECT_EQ(iface->childCount(), g->RowCount() * g->ColCount());
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c) {
                QAccessibleInterface *cell = table->cellAt(r, c);
                ASSERT_NE(cell, nullptr);
                // Qt's `cellAt` takes row, column, while `Cells` takes column, row.
                EXPECT_EQ(cell->text(QAccessible::Name), g->Cells(c, r)) << r << "," << c;
                // Children are numbered row by row: in a grid of five columns the cell in row 1,
                // column 2 is child 7.
                EXPECT_EQ(iface->indexOfChild(cell), r * g->ColCount() + c);
                EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            }
        // A column is described by its heading cell; the data grid has no heading row and so gives
        // an empty text.
        EXPECT_EQ(table->columnDescription(0), g->FixedRows() ? g->Cells(0, 0) : QString());
        // The current cell is the one selected cell, even while the grid has no focus.
        ASSERT_EQ(table->selectedCells().size(), 1);
        EXPECT_EQ(table->selectedCells()[0], table->cellAt(g->Row(), g->Col()));
    }
    // The statistics were not computed in this test, so their grid is still hidden. Its cells
    // could be read in the loop all the same; only the state says that it is not shown.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(app->mainWindow->statisticsGrid)->state().invisible);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(app->mainWindow->tableGrid)
                  ->tableInterface()
                  ->cellAt(2, 0)
                  ->text(QAccessible::Name),
              app->mainWindow->tableGrid->Cells(0, 2));

    // The focused current cell: moved by a key, reported as selected and focused.
    StringGrid *g = app->mainWindow->dataGrid;
    clickCell(g, 0, 0);
    key(g, Qt::Key_Down);
    // `focusChild` has to name the cell inside the grid, since that is where a reader looks for
    // what to say.
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(g)->focusChild();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);

    // A smaller grid leaves no readable cell behind.
    ASSERT_NE(QAccessible::queryAccessibleInterface(g)->tableInterface()->cellAt(7, 4), nullptr);
    // Two values need one row, so the cell in row 7, column 4, which existed until now, must be
    // gone for a reader as well.
    scripted.fileAnswers = {writeFile(QStringLiteral("s.dat"), "1\n2\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(g)->tableInterface()->rowCount(), g->RowCount());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(g)->tableInterface()->cellAt(7, 4), nullptr);
}

// Uses a grid of its own without the main window. Its first row is a heading without being set so,
// which is why the first text is expected in a th and the second in a td.
TEST_F(GridTest, HtmlEscapesTheCellTexts) {
    StringGrid g;
    g.SetColCount(2);
    g.SetRowCount(2);
    // Between them the two texts hold <, & and the double quote, each of which would break or
    // change the HTML if copied as it is.
    g.SetCell(0, 0, qs("a<b"));
    g.SetCell(1, 1, qs("x&\"y\""));
    EXPECT_TRUE(g.cellsAsHtml().contains(qs("<th>a&lt;b</th>")));
    EXPECT_TRUE(g.cellsAsHtml().contains(qs("<td>x&amp;&quot;y&quot;</td>")));
}

} // namespace
