// The string grid's cell store: single cells in any column, bulk fills and clearing, texts kept outside
// the row and column counts.
#include "platform/StringGrid.h"

#include <gtest/gtest.h>

using platform::StringGrid;

TEST(StringGridCells, SingleCellsInAnyColumnKeepEveryOtherCell) {
    StringGrid g;
    g.SetCellText(1, 2, "a");
    g.SetCellText(0, 0, "b");
    g.SetCellText(7, 1, "c"); // beyond the column count: the store widens
    g.SetCellText(3, 9, "d");
    EXPECT_EQ(g.CellText(1, 2), "a");
    EXPECT_EQ(g.CellText(0, 0), "b");
    EXPECT_EQ(g.CellText(7, 1), "c");
    EXPECT_EQ(g.CellText(3, 9), "d");
    EXPECT_EQ(g.CellText(2, 1), "");
    EXPECT_EQ(g.CellText(8, 1), "");
    EXPECT_EQ(g.CellText(0, 100), "");
    EXPECT_EQ(g.CellText(-1, 0), "");
    g.SetRowCount(2);
    g.SetRowCount(10);
    EXPECT_EQ(g.CellText(3, 9), "d");
    g.SetCellText(1, 2, "");
    EXPECT_EQ(g.CellText(1, 2), "");
}

TEST(StringGridCells, BulkFillPlacesTextsRowByRowAndEmptiesTheRest) {
    StringGrid g;
    g.SetCellText(6, 6, "old");
    g.ReplaceAllCells({"0", "1", "2", "3", "4", "5", "6"}, 5);
    EXPECT_EQ(g.CellText(0, 0), "0");
    EXPECT_EQ(g.CellText(4, 0), "4");
    EXPECT_EQ(g.CellText(0, 1), "5");
    EXPECT_EQ(g.CellText(1, 1), "6");
    EXPECT_EQ(g.CellText(2, 1), ""); // the short last row
    EXPECT_EQ(g.CellText(6, 6), "");
    // Single cells after a bulk fill, inside and beyond its short last row and columns.
    g.SetCellText(3, 1, "x");
    g.SetCellText(5, 0, "y");
    EXPECT_EQ(g.CellText(3, 1), "x");
    EXPECT_EQ(g.CellText(5, 0), "y");
    EXPECT_EQ(g.CellText(0, 1), "5");
    EXPECT_EQ(g.CellText(4, 0), "4");
}

TEST(StringGridCells, ClearingColumnsEmptiesThemInEveryRow) {
    StringGrid g;
    g.ReplaceAllCells({"a", "b", "c", "d", "e", "f", "g"}, 3);
    g.ClearColumns(1, 1);
    EXPECT_EQ(g.CellText(0, 0), "a");
    EXPECT_EQ(g.CellText(1, 0), "");
    EXPECT_EQ(g.CellText(2, 0), "c");
    EXPECT_EQ(g.CellText(1, 1), "");
    EXPECT_EQ(g.CellText(0, 2), "g");
    g.ClearColumns(0, 9);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.CellText(c, r), "");
}
