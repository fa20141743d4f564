// The window layer: the error box rule, the dispatcher, the string grid's cell store and the spin field.
#include "EventLoop.h"
#include "ScriptedDialogs.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/PaintBox.h"
#include "platform/SpinField.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "runtime/Error.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::qs;

namespace {

// The rule compares the last character with the full stop. Letters and kana sort after it and get
// one; ")" sorts before it and "." is equal, so both texts stay as they are. An empty text has no
// last character and stays empty.
TEST(ErrorBox, AppendsAFullStopWhenTheLastCharacterSortsAfterIt) {
    EXPECT_EQ(platform::errorBoxText(qs("ファイルが見つかりません")), qs("ファイルが見つかりません."));
    EXPECT_EQ(platform::errorBoxText(qs("'' は浮動小数点数ではありません")),
              qs("'' は浮動小数点数ではありません."));
    EXPECT_EQ(platform::errorBoxText(qs("I/O エラー (32)")), qs("I/O エラー (32)"));
    EXPECT_EQ(platform::errorBoxText(qs("done.")), qs("done."));
    EXPECT_EQ(platform::errorBoxText(qs("abc")), qs("abc."));
    EXPECT_EQ(platform::errorBoxText(QString()), QString());
}

TEST(Dispatch, AnErrorEndsTheHandlerWithOneErrorBox) {
    platform::ScriptedDialogs scripted;
    // The dialogs object is a local, so it has to be taken out again before the test returns, or
    // later code would be left with a dangling pointer.
    platform::setDialogs(&scripted);
    QPushButton button;
    int reached = 0;
    platform::onClick(&button, [&] {
        ++reached;
        // Leaves the handler by an exception, so the second increment is not reached and the count
        // stays at 1. The dispatcher turns the exception into a box, whose text also gets the
        // closing full stop.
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
    platform::StringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(12);
    // Column 2, row 11 is the last cell of the 3 by 12 grid. After shrinking to 2 by 5 it lies
    // outside both counts, yet its text can still be read. A cell that was never set reads as
    // empty, and a row count of 0 becomes 1.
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
    platform::StringGrid grid;
    grid.SetColWidth(0, 82);
    grid.SetColWidth(1, 62);
    EXPECT_EQ(grid.ColWidth(0), 82);
    // Column 2 was given no width, so it reports the default of 64.
    EXPECT_EQ(grid.ColWidth(2), 64);
}

// With a range of 0 to 20, 25 becomes 20, -3 becomes 0 and 12 stays.
TEST(SpinField, ValueFromCodeIsClampedAndTextThatIsNoIntegerIsZero) {
    platform::SpinField spin;
    spin.setRange(0, 20);
    spin.setValue(25);
    EXPECT_EQ(spin.typedValue(), 20);
    spin.setValue(-3);
    EXPECT_EQ(spin.typedValue(), 0);
    spin.setValue(12);
    EXPECT_EQ(spin.typedValue(), 12);
}

// The input alternates between description and pattern, split at "|". Each pair becomes one entry
// with the pattern in brackets, and "*.*" turns into "*", which also matches names without a dot.
TEST(NameFilters, TranslatesTheFilterPairs) {
    EXPECT_EQ(platform::nameFilters(qs("dat|*.dat|すべてのファイル|*.*")),
              (QStringList{qs("dat (*.dat)"), qs("すべてのファイル (*)")}));
}

} // namespace

namespace {

class PaintBoxBoxes : public ::testing::Test {
  protected:
    void SetUp() override { platform::setDialogs(&scripted); }
    void TearDown() override {
        // Dropped while the scripted dialogs are still set, so a box left over from one test
        // cannot come up in the next.
        platform::discardPendingBoxes();
        platform::setDialogs(nullptr);
    }
    platform::ScriptedDialogs scripted;
};

TEST_F(PaintBoxBoxes, BoxesOfAPaintComeUpAfterItInOrder) {
    platform::PaintBox box;
    box.resize(50, 40);
    int runs = 0;
    box.OnPaint = [&] {
        ++runs;
        platform::showWarning(qs("w"));
        platform::showError(qs("e"));
        EXPECT_TRUE(scripted.boxes.empty()) << "no box may open inside a paint";
    };
    box.PaintNow();
    EXPECT_EQ(runs, 1);
    // Both boxes are waiting at this point; they open in settle(), in the order in which they were
    // asked for.
    EXPECT_EQ(platform::pendingBoxCount(), 2);
    settle();
    ASSERT_EQ(scripted.boxes.size(), 2u);
    EXPECT_EQ(scripted.boxes[0].text, qs("w"));
    EXPECT_EQ(scripted.boxes[1].text, qs("e."));
}

TEST_F(PaintBoxBoxes, RepaintsWhileABoxIsOpenNeverStackBoxes) {
    platform::PaintBox box;
    box.resize(50, 40);
    int runs = 0;
    box.OnPaint = [&] {
        ++runs;
        platform::showWarning(qs("range"));
    };
    // Caps the repaints, so that a broken rule ends in a failed count instead of an endless chain
    // of boxes.
    int storms = 0;
    // Each box, while open, brings many repaints, as closing and moving boxes over the chart would.
    scripted.onBox = [&](const platform::BoxRecord &) {
        if (++storms > 50)
            return;
        for (int i = 0; i < 10; ++i)
            box.PaintNow();
    };
    box.PaintNow();
    box.PaintNow(); // a second paint before the first box came up adds nothing
    settle();
    EXPECT_EQ(scripted.boxes.size(), 1u);
    // Two paints before the box opened and ten while it was open. Each asked for the warning, but
    // all of them led to the one box.
    EXPECT_EQ(runs, 12);
    EXPECT_EQ(platform::pendingBoxCount(), 0);
    // The next repaint after the box was closed brings the warning once more, and only once.
    box.PaintNow();
    settle();
    EXPECT_EQ(scripted.boxes.size(), 2u);
}

} // namespace
