// The state at start-up and the shell's own commands.
#include "WindowFixture.h"

#include "chart/Unit5.h"
#include "data/Finput.h"
#include "guide/Unit1.h"
#include "guide/Unit4.h"
#include "platform/Text.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using platform::qs;

class StartupTest : public WindowFixture {};

TEST_F(StartupTest, OnlyTheMainWindowIsVisibleWithTheInitialControlStates) {
    EXPECT_TRUE(Form2->isVisible());
    for (QWidget *w : std::initializer_list<QWidget *>{Form1, Form4, Form5, Form6, Dhist})
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Form2->windowTitle(), qs("Kestrila"));
    EXPECT_EQ(Form2->Client->size(), QSize(1024, 639));
    EXPECT_EQ(Form2->Edit5->text(), qs("5"));
    EXPECT_TRUE(Form2->Edit2->text().isEmpty());
    EXPECT_EQ(Form2->RadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(Form2->CheckBox1->isChecked());
    EXPECT_FALSE(Form2->CheckBox2->isChecked());
    EXPECT_FALSE(Form2->StringGrid3->isVisible());
    EXPECT_FALSE(Form2->Button6->isVisible());
    EXPECT_EQ(CopyNumber, 0);
    EXPECT_FALSE(GraphShown);
    EXPECT_TRUE(DataValues.empty());
}

TEST_F(StartupTest, ControlsStandWhereTheLayoutPutsThem) {
    struct Row {
        QWidget *w;
        QRect r;
    };
    const Row rows[] = {
        {Form2->StringGrid1, {48, 136, 265, 137}}, {Form2->StringGrid2, {400, 216, 193, 129}},
        {Form2->Edit2, {96, 112, 137, 20}},        {Form2->Edit3, {160, 304, 81, 20}},
        {Form2->Button1, {88, 80, 161, 25}},       {Form2->Button2, {544, 120, 105, 25}},
        {Form2->Edit4, {448, 120, 81, 20}},        {Form2->Edit5, {448, 144, 81, 20}},
        {Form2->StringGrid3, {88, 400, 137, 185}}, {Form2->Button3, {704, 8, 113, 33}},
        {Form2->Button5, {112, 360, 113, 25}},     {Form2->Memo1, {72, 8, 505, 65}},
        {Form2->RadioGroup1, {704, 64, 217, 73}},  {Form2->PaintBox1, {672, 144, 289, 225}},
        {Form2->Button7, {752, 392, 137, 33}},     {Form2->Image3, {944, 8, 57, 57}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.w->geometry(), row.r) << row.w->accessibleName().toStdString();
}

TEST_F(StartupTest, MenusHoldTheirItemsInOrder) {
    QStringList titles;
    for (QAction *a : Form2->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{qs("ファイル"), qs("印刷"), qs("ヒストグラム"), qs("ヘルプ")}));
    EXPECT_EQ(Form2->N2->text(), qs("データの読み込み"));
    EXPECT_EQ(Form2->N7->text(), qs("クリップボードへコピー"));
    EXPECT_EQ(Form2->N13->text(), qs("クリップボードへコピー"));
}

TEST_F(StartupTest, MenuCommandsShowTheirWindows) {
    Form2->N3->trigger();
    EXPECT_TRUE(Form5->isVisible());
    Form2->N9->trigger();
    EXPECT_TRUE(Form6->isVisible());
}

TEST_F(StartupTest, AboutBoxIsAnInformationBoxWithFourLines) {
    Form2->N11->trigger();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Information);
    EXPECT_EQ(scripted.boxes[0].caption, qs("情報"));
    const QStringList lines = scripted.boxes[0].text.split(qs("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], qs("Kestrila Ver 1.0.0"));
    EXPECT_EQ(lines[1], qs("製作者：Kestrila 開発チーム"));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith(qs("Email:")));
}

TEST_F(StartupTest, EveryControlCarriesAnAccessibleName) {
    const std::pair<QWidget *, const char *> named[] = {
        {Form2->Edit2, "ファイル名"},      {Form2->Edit3, "データ数"},
        {Form2->Edit4, "最初の階級の最小値"}, {Form2->Edit5, "階級の幅"},
        {Form2->Button1, "保存データの読み込み"}, {Form2->Button3, "グラフの作成"},
        {Form2->CheckBox1, "相対度数付き"}, {Form2->CheckBox2, "代表値付き"},
        {Form2->StringGrid1, "データ"},    {Form2->StringGrid3, "代表値"},
        {Form2->StringGrid2, "度数分布表"}, {Form2->PaintBox1, "グラフ"},
        {Form2->RadioGroup1, "グラフの種類"}, {Form2->Memo1, "問題"},
    };
    for (const auto &[w, name] : named)
        EXPECT_EQ(w->accessibleName(), qs(name));
}

TEST_F(StartupTest, TheLoadMenuItemRunsTheLoadButton) {
    int clicks = 0;
    QObject::connect(Form2->Button1, &QPushButton::clicked, [&] { ++clicks; });
    Form2->N2->trigger();
    EXPECT_EQ(clicks, 1);
}
