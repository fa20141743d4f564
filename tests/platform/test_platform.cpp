// The window layer: the error box rule, the dispatcher, the string grid's cell store and the spin field.
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "runtime/Error.h"

#include <QPushButton>
#include <gtest/gtest.h>

using platform::qs;

namespace {

TEST(ErrorBox, AppendsAFullStopWhenTheLastCharacterSortsAfterIt) {
    EXPECT_EQ(platform::errorBoxText(qs("ファイルが見つかりません")), qs("ファイルが見つかりません."));
    EXPECT_EQ(platform::errorBoxText(qs("'' は浮動小数点数ではありません")), qs("'' は浮動小数点数ではありません."));
    EXPECT_EQ(platform::errorBoxText(qs("I/O エラー (32)")), qs("I/O エラー (32)"));
    EXPECT_EQ(platform::errorBoxText(qs("done.")), qs("done."));
    EXPECT_EQ(platform::errorBoxText(qs("abc")), qs("abc."));
    EXPECT_EQ(platform::errorBoxText(QString()), QString());
}

TEST(Dispatch, AnErrorEndsTheHandlerWithOneErrorBox) {
    platform::ScriptedDialogs scripted;
    platform::setDialogs(&scripted);
    QPushButton button;
    int reached = 0;
    platform::onClick(&button, [&] {
        ++reached;
        rt::raise("0 による浮動小数点数除算");
        ++reached;
    });
    button.click();
    platform::setDialogs(nullptr);
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(scripted.boxes[0].caption, qs("Kestrila"));
    EXPECT_EQ(scripted.boxes[0].text, qs("0 による浮動小数点数除算."));
}

TEST(StringGrid, CellsOutsideTheCountsKeepTheirTexts) {
    platform::TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(12);
    grid.SetCell(2, 11, qs("100.0"));
    grid.SetColCount(2);
    grid.SetRowCount(5);
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.Cells(2, 11), qs("100.0"));
    EXPECT_EQ(grid.Cells(4, 40), QString());
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST(StringGrid, ColumnWidthsFallBackToTheDefault) {
    platform::TStringGrid grid;
    grid.SetColWidth(0, 82);
    grid.SetColWidth(1, 62);
    EXPECT_EQ(grid.ColWidth(0), 82);
    EXPECT_EQ(grid.ColWidth(2), 64);
}

TEST(SpinEdit, ValueFromCodeIsClampedAndTextThatIsNoIntegerIsZero) {
    platform::TSpinEdit spin;
    spin.setRange(0, 20);
    spin.SetValue(25);
    EXPECT_EQ(spin.Value(), 20);
    spin.SetValue(-3);
    EXPECT_EQ(spin.Value(), 0);
    spin.SetValue(12);
    EXPECT_EQ(spin.Value(), 12);
}

TEST(NameFilters, TranslatesTheFilterPairs) {
    EXPECT_EQ(platform::nameFilters(qs("dat|*.dat|すべてのファイル|*.*")),
              (QStringList{qs("dat (*.dat)"), qs("すべてのファイル (*)")}));
}

} // namespace
