// The chart command through the main window, and the repainting of the chart area.
#include "WindowFixture.h"

#include "platform/SpinEdit.h"
#include "platform/Text.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

namespace {

class ChartCommandTest : public WindowFixture {
protected:
    void load(const std::string &values) {
        const std::size_t before = scripted.boxes.size();
        scripted.fileAnswers = {writeFile(QStringLiteral("d.dat"), values)};
        Form2->Button1->click();
        ASSERT_EQ(scripted.boxes.size(), before) << boxTexts().join(qs("|")).toStdString();
    }
    static void settle() {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    static QColor pixel(int x, int y) { return Form2->PaintBox1->Pixels().pixelColor(x, y); }
    // Values 3 7 12 5 per class 0～5, 5～10, 10～15, 15～20: the histogram of the worked example.
    static std::string workedExample() {
        std::string s;
        auto add = [&](int v, int n) {
            for (int i = 0; i < n; ++i)
                s += std::to_string(v) + "\n";
        };
        add(1, 3);
        add(6, 7);
        add(11, 12);
        add(19, 5);
        return s;
    }
};

TEST_F(ChartCommandTest, ClassCountsFollowTheAxisMaximum) {
    load("0\n23\n");
    struct Row {
        const char *start, *xmax;
        int classes;
    } rows[] = {{"0", "", 5}, {"0", "25", 6}, {"0", "0", 1}};
    for (const Row &r : rows) {
        Form2->Edit4->setText(qs(r.start));
        Form6->Edit3->setText(qs(r.xmax));
        Form2->Button3->click();
        EXPECT_EQ(LastPara.ClassCount, r.classes) << r.xmax;
        EXPECT_EQ(static_cast<int>(LastCounts.size()), r.classes + 1);
        EXPECT_EQ(LastRect.Width, 289);
        EXPECT_EQ(LastRect.Height, 225);
    }
    EXPECT_TRUE(GraphShown);
}

TEST_F(ChartCommandTest, NoClassDrawsNothingAndKeepsTheLastChart) {
    load("10\n12\n");
    Form2->Edit4->setText(qs("10"));
    Form2->Button3->click();
    const kg::histpara before = LastPara;
    const kg::countdata counts = LastCounts;
    const QImage pixels = Form2->PaintBox1->Pixels();
    Form6->Edit3->setText(qs("4"));
    Form2->Button3->click();
    EXPECT_EQ(LastPara.ClassCount, before.ClassCount);
    EXPECT_EQ(LastCounts, counts) << "the frequencies of the last chart drawn stay";
    EXPECT_EQ(Form2->PaintBox1->Pixels(), pixels);
    EXPECT_EQ(Form2->StringGrid2->Cells(0, 1), qs("合計"));
}

TEST_F(ChartCommandTest, WithoutDataTheWarningThenTheConversionError) {
    Form2->Button3->click();
    ASSERT_EQ(scripted.boxes.size(), 2u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Warning);
    EXPECT_EQ(scripted.boxes[0].text, qs("まず保存データを選んでください"));
    EXPECT_EQ(scripted.boxes[1].kind, platform::BoxKind::Error);
    EXPECT_EQ(scripted.boxes[1].text, qs("'' は浮動小数点数ではありません."));
    EXPECT_TRUE(GraphShown);
    EXPECT_EQ(LastPara.ClassCount, 0);
}

TEST_F(ChartCommandTest, AMeanCellThatIsNoNumberStopsTheCommand) {
    load("1\n2\n3\n");
    Form2->StringGrid3->SetCell(1, 3, qs("abc"));
    Form2->Button3->click();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("'abc' は浮動小数点数ではありません."));
    EXPECT_EQ(LastPara.ClassCount, 0) << "nothing recorded";
}

TEST_F(ChartCommandTest, ParametersComeFromBothWindowsAsTyped) {
    load("1\n2\n2\n3\n");
    Form2->Edit4->setText(qs("0"));
    Form2->Edit5->setText(qs("05"));
    Form6->CheckBox1->setChecked(true);
    Form6->Edit1->setText(qs("cm"));
    Form6->Edit2->setText(qs("人"));
    Form6->SpinEdit1->SetValue(2);
    Form2->CheckBox2->setChecked(true);
    Form2->Button3->click();
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(LastPara.StartText, "0");
    EXPECT_EQ(LastPara.WidthText, "05");
    EXPECT_EQ(LastPara.ClassWidth, 5);
    EXPECT_EQ(LastPara.XUnit, "cm");
    EXPECT_EQ(LastPara.YUnit, "人");
    EXPECT_EQ(LastPara.YStep, 2);
    EXPECT_EQ(LastPara.MeanValue, 2);
    EXPECT_EQ(LastPara.MedianValue, 2);
    EXPECT_EQ(LastPara.DataCount, 4);
    EXPECT_TRUE(LastPara.ShowStats);
    EXPECT_EQ(LastCounts, (kg::countdata{0, 4}));
}

TEST_F(ChartCommandTest, TheChartKindShowsAtTheNextRepaint) {
    load(workedExample());
    Form2->Edit4->setText(qs("0"));
    Form2->Button3->click();
    settle();
    // Inside the third bar of the histogram (x 156..193, top 75).
    EXPECT_EQ(pixel(170, 150), QColor(166, 202, 240));
    Form2->RadioGroup1->SetItemIndex(1);
    settle();
    EXPECT_EQ(pixel(170, 150), QColor(Qt::white)) << "a frequency polygon has no bars";
    EXPECT_EQ(pixel(174, 75), QColor(166, 202, 240)) << "a vertex circle";
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(ChartCommandTest, TheRangeWarningComesOncePerCommandAndOncePerRepaint) {
    load("1\n6\n11\n");
    Form2->Edit4->setText(qs("5"));
    Form2->Button3->click();
    settle();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("度数分布表の範囲よりも小さなデータがあります"));
    Form2->PaintBox1->Invalidate();
    settle();
    EXPECT_EQ(scripted.boxes.size(), 2u);
}

TEST_F(ChartCommandTest, ARepaintStormWhileAWarningIsOpenEnds) {
    load("1\n6\n11\n");
    Form2->Edit4->setText(qs("5"));
    int open = 0;
    int storms = 0;
    scripted.onBox = [&](const platform::BoxRecord &) {
        ++open;
        EXPECT_EQ(open, 1) << "one box at a time";
        if (++storms < 20)
            for (int i = 0; i < 5; ++i) {
                Form2->PaintBox1->Invalidate();
                settle();
            }
        --open;
    };
    Form2->Button3->click();
    settle();
    EXPECT_LE(scripted.boxes.size(), 2u);
    EXPECT_EQ(platform::pendingBoxCount(), 0);
    EXPECT_EQ(Form2->StringGrid2->Cells(1, 1), qs("1")) << "nested builds leave the same cells";
}

TEST_F(ChartCommandTest, AFailedCommandComesBackAtEachRepaintUntilTheNextLoad) {
    load("1\n2\n");
    Form2->Edit5->setText(qs("0"));
    Form2->Button3->click();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("0 による浮動小数点数除算."));
    Form2->PaintBox1->Invalidate();
    settle();
    EXPECT_EQ(scripted.boxes.size(), 2u);
    load("1\n2\n");
    Form2->PaintBox1->Invalidate();
    settle();
    EXPECT_EQ(scripted.boxes.size(), 2u);
    EXPECT_FALSE(GraphShown);
    EXPECT_EQ(pixel(100, 100), QColor(Qt::white));
}

} // namespace
