// The chart options window: the snapshot taken on activation, OK, Cancel, the title-bar close and the spin
// field's bounds.
#include "WindowFixture.h"

#include "platform/SpinField.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

namespace {

// Each test runs on the application's own options window, reached through app, and compares its
// controls and its snapshot member before and after the window is left. Activation is what fills
// the snapshot, so most tests call open() first and change the controls afterwards; values set
// earlier become part of the snapshot. Controls are changed either from code, with setValue() and
// setText(), or by key events sent through typeIntoSpin(), because the spin field treats the two
// differently: a value from code is clamped at once, a typed one when the field is left. Cancel
// writes the snapshot back, while OK and the title-bar close keep the entries.
class OptionsWindowTest : public WindowFixture {
  protected:
    // Makes a window the active one, as a click into it does.
    static void activate(QWidget *w) {
        w->activateWindow();
        // Activation arrives as an event, so the queue has to run before the active window is
        // compared.
        QApplication::processEvents();
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_EQ(QApplication::activeWindow(), w);
    }
    // Goes through the menu action as a user would, then makes sure of the activation on which the
    // snapshot depends.
    static void open() {
        app->mainWindow->optionsAction->trigger();
        activate(app->optionsWindow);
    }
    // Sends the press and the release straight to the widget and waits for both to be handled, so
    // the result can be read right after the call. The text is what an edit field inserts; k alone
    // serves for shortcuts and arrows.
    static void key(QWidget *w, int k, const QString &text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods, text);
        QApplication::sendEvent(w, &release);
    }
    // Replaces the spin field's text by typing, the focus in the field.
    static void typeIntoSpin(const QString &text) {
        app->optionsWindow->yStepSpin->setFocus();
        QApplication::processEvents();
        // Ctrl+A and Backspace empty the field first, so an empty text leaves it blank and nothing
        // of an earlier entry is mixed in.
        key(app->optionsWindow->yStepSpin, Qt::Key_A, {}, Qt::ControlModifier);
        key(app->optionsWindow->yStepSpin, Qt::Key_Backspace);
        // For digits and the minus sign the Unicode value is also the Qt key code; letters rely on
        // the text argument.
        for (QChar c : text)
            key(app->optionsWindow->yStepSpin, c.unicode(), QString(c));
    }
    // The raw text, for cases where typedValue() would not show what the field really displays.
    static QString spinText() { return app->optionsWindow->yStepSpin->text(); }
};

TEST_F(OptionsWindowTest, StartsWithTheLayoutsValues) {
    EXPECT_EQ(app->optionsWindow->windowTitle(), qs("ヒストグラムのオプション"));
    EXPECT_EQ(app->optionsWindow->size(), QSize(324, 265));
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 5);
    EXPECT_TRUE(app->optionsWindow->xUnitEdit->text().isEmpty());
    EXPECT_TRUE(app->optionsWindow->yUnitEdit->text().isEmpty());
    EXPECT_TRUE(app->optionsWindow->xMaxEdit->text().isEmpty());
    EXPECT_FALSE(app->optionsWindow->titleCheck->isChecked());
    EXPECT_EQ(app->optionsWindow->titleCheck->text(), qs("階級の最小値や幅の表示"));
    EXPECT_EQ(app->optionsWindow->cancelButton->text(), qs("キャンセル"));
    // The spin field already holds 5 while the snapshot still has 0: no activation has filled it
    // yet.
    EXPECT_EQ(app->optionsWindow->snapshot.yStep, 0);
    EXPECT_TRUE(app->optionsWindow->snapshot.xUnit.isEmpty() &&
                app->optionsWindow->snapshot.yUnit.isEmpty() && app->optionsWindow->snapshot.xMax.isEmpty());
}

TEST_F(OptionsWindowTest, ActivationTakesTheSnapshot) {
    app->optionsWindow->yStepSpin->setValue(7);
    app->optionsWindow->xUnitEdit->setText(qs("cm"));
    app->optionsWindow->yUnitEdit->setText(qs("人"));
    app->optionsWindow->xMaxEdit->setText(qs("100"));
    // The values were set while the window was closed, so this activation is what copies them.
    open();
    EXPECT_EQ(app->optionsWindow->snapshot.yStep, 7);
    EXPECT_EQ(app->optionsWindow->snapshot.xUnit, qs("cm"));
    EXPECT_EQ(app->optionsWindow->snapshot.yUnit, qs("人"));
    EXPECT_EQ(app->optionsWindow->snapshot.xMax, qs("100"));
}

TEST_F(OptionsWindowTest, CancelPutsBackTheValuesOfTheLastActivation) {
    open();
    // 12 lies within the bounds, so the 5 expected after Cancel can come only from the snapshot,
    // not from clamping.
    app->optionsWindow->yStepSpin->setValue(12);
    app->optionsWindow->xUnitEdit->setText(qs("cm"));
    app->optionsWindow->yUnitEdit->setText(qs("人"));
    app->optionsWindow->xMaxEdit->setText(qs("30"));
    app->optionsWindow->titleCheck->setChecked(true);
    app->optionsWindow->cancelButton->click();
    EXPECT_FALSE(app->optionsWindow->isVisible());
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 5);
    EXPECT_TRUE(app->optionsWindow->xUnitEdit->text().isEmpty());
    EXPECT_TRUE(app->optionsWindow->yUnitEdit->text().isEmpty());
    EXPECT_TRUE(app->optionsWindow->xMaxEdit->text().isEmpty());
    // The check box has no place in the snapshot.
    EXPECT_TRUE(app->optionsWindow->titleCheck->isChecked());
}

TEST_F(OptionsWindowTest, CancelKeepsEditsMadeBeforeTheWindowWasLastActivated) {
    open();
    app->optionsWindow->yStepSpin->setValue(12);
    app->optionsWindow->xUnitEdit->setText(qs("cm"));
    // The window has to lose the activation first, since activating the active window again would
    // bring no new snapshot. The second snapshot holds 12, "cm" and an empty Y unit, so Cancel
    // takes back only the text entered after it.
    activate(app->mainWindow);
    activate(app->optionsWindow);
    app->optionsWindow->yUnitEdit->setText(qs("人"));
    app->optionsWindow->cancelButton->click();
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 12);
    EXPECT_EQ(app->optionsWindow->xUnitEdit->text(), qs("cm"));
    EXPECT_TRUE(app->optionsWindow->yUnitEdit->text().isEmpty());
}

TEST_F(OptionsWindowTest, OkHidesAndKeepsTheEntriesWithATypedValueClamped) {
    open();
    typeIntoSpin(qs("25"));
    // setText() does not move the focus, so the spin field is still being edited and keeps its 25.
    app->optionsWindow->xUnitEdit->setText(qs("kg"));
    // While the field is not left, the value is what its text holds.
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 25);
    // click() does not take the focus as a mouse press can, so the clamping from 25 to 20 must
    // follow from OK itself or from the hiding.
    app->optionsWindow->okButton->click();
    EXPECT_FALSE(app->optionsWindow->isVisible());
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 20);
    EXPECT_EQ(spinText(), qs("20"));
    EXPECT_EQ(app->optionsWindow->xUnitEdit->text(), qs("kg"));
}

TEST_F(OptionsWindowTest, TheTitleBarCloseHidesAndKeepsTheEntries) {
    open();
    app->optionsWindow->yStepSpin->setValue(9);
    app->optionsWindow->xMaxEdit->setText(qs("40"));
    // close() returns true when the window accepts it. The object must outlive the closing,
    // because its controls are read below and it is opened again.
    EXPECT_TRUE(app->optionsWindow->close());
    EXPECT_FALSE(app->optionsWindow->isVisible());
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 9);
    EXPECT_EQ(app->optionsWindow->xMaxEdit->text(), qs("40"));
    // Opened again, Cancel goes back to the kept entries.
    open();
    // The second activation stored 9 and "40", so Cancel drops just this "50".
    app->optionsWindow->xMaxEdit->setText(qs("50"));
    app->optionsWindow->cancelButton->click();
    EXPECT_EQ(app->optionsWindow->xMaxEdit->text(), qs("40"));
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 9);
}

TEST_F(OptionsWindowTest, SpinFieldStaysWithin0And20) {
    open();
    struct Row {
        const char *typed;
        int whileTyping; // the value before the field is left
        int afterLeaving;
    };
    // "25" and "-4" show that typing may pass either bound until the field is left. An empty field
    // and a lone minus sign count as 0, and "abc" leaves the field empty, which gives 0 as well.
    const Row rows[] = {{"25", 25, 20}, {"-4", -4, 0}, {"13", 13, 13},
                        {"", 0, 0},     {"-", 0, 0},   {"abc", 0, 0}};
    for (const Row &r : rows) {
        typeIntoSpin(qs(r.typed));
        EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), r.whileTyping) << r.typed;
        // Moving the focus to another control is what leaves the field and triggers the clamping.
        app->optionsWindow->xUnitEdit->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), r.afterLeaving) << r.typed;
    }

    // Letters cannot be typed at all.
    typeIntoSpin(qs("7x"));
    // The text is compared, to show that the x was refused and not just ignored in the number.
    EXPECT_EQ(spinText(), qs("7"));

    // Arrows step within the bounds; values set from code are clamped.
    app->optionsWindow->yStepSpin->setValue(20);
    key(app->optionsWindow->yStepSpin, Qt::Key_Up);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 20);
    app->optionsWindow->yStepSpin->setValue(0);
    key(app->optionsWindow->yStepSpin, Qt::Key_Down);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 0);
    // One step up gives 1, so the Down at 0 left no hidden -1 behind, from which Up would reach
    // only 0.
    key(app->optionsWindow->yStepSpin, Qt::Key_Up);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 1);
    // Unlike typed text, a value from code is clamped without the field being left: 99 reads as 20
    // and -3 as 0 at once.
    app->optionsWindow->yStepSpin->setValue(99);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 20);
    app->optionsWindow->yStepSpin->setValue(-3);
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 0);
    // Cancel sets the snapshot from code, so it is clamped too.
    app->optionsWindow->snapshot.yStep = 35;
    // No activation may come between setting the 35 and this click, or a new snapshot would
    // overwrite it.
    app->optionsWindow->cancelButton->click();
    EXPECT_EQ(app->optionsWindow->yStepSpin->typedValue(), 20);
}

TEST_F(OptionsWindowTest, ControlsStandWhereTheLayoutPutsThemInTabOrder) {
    struct Row {
        QWidget *w;
        QRect r;
    };
    const Row rows[] = {{app->optionsWindow->headingLabel, {56, 8, 193, 19}},
                        {app->optionsWindow->yStepLabel, {56, 51, 73, 13}},
                        {app->optionsWindow->yStepSpin, {144, 48, 57, 21}},
                        {app->optionsWindow->xUnitLabel, {56, 75, 60, 13}},
                        {app->optionsWindow->xUnitEdit, {144, 72, 57, 20}},
                        {app->optionsWindow->yUnitLabel, {56, 99, 60, 13}},
                        {app->optionsWindow->yUnitEdit, {144, 96, 57, 20}},
                        {app->optionsWindow->xMaxLabel, {56, 126, 73, 13}},
                        {app->optionsWindow->xMaxEdit, {144, 122, 57, 20}},
                        {app->optionsWindow->titleCheck, {56, 161, 177, 25}},
                        {app->optionsWindow->okButton, {56, 192, 73, 25}},
                        {app->optionsWindow->cancelButton, {168, 192, 81, 25}}};
    for (const Row &row : rows)
        EXPECT_EQ(row.w->geometry(), row.r) << row.w->objectName().toStdString();
    // The tab order is not the order on screen: the check box and the X maximum come after both
    // buttons, although they stand above them.
    QWidget *expected[] = {app->optionsWindow->yStepSpin,    app->optionsWindow->xUnitEdit,
                           app->optionsWindow->yUnitEdit,    app->optionsWindow->okButton,
                           app->optionsWindow->cancelButton, app->optionsWindow->titleCheck,
                           app->optionsWindow->xMaxEdit};
    // The next of these controls along the focus chain (labels and inner widgets lie between them).
    const auto next = [&](QWidget *w) {
        // Steps once before testing, so a control is not returned as its own successor. The focus
        // chain is a ring, so the loop ends at the latest when it comes back to the control it
        // started from.
        do
            w = w->nextInFocusChain();
        while (std::find(std::begin(expected), std::end(expected), w) == std::end(expected));
        return w;
    };
    // Stops one short of the end: the way from the last control back to the first is not compared.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_EQ(next(expected[i]), expected[i + 1]) << i;
}

} // namespace
