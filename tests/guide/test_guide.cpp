// The guide menu and the guide text window: layouts, the six topics, and the OK button.
#include "WindowFixture.h"

#include "guide/GuideTopicWindow.h"
#include "guide/GuideTopics.h"
#include "guide/GuideWindow.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using platform::qs;

// Drives the guide from the outside, as a user would: the guide menu is opened through the main
// window's menu action, a topic is picked and run, and the text window is then read back. The
// windows are reached through `app`, and each step leaves its state for the next one within the
// same test. A topic therefore has to be run before its title, text or window size can be checked.
class GuideTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The base SetUp has to run first, because the main window is reached through `app` here.
        // Triggering the action means every test begins with the guide menu already open.
        app->mainWindow->guideAction->trigger(); // ヘルプ > 使い方
    }
    // Selects by code, then clicks. click() runs the connected handlers before it returns, so a
    // caller can check the text window on the next line. An index of -1 clears the selection,
    // which is how the test without a topic uses it.
    void runTopic(int index) {
        app->guideWindow->topicGroup->SetItemIndex(index);
        app->guideWindow->runButton->click();
    }
    // Splits at line breaks and keeps empty parts, so a stray trailing break would show up as an
    // extra empty entry and fail the comparison. An empty memo gives one empty string, not an
    // empty list.
    QStringList memoLines() const {
        return app->guideTopicWindow->textMemo->toPlainText().split(QLatin1Char('\n'));
    }
};

TEST_F(GuideTest, HelpMenuItemOpensTheGuideMenuWhileTheGuideButtonStaysHidden) {
    QStringList items;
    for (QAction *a : app->mainWindow->helpMenu->actions())
        items << a->text();
    // Compares the whole list, so an added, missing or reordered menu entry fails as well as a
    // changed caption.
    EXPECT_EQ(items, (QStringList{qs("使い方"), qs("バージョン情報")}));
    EXPECT_TRUE(app->guideWindow->isVisible());
    EXPECT_FALSE(app->guideTopicWindow->isVisible());
    EXPECT_FALSE(app->mainWindow->guideButton->isVisible());
}

// Reads the windows before any topic has run. That matters for the text window: here it is still
// 600 by 370 with its first title, while each run sets it to 600 by 400 and replaces the title.
TEST_F(GuideTest, Layouts) {
    EXPECT_EQ(app->guideWindow->windowTitle(), qs("Form1"));
    EXPECT_EQ(app->guideWindow->size(), clientSizeForOuter(263, 428));
    EXPECT_EQ(app->guideTopicWindow->windowTitle(), qs("使い方ガイド"));
    EXPECT_EQ(app->guideTopicWindow->size(), clientSizeForOuter(600, 370));
    struct Row {
        QWidget *w;
        QRect r;
        // 0 means that no exact font size is expected; the topic group has it because its size is
        // checked as a range further down.
        int fontPixels;
    };
    const Row rows[] = {
        {app->guideWindow->topicGroup, {16, 88, 225, 233}, 0},
        {app->guideWindow->runButton, {72, 336, 105, 41}, 12},
        {app->guideTopicWindow->titleLabel, {48, 32, 136, 20}, 16},
        {app->guideTopicWindow->textMemo, {88, 88, 385, 161}, 19},
        {app->guideTopicWindow->okButton, {248, 272, 105, 33}, 12},
    };
    for (const Row &row : rows) {
        // Names the widget's class in a failure, since all rows share the same two checks.
        SCOPED_TRACE(row.w->metaObject()->className());
        EXPECT_EQ(row.w->geometry(), row.r);
        if (row.fontPixels) {
            EXPECT_EQ(row.w->font().pixelSize(), row.fontPixels);
        }
    }
    // The topics keep the layout's 19 pixels, or as near as lets every topic show whole.
    app->guideWindow->showInFront();
    // Read after the window was brought up, so the checks see the size in use on screen. From 16
    // to 19 pixels passes, and each radio button has to use the same size as the group.
    const int topicPixels = app->guideWindow->topicGroup->font().pixelSize();
    EXPECT_LE(topicPixels, 19);
    EXPECT_GE(topicPixels, 16);
    for (int i = 0; i < app->guideWindow->topicGroup->Count(); ++i) {
        QRadioButton *item = app->guideWindow->topicGroup->Item(i);
        // The size hint is the width the button wants for its indicator and caption. A hint wider
        // than the button would mean a clipped caption, and the message then names the topic.
        EXPECT_LE(item->sizeHint().width(), item->width()) << item->text().toStdString();
        EXPECT_EQ(item->font().pixelSize(), topicPixels);
    }
    EXPECT_EQ(app->guideWindow->headingLabel->text(), qs("資料を活用しよう"));
    // The heading keeps its place and grows only when its caption would clip.
    EXPECT_EQ(app->guideWindow->headingLabel->pos(), QPoint(16, 24));
    EXPECT_EQ(app->guideWindow->headingLabel->height(), 33);
    // Two lower bounds instead of an exact width: 231 is the least, and a font with wider glyphs
    // may push the label beyond it.
    EXPECT_GE(app->guideWindow->headingLabel->width(), 231);
    EXPECT_GE(app->guideWindow->headingLabel->width(), app->guideWindow->headingLabel->sizeHint().width());
    EXPECT_EQ(app->guideWindow->headingLabel->font().pixelSize(), 32);
    EXPECT_EQ(app->guideWindow->runButton->text(), qs("実行"));
    EXPECT_EQ(app->guideWindow->topicGroup->ItemIndex(), -1);
    EXPECT_EQ(app->guideTopicWindow->titleLabel->text(), qs("問題を書いてみよう"));
    EXPECT_EQ(app->guideTopicWindow->textMemo->Text(), qs(guide::TopicTextPlaceholder));
    EXPECT_FALSE(app->guideTopicWindow->textMemo->isEnabled());
    EXPECT_EQ(app->guideTopicWindow->okButton->text(), qs("OK"));
}

// Expected result of one topic. The menu caption and the title are kept apart because they differ
// for the first and the last topic.
struct TopicRow {
    const char *item;
    const char *title;
    QStringList lines;
};

TEST_F(GuideTest, EachTopicShowsItsTitleAndLines) {
    // The position in this array is the topic's index in the group, so the order must match the
    // menu. Neighbouring literals without a comma are joined, so the second topic has two lines of
    // text although its source spans three.
    const TopicRow topics[] = {
        {"問題を書いてみよう",
         "問題を解いてみよう",
         {qs("統計資料を使って解決したい問題を書いてみましょう")}},
        {"データを読み込もう",
         "データを読み込もう",
         {qs("データ読み込みボタンを押して，ファイルからデータを読み込みましょう。"),
          qs("データファイルがない場合には，上のファイルメニューからデータの作成を選び，ファイルを作成しま"
             "す")}},
        {"度数分布表を作成しよう",
         "度数分布表を作成しよう",
         {qs("最初は，最初の階級の最小値はデータの最小値となっている"),
          qs("最初の階級の最小値と階級の幅を入力して，度数分布表ボタンを押してください。"),
          qs("相対度数付きにチェックを入れると相対度数も表示されます")}},
        {"ヒストグラムを作成しよう",
         "ヒストグラムを作成しよう",
         {qs("ヒストグラムボタンを押すと，現在の度数分布表の設定でヒストグラムが表示されます。"),
          qs("下へコピーボタンを押すと，ヒストグラムを下にコピーできます。")}},
        {"代表値を計算してみよう",
         "代表値を計算してみよう",
         {qs("代表値ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。")}},
        {"終了", "終了しましょう", {qs("上のファイルメニューから終了を選び，ファイルを作成します")}},
    };
    // Stops the test here when the count differs, because the loop below uses the buttons at 0 to
    // 5 without checking them.
    ASSERT_EQ(app->guideWindow->topicGroup->Count(), 6);
    // Run in reverse, so each topic replaces a longer or shorter one in place.
    for (int i = 5; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(app->guideWindow->topicGroup->Item(i)->text(), qs(topics[i].item));
        runTopic(i);
        EXPECT_TRUE(app->guideTopicWindow->isVisible());
        EXPECT_TRUE(app->guideWindow->isVisible()); // the menu stays open
        EXPECT_EQ(app->guideTopicWindow->titleLabel->text(), qs(topics[i].title));
        EXPECT_EQ(memoLines(), topics[i].lines);
        // The memo's own count has to agree with the texts given, 3 for the frequency table topic,
        // for example.
        EXPECT_EQ(app->guideTopicWindow->textMemo->LineCount(), topics[i].lines.size());
        // The title sizes itself to its text.
        EXPECT_EQ(app->guideTopicWindow->titleLabel->width(),
                  app->guideTopicWindow->titleLabel->sizeHint().width());
    }
    EXPECT_NE(qs(topics[0].item), qs(topics[0].title));
    // None of the six runs may have opened a message box.
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(GuideTest, NoTopicSelectedShowsNothingButResetsSizeAndTitle) {
    // Starts from a size that differs from the expected one, so that the reset can be seen.
    app->guideTopicWindow->resize(300, 200);
    runTopic(-1);
    EXPECT_FALSE(app->guideTopicWindow->isVisible());
    EXPECT_TRUE(app->guideTopicWindow->titleLabel->text().isEmpty());
    EXPECT_EQ(app->guideTopicWindow->size(), clientSizeForOuter(600, 400));
    // With no topic run before, the memo still holds its first text: this path clears the title
    // but leaves the memo alone.
    EXPECT_EQ(app->guideTopicWindow->textMemo->Text(), qs(guide::TopicTextPlaceholder));
}

TEST_F(GuideTest, EachGuideCommandSetsTheTextWindowBackTo600By400) {
    runTopic(2);
    EXPECT_EQ(app->guideTopicWindow->size(), clientSizeForOuter(600, 400));
    // Changes both dimensions between two runs, so the second run has to set width and height
    // again.
    app->guideTopicWindow->resize(800, 123);
    runTopic(3);
    EXPECT_EQ(app->guideTopicWindow->size(), clientSizeForOuter(600, 400));
    EXPECT_EQ(app->guideTopicWindow->titleLabel->text(), qs("ヒストグラムを作成しよう"));
}

TEST_F(GuideTest, OkShowsTheMainWindowAndHidesTheText) {
    runTopic(1);
    // Hidden first, so the click has to show it again; otherwise the check would pass without the
    // button doing anything.
    app->mainWindow->hide();
    app->guideTopicWindow->okButton->click();
    EXPECT_TRUE(app->mainWindow->isVisible());
    EXPECT_FALSE(app->guideTopicWindow->isVisible());
    EXPECT_TRUE(app->guideWindow->isVisible());
    app->guideTopicWindow->okButton->click(); // nothing changes when both are already as wanted
    EXPECT_TRUE(app->mainWindow->isVisible());
    EXPECT_FALSE(app->guideTopicWindow->isVisible());
}

// Topic 5 is named "終了" but only shows its text: run it inside the program's event loop and see that the
// loop goes on until the test itself ends it.
TEST_F(GuideTest, FinishTopicDoesNotEndTheProgram) {
    // A zero timer waits for the event loop, so this code runs inside exec() below. The exit is
    // queued by a second timer after the click: if the topic ended the program itself, the loop
    // would stop before that timer and exec() would not return 7.
    QTimer::singleShot(0, [] {
        app->guideWindow->topicGroup->SetItemIndex(5);
        app->guideWindow->runButton->click();
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_TRUE(app->mainWindow->isVisible());
    EXPECT_TRUE(app->guideTopicWindow->isVisible());
    EXPECT_EQ(app->guideTopicWindow->titleLabel->text(), qs("終了しましょう"));
}
