// The windows as a pupil drives them, with real key and mouse events: one box per command, an options
// window whose Cancel cancels, keys that do what desktop users expect, and windows that stay readable.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "data/ComparisonWindow.h"
#include "data/DataEntryWindow.h"
#include "data/QuartilesWindow.h"
#include "guide/GuideTopicWindow.h"
#include "guide/GuideWindow.h"
#include "platform/Controls.h"
#include "platform/SpinField.h"
#include "platform/Text.h"
#include "shell/FixedWindow.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "table/DetailedTableWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using platform::qs;

namespace {

// Shared steps for the tests below. The scripted object stands in for boxes and dialogs: it
// records the boxes and the filters and folders of file dialogs, and hands out answers queued
// beforehand. A test therefore queues its answers first, acts with real events, lets the event
// loop run, and then compares the records.
class InteractionTest : public WindowFixture {
  protected:
    // Boxes raised by a repaint come up once the paint is over and the event loop is back: wait until none
    // is waiting any more.
    static void waitForBoxes() {
        // A box may be queued by a paint event and not yet be in the record, so a comparison made
        // straight after a click could miss it. The final settle handles what the last box set
        // off.
        EXPECT_TRUE(waitUntil([] { return platform::pendingBoxCount() == 0; })) << "a box still waits";
        settle();
    }
    // A click as a hand makes it: the press and the release are separate events with the event loop running
    // between them.
    static void click(QWidget *w) {
        QTest::mousePress(w, Qt::LeftButton);
        settle();
        QTest::mouseRelease(w, Qt::LeftButton);
        settle();
    }
    // Clicks into a field, selects its text and types over it.
    static void typeOver(QWidget *field, const QString &text) {
        // The click moves the focus, Ctrl+A selects the old text and the first typed character
        // replaces it. No Enter or Tab follows, so the field is still being edited on return;
        // several tests depend on that and let the next click or key end the editing.
        click(field);
        EXPECT_EQ(QApplication::focusWidget(), field) << "a click into a field gives it the focus";
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        settle();
    }
    // The assertion makes this a void function and leaves this helper alone when it fails: the
    // calling test goes on.
    static void activate(QWidget *w) {
        w->activateWindow();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), w);
    }
    // The action shows the window and the activation makes it the target of the keys that follow.
    // Whatever a test types afterwards is a change that Cancel has to undo.
    static void openOptions() {
        app->mainWindow->optionsAction->trigger();
        activate(app->optionsWindow);
    }
    // Loads values through the load button; the data minimum becomes the first-class lower bound.
    void load(const std::string &values, const QString &name = QStringLiteral("d.dat")) {
        // The answer has to be queued before the click, because the load button opens the file
        // dialog at once. The box list must be empty on entry too: a box left over from an earlier
        // step would fail the assertion after the click.
        scripted.fileAnswers = {writeFile(name, values)};
        click(app->mainWindow->loadButton);
        ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    }
    // A chart whose first class starts above some of the data: each chart command warns once.
    void drawChartMissingData() {
        // Loading sets the lower bound to the minimum, 1. Typing 5 over it leaves the value 1
        // below the first class, so drawing the chart gives the one warning. The list is cleared
        // at the end so that callers count new boxes alone.
        load("1\n6\n11\n");
        typeOver(app->mainWindow->classStartEdit, qs("5"));
        click(app->mainWindow->drawChartButton);
        ASSERT_EQ(boxTexts(), QStringList{qs("度数分布表の範囲よりも小さなデータがあります")});
        scripted.boxes.clear();
    }
};

// ---- One box per command ----

struct CommandCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores.
    const char *name;
    bool chart; // the chart button, else the table button
    const char *classStart;
    const char *classWidth;
    // The whole text of the one box expected; a second box, even with the same text, fails the
    // comparison.
    const char *box;
};

// GoogleTest finds this by argument type and prints the case's name in failure messages in place
// of the raw bytes of the struct.
void PrintTo(const CommandCase &c, std::ostream *os) {
    *os << c.name;
}

// Joins the window helpers with GetParam(), so one test body runs for each row of the table.
class OneBoxPerCommand : public InteractionTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(OneBoxPerCommand, TypingThenClickingAtOnceShowsOneBox) {
    const CommandCase &c = GetParam();
    // The values 1, 6 and 11 draw without a warning, so a chart is already on screen when the
    // fields change. Its repaint is then a further chance for a box to come up besides the command
    // itself.
    load("1\n6\n11\n");
    click(app->mainWindow->drawChartButton);
    ASSERT_TRUE(scripted.boxes.empty());
    // Clicking into the width field ends the editing of the lower bound, but the width is still
    // being edited when the button is pressed. That one click thus ends an edit and runs a
    // command, and the two together may give one box.
    typeOver(app->mainWindow->classStartEdit, qs(c.classStart));
    typeOver(app->mainWindow->classWidthEdit, qs(c.classWidth));
    // The focus is still in the field: the click on the button is what ends the editing.
    click(c.chart ? app->mainWindow->drawChartButton : app->mainWindow->buildTableButton);
    // A second box could come late, from a repaint; comparing before the queue is empty would let
    // it pass unseen.
    waitForBoxes();
    EXPECT_EQ(boxTexts(), QStringList{qs(c.box)});
}

// In the first two rows the lower bound 5 lies above the value 1, which gives the range warning.
// In the last two it is 1, so no value lies below it and the width "abc" is the sole cause of a
// box. Each cause is tried with the chart button and with the table button.
const CommandCase kCommandCases[] = {
    {"chart_with_data_below_the_first_class", true, "5", "5", "度数分布表の範囲よりも小さなデータがあります"},
    {"table_with_data_below_the_first_class", false, "5", "5",
     "度数分布表の範囲よりも小さなデータがあります"},
    {"chart_with_a_width_that_is_no_number", true, "1", "abc", "'abc' は浮動小数点数ではありません."},
    {"table_with_a_width_that_is_no_number", false, "1", "abc", "'abc' は浮動小数点数ではありません."},
};
INSTANTIATE_TEST_SUITE_P(Commands, OneBoxPerCommand, ::testing::ValuesIn(kCommandCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The value 1 still lies below the first class, so a redraw with the new settings could warn
// again. No box may appear until a chart is asked for.
TEST_F(InteractionTest, ChangingTheChartKindWaitsForTheNextChart) {
    drawChartMissingData();
    clickRadioItem(app->mainWindow->chartKindGroup->Item(1));
    settle();
    // Shows that the click did change the kind; otherwise the empty box list at the end would
    // prove nothing.
    ASSERT_EQ(app->mainWindow->chartKindGroup->ItemIndex(), 1);
    click(app->mainWindow->markersCheck);
    click(app->mainWindow->relativeCheck);
    waitForBoxes();
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
}

// ---- The options window ----

TEST_F(InteractionTest, CancelPutsBackTheYStepWithoutAnyBox) {
    // The chart on screen still has a value below its first class, so a redraw caused by Cancel
    // would show up as a box.
    drawChartMissingData();
    openOptions();
    typeOver(app->optionsWindow->yStepSpin, qs("12"));
    click(app->optionsWindow->titleCheck);
    click(app->optionsWindow->cancelButton);
    waitForBoxes();
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_FALSE(app->optionsWindow->isVisible());
    // 5 is the step from before the typing; 12 here would mean that Cancel kept the edit.
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 5);
    EXPECT_TRUE(app->optionsWindow->titleCheck->isChecked()) << "the check box is no part of the snapshot";
}

// Cancel goes back to the values held when the options window was opened. If the activation that
// returns after a box counted as a new opening, the typed 12 would become the value to go back to.
TEST_F(InteractionTest, ABoxClosingHandsTheWindowBackWithoutANewSnapshot) {
    scripted.takesActivation = true;
    drawChartMissingData();
    openOptions();
    typeOver(app->optionsWindow->yStepSpin, qs("12"));
    // The window system repaints the chart area (say the options window was dragged across it): the
    // repaint's warning takes the activation and gives it back to the options window.
    app->mainWindow->chartArea->Invalidate();
    settle();
    // Shows that the repaint did warn and that the activation came back; without both, the check
    // of Cancel below would pass without having tested the case.
    ASSERT_EQ(scripted.boxes.size(), 1u);
    ASSERT_EQ(QApplication::activeWindow(), app->optionsWindow);
    click(app->optionsWindow->cancelButton);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 5);
}

TEST_F(InteractionTest, AnActivationHandedBackBeforeTheBoxLoopEndsTakesNoSnapshot) {
    drawChartMissingData();
    openOptions();
    typeOver(app->optionsWindow->yStepSpin, qs("12"));
    // On a busy machine the window system may give the activation back while the box's own loop is still
    // ending, before the box call returns.
    scripted.onBox = [](const platform::BoxRecord &) {
        // sendEvent delivers the activation directly, while the box callback is still running, and
        // processEvents then runs whatever the window has put off. The options window thus sees
        // the activation before the box call has returned.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(app->optionsWindow, &activate);
        QApplication::processEvents();
    };
    app->mainWindow->chartArea->Invalidate();
    settle();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    click(app->optionsWindow->cancelButton);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 5);
}

// The text is not read as a number when OK is clicked, even with a chart on screen: the window
// closes without a box, and the message comes with the next table.
TEST_F(InteractionTest, AnXAxisMaximumThatIsNoNumberWaitsForTheNextTable) {
    load("1\n6\n11\n");
    click(app->mainWindow->drawChartButton);
    openOptions();
    typeOver(app->optionsWindow->xMaxEdit, qs("abc"));
    click(app->optionsWindow->okButton);
    waitForBoxes();
    EXPECT_FALSE(app->optionsWindow->isVisible());
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    click(app->mainWindow->buildTableButton);
    EXPECT_EQ(boxTexts(), QStringList{qs("'abc' は浮動小数点数ではありません.")});
}

// Switching windows also takes the focus from the field, but must not count as leaving it: 25
// survives the move to the main window and back. Tab does leave it, and the value becomes 20.
TEST_F(InteractionTest, ASpinValueOutOfRangeStaysTypedUntilTheFieldIsLeft) {
    openOptions();
    typeOver(app->optionsWindow->yStepSpin, qs("25"));
    activate(app->mainWindow);
    EXPECT_EQ(app->optionsWindow->yStepSpin->text(), qs("25"));
    activate(app->optionsWindow);
    EXPECT_EQ(app->optionsWindow->yStepSpin->text(), qs("25"));
    // The key goes to whatever holds the focus, which also relies on the field getting its focus
    // back with the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(app->optionsWindow->yStepSpin->text(), qs("20"));
}

struct KeyCase {
    const char *name;
    Qt::Key key;
    // Moves the focus from the edited field to the Cancel button before the key is pressed.
    bool focusOnCancel;
    // "cm" where the key confirms the typed unit, and the empty text from before the edit where it
    // cancels.
    const char *xUnitAfter;
};

void PrintTo(const KeyCase &c, std::ostream *os) {
    *os << c.name;
}

class OptionsKeys : public InteractionTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OptionsKeys, EnterConfirmsAndEscapeCancels) {
    const KeyCase &c = GetParam();
    openOptions();
    typeOver(app->optionsWindow->xUnitEdit, qs("cm"));
    if (c.focusOnCancel) {
        app->optionsWindow->cancelButton->setFocus(Qt::TabFocusReason);
        settle();
    }
    QTest::keyClick(QApplication::focusWidget(), c.key);
    settle();
    EXPECT_FALSE(app->optionsWindow->isVisible());
    EXPECT_EQ(app->optionsWindow->xUnitEdit->text(), qs(c.xUnitAfter));
}

// The first and last rows press the same key. Return in the field confirms, but with the focus on
// the Cancel button it presses that button, so the typed "cm" is dropped.
const KeyCase kKeyCases[] = {
    {"enter_in_a_field_is_ok", Qt::Key_Return, false, "cm"},
    {"keypad_enter_is_ok", Qt::Key_Enter, false, "cm"},
    {"escape_is_cancel", Qt::Key_Escape, false, ""},
    {"enter_on_the_cancel_button_is_cancel", Qt::Key_Return, true, ""},
};
INSTANTIATE_TEST_SUITE_P(Keys, OptionsKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Keyboard ----

TEST_F(InteractionTest, TabLeavesEveryMemoAndTypesNoTab) {
    // Each row names a memo, the control that Tab must reach from it, and the window that has to
    // be active for the focus to move.
    struct Row {
        platform::Memo *memo;
        QWidget *next;
        QWidget *window;
    } rows[] = {
        {app->mainWindow->problemMemo, app->mainWindow->markersCheck, app->mainWindow},
        {app->dataEntryWindow->dataMemo, app->dataEntryWindow->saveButton, app->dataEntryWindow},
        {app->dataEntryWindow->problemMemo, app->dataEntryWindow->dataMemo, app->dataEntryWindow},
    };
    for (const Row &r : rows) {
        // The main window is already on screen; the data entry window has to be shown by its
        // command before it can be activated.
        if (r.window != app->mainWindow)
            app->mainWindow->dataEntryAction->trigger();
        activate(r.window);
        click(r.memo);
        // Ctrl+End puts the cursor after any text already there. The typed 1 goes in before Tab,
        // so the key is tried in a memo that is being edited.
        QTest::keyClick(r.memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(r.memo, qs("1"));
        QTest::keyClick(r.memo, Qt::Key_Tab);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), r.next) << r.memo->accessibleName().toStdString();
        EXPECT_FALSE(r.memo->Text().contains(QLatin1Char('\t')));
    }
    // Pasted text arrives as it is, tabs and all.
    QApplication::clipboard()->setText(qs("1\t2"));
    // The ban on tabs covers the Tab key, not the text: a memo that stripped tabs from its
    // contents would fail here.
    click(app->dataEntryWindow->dataMemo);
    QTest::keyClick(app->dataEntryWindow->dataMemo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(app->dataEntryWindow->dataMemo->Text().contains(qs("1\t2")));
}

TEST_F(InteractionTest, EscapeCancelsTheDataEntryWindow) {
    app->mainWindow->dataEntryAction->trigger();
    activate(app->dataEntryWindow);
    click(app->dataEntryWindow->dataMemo);
    QTest::keyClicks(app->dataEntryWindow->dataMemo, qs("12"));
    QTest::keyClick(app->dataEntryWindow->dataMemo, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(app->dataEntryWindow->isVisible());
    // Each file dialog adds its filter to this list, so an empty list means that Escape did not
    // even ask for a file name.
    EXPECT_TRUE(scripted.fileFilters.empty()) << "nothing saved";
}

TEST_F(InteractionTest, MenuShortcutsReachTheirCommands) {
    activate(app->mainWindow);
    // The key is compared and not pressed, as quitting would end the windows that the rest of the
    // test needs.
    EXPECT_EQ(app->mainWindow->quitAction->shortcut(), QKeySequence(qs("Ctrl+Q")));

    QTest::keyClick(app->mainWindow, Qt::Key_O, Qt::ControlModifier);
    // No answer is queued, so the dialog counts as cancelled, but its filter is recorded all the
    // same. That is enough to show that the shortcut reached the command.
    EXPECT_EQ(scripted.fileFilters.size(), 1u) << "Ctrl+O asks for a data file";

    // The queued answer is used up when the print dialog is asked, so an empty queue afterwards is
    // the proof that Ctrl+P got there.
    scripted.printAnswers = {false};
    QTest::keyClick(app->mainWindow, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(scripted.printAnswers.empty()) << "Ctrl+P asks the print dialog";

    QTest::keyClick(app->mainWindow, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(app->dataEntryWindow->isVisible());
    activate(app->mainWindow);
    QTest::keyClick(app->mainWindow, Qt::Key_F1);
    EXPECT_TRUE(app->guideWindow->isVisible());
    EXPECT_EQ(app->mainWindow->loadAction->text(), qs("データの読み込み")) << "captions stay as they are";
}

TEST_F(InteractionTest, TheProgramsKeysWorkFromEveryWindow) {
    // From the guide and the options window, not only from the main window.
    QTest::keyClick(app->mainWindow, Qt::Key_F1);
    activate(app->guideWindow);
    QTest::keyClick(app->guideWindow, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(scripted.fileFilters.size(), 1u) << "Ctrl+O from the guide";
    openOptions();
    QTest::keyClick(app->optionsWindow, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(app->dataEntryWindow->isVisible()) << "Ctrl+N from the options window";
    // F1 has already opened the guide, so it is hidden first; otherwise the last check would hold
    // without the key doing anything.
    app->guideWindow->hide();
    activate(app->dataEntryWindow);
    QTest::keyClick(app->dataEntryWindow, Qt::Key_F1);
    EXPECT_TRUE(app->guideWindow->isVisible()) << "F1 from the data entry window";
}

TEST_F(InteractionTest, EnterPressesTheFocusedButtonAndF10OpensTheFirstMenu) {
    load("1\n6\n11\n");
    activate(app->mainWindow);
    // Qt's push buttons answer Space by themselves, but Enter only when they are default or
    // auto-default buttons, so this behaviour needs its own check.
    app->mainWindow->statisticsButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(app->mainWindow->statisticsButton, Qt::Key_Return);
    EXPECT_TRUE(app->mainWindow->statisticsGrid->isVisible()) << "Enter on 代表値の計算";

    QTest::keyClick(app->mainWindow->statisticsButton, Qt::Key_F10);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), app->mainWindow->fileMenu);
    // An open popup takes the keyboard and mouse, so it is closed before the test ends.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    settle();
}

TEST_F(InteractionTest, TheKeyboardReachesTheChartAreaAndItsMenu) {
    load("1\n6\n11\n");
    click(app->mainWindow->drawChartButton);
    // Tab from the last control of the layout's order goes on to the chart.
    app->mainWindow->chartKindGroup->Item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), app->mainWindow->chartArea);
    // Shift+F10 is the usual key for a context menu; it must open the chart's popup with no mouse
    // involved.
    QTest::keyClick(app->mainWindow->chartArea, Qt::Key_F10, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), app->mainWindow->chartPopup);
    // If the expectation above failed there may be no popup, and then no widget to send Escape to.
    if (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    settle();
}

// What the input method asks a field when it takes the focus: a line edit answers "enabled" whatever its
// attributes say, so a number field has to answer no itself. (The live input method: test_ibus_*.)
TEST_F(InteractionTest, NumberFieldsTakeNoInputMethod) {
    // The rule follows what a field holds and not its class: the data memo takes numbers and
    // refuses the input method, while the problem memos and the unit fields take free text and
    // accept it.
    struct Row {
        QWidget *w;
        bool inputMethod;
    } rows[] = {
        {app->mainWindow->classStartEdit, false},       {app->mainWindow->classWidthEdit, false},
        {app->mainWindow->dataCountEdit, false},        {app->optionsWindow->xMaxEdit, false},
        {app->optionsWindow->yStepSpin, false},         {app->detailedTableWindow->placesSpin, false},
        {app->comparisonWindow->classStartEdit, false}, {app->comparisonWindow->classWidthEdit, false},
        {app->dataEntryWindow->dataMemo, false},        {app->mainWindow->problemMemo, true},
        {app->optionsWindow->xUnitEdit, true},          {app->optionsWindow->yUnitEdit, true},
        {app->dataEntryWindow->problemMemo, true},
    };
    for (const Row &r : rows) {
        // The event carries the question out and the answer back, so sending it directly shows
        // what the field would tell an input method without one running.
        QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
        QCoreApplication::sendEvent(r.w, &query);
        EXPECT_EQ(query.value(Qt::ImEnabled).toBool(), r.inputMethod) << r.w->accessibleName().toStdString();
    }
}

// ---- Windows where they belong, readable ----

TEST_F(InteractionTest, TheAnalysisMenuBringsBackAMinimisedWindow) {
    scripted.fileAnswers = {writeFile(qs("d.dat"), "1\n6\n11\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    const std::pair<QAction *, QWidget *> windows[] = {
        {app->mainWindow->detailedTableAction, app->detailedTableWindow},
        {app->mainWindow->quartilesAction, app->quartilesWindow},
        {app->mainWindow->comparisonAction, app->comparisonWindow}};
    // The same menu item is chosen twice: the first time it opens the window, the second time it
    // has to restore it from its minimised state. The assertions between the two make sure that
    // the window really was open and then minimised.
    for (const auto &[item, window] : windows) {
        SCOPED_TRACE(item->text().toStdString());
        chooseMenuItem(app->mainWindow->analysisMenu, item);
        ASSERT_TRUE(window->isVisible());
        // What the title bar's button asks of the window.
        window->showMinimized();
        settle();
        ASSERT_TRUE(window->isMinimized());
        chooseMenuItem(app->mainWindow->analysisMenu, item);
        settle();
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST(PlaceInside, MovesAWindowTheLeastDistanceIntoTheArea) {
    // 768 - 30 = 738 rows are left for windows.
    const QRect laptop(0, 0, 1366, 738); // a task bar takes the bottom 30 pixels
    struct Row {
        QRect outer;
        QPoint expected;
    } rows[] = {
        {{130, 192, 1040, 696}, {130, 42}},  // the designed place on a 1366 x 768 laptop
        {{130, 192, 1040, 696}, {130, 192}}, // on a large screen it stays (checked below)
        {{-20, 10, 300, 300}, {0, 10}},      {{1200, 600, 300, 300}, {1066, 438}},
        {{100, 100, 2000, 900}, {0, 0}}, // larger than the area: the top left corner stays inside
    };
    // The first two rows hold the same rectangle and differ in the area. On the laptop its bottom
    // edge would be at 192 + 696 = 888, so it moves up to 738 - 696 = 42, while x stays at 130
    // because 130 + 1040 = 1170 fits in 1366. In 1920 x 1040 it fits as it is.
    EXPECT_EQ(placeInside(rows[0].outer, laptop), rows[0].expected);
    EXPECT_EQ(placeInside(rows[1].outer, QRect(0, 0, 1920, 1040)), rows[1].expected);
    // The remaining rows share the laptop area. For example, a 300 x 300 window at (1200, 600)
    // sticks out on the right and below and moves to (1366 - 300, 738 - 300) = (1066, 438).
    for (std::size_t i = 2; i < std::size(rows); ++i)
        EXPECT_EQ(placeInside(rows[i].outer, laptop), rows[i].expected) << i;
}

TEST_F(InteractionTest, TheMainWindowStartsInsideTheScreen) {
    // The available geometry leaves out task bars and the like. The check covers the window's top
    // left corner, so it also holds on a screen smaller than the window.
    const QRect area = app->mainWindow->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(app->mainWindow->pos()))
        << app->mainWindow->pos().x() << "," << app->mainWindow->pos().y();
}

TEST_F(InteractionTest, DisabledMemosAreReadable) {
    for (platform::Memo *memo : {app->dataEntryWindow->instructionsMemo, app->guideTopicWindow->textMemo}) {
        ASSERT_FALSE(memo->isEnabled());
        const QImage img = memo->grab().toImage();
        // Sampled close to the bottom right corner, where the background is expected and not text.
        const QColor background = img.pixelColor(img.width() - 4, img.height() - 4);
        // The darkest pixel is the text's own colour (anti-aliased edges are lighter).
        int darkest = 255;
        // Three columns at either side are left out so that the memo's edges are not taken for
        // text.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 3; x < img.width() - 3; ++x)
                darkest = std::min(darkest, qGray(img.pixel(x, y)));
        EXPECT_EQ(darkest, 109) << memo->accessibleName().toStdString();
        // WCAG contrast of the text against what lies behind it.
        auto luminance = [](const QColor &c) {
            // Turns an sRGB channel from 0 to 1 into linear light; the weights below then add the
            // channels up to the relative luminance.
            auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        };
        const double bg = luminance(background);
        const double fg = luminance(QColor(darkest, darkest, darkest));
        // 4.5 is the WCAG minimum for normal text. On white, the grey 109 has a luminance of about
        // 0.153, which gives 1.05 / 0.203, or about 5.2. The background is the numerator, so text
        // lighter than its background would give less than 1 and fail.
        EXPECT_GE((bg + 0.05) / (fg + 0.05), 4.5);
    }
}

TEST_F(InteractionTest, TheChartKindCaptionSitsOnTheFrameLine) {
    platform::RadioGroup *group = app->mainWindow->chartKindGroup;
    const QImage img = group->grab().toImage();
    const QColor bg = group->palette().color(QPalette::Window);
    // Gives the topmost row with a pixel unlike the window background in the columns from x0 up to
    // but not including x1, or -1 if there is none.
    auto firstMarkedRow = [&](int x0, int x1) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (QColor(img.pixel(x, y)) != bg)
                    return y;
        return -1;
    };
    // The columns near the right end meet the frame's top line clear of the caption; those from 10
    // to 29 meet the caption. Comparing the two rows shows where the line runs relative to the
    // text.
    const int frameTop = firstMarkedRow(img.width() - 30, img.width() - 10);
    const int captionTop = firstMarkedRow(10, 30);
    const int captionHeight = QFontMetrics(group->font()).height();
    EXPECT_GT(frameTop, captionTop) << "the caption rises above the frame's top line";
    EXPECT_LT(frameTop, captionTop + captionHeight) << "and comes down below it";
}

TEST_F(InteractionTest, FileDialogsOpenInTheFolderOfTheLastFile) {
    // A second folder besides the fixture's own, so that the folder of the load and that of the
    // save can be told apart.
    QTemporaryDir other;
    app->mainWindow->loadAction->trigger(); // cancelled: no file chosen
    ASSERT_EQ(scripted.folders.size(), 1u);
    EXPECT_EQ(scripted.folders[0], QDir::homePath());
    load("1\n2\n");
    // The folder is recorded as the dialog opens, before its answer counts. This load therefore
    // still shows the home folder, and its own choice shows up in the next dialog.
    EXPECT_EQ(scripted.folders.back(), QDir::homePath()) << "a cancelled dialog chose no folder";

    app->mainWindow->dataEntryAction->trigger();
    scripted.fileAnswers = {other.filePath(qs("new.dat"))};
    click(app->dataEntryWindow->saveButton);
    ASSERT_TRUE(QFile::exists(other.filePath(qs("new.dat"))));
    EXPECT_EQ(scripted.folders.back(), tempDir.path()) << "the save dialog opened where the load was";

    // The save moved the remembered folder to the second one, so loading and saving share one
    // folder. The queue is empty again and this dialog is cancelled, but the folder it opened in
    // is still recorded.
    app->mainWindow->loadAction->trigger();
    EXPECT_EQ(scripted.folders.back(), other.path());
}

} // namespace
