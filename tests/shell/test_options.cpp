// The chart options window: the snapshot taken on activation, OK, Cancel, the title-bar close and the spin
// field's bounds.
#include "WindowFixture.h"

#include "platform/SpinEdit.h"
#include "platform/Text.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

namespace {

class OptionsWindow : public WindowFixture {
protected:
    // Makes a window the active one, as a click into it does.
    static void activate(QWidget *w) {
        w->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), w);
    }
    static void open() {
        Form2->N9->trigger();
        activate(Form6);
    }
    static void key(QWidget *w, int k, const QString &text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods, text);
        QApplication::sendEvent(w, &release);
    }
    // Replaces the spin field's text by typing, the focus in the field.
    static void typeIntoSpin(const QString &text) {
        Form6->SpinEdit1->setFocus();
        QApplication::processEvents();
        key(Form6->SpinEdit1, Qt::Key_A, {}, Qt::ControlModifier);
        key(Form6->SpinEdit1, Qt::Key_Backspace);
        for (QChar c : text)
            key(Form6->SpinEdit1, c.unicode(), QString(c));
    }
    static QString spinText() { return Form6->SpinEdit1->text(); }
};

TEST_F(OptionsWindow, StartsWithTheLayoutsValues) {
    EXPECT_EQ(Form6->windowTitle(), qs("ヒストグラムのオプション"));
    EXPECT_EQ(Form6->size(), QSize(324, 265));
    EXPECT_EQ(Form6->SpinEdit1->Value(), 5);
    EXPECT_TRUE(Form6->Edit1->text().isEmpty());
    EXPECT_TRUE(Form6->Edit2->text().isEmpty());
    EXPECT_TRUE(Form6->Edit3->text().isEmpty());
    EXPECT_FALSE(Form6->CheckBox1->isChecked());
    EXPECT_EQ(Form6->CheckBox1->text(), qs("階級の最小値や幅の表示"));
    EXPECT_EQ(Form6->Button2->text(), qs("キャンセル"));
    EXPECT_EQ(SavedYStep, 0);
    EXPECT_TRUE(SavedXUnit.isEmpty() && SavedYUnit.isEmpty() && SavedXMax.isEmpty());
}

TEST_F(OptionsWindow, ActivationTakesTheSnapshot) {
    Form6->SpinEdit1->SetValue(7);
    Form6->Edit1->setText(qs("cm"));
    Form6->Edit2->setText(qs("人"));
    Form6->Edit3->setText(qs("100"));
    open();
    EXPECT_EQ(SavedYStep, 7);
    EXPECT_EQ(SavedXUnit, qs("cm"));
    EXPECT_EQ(SavedYUnit, qs("人"));
    EXPECT_EQ(SavedXMax, qs("100"));
}

TEST_F(OptionsWindow, CancelPutsBackTheValuesOfTheLastActivation) {
    open();
    Form6->SpinEdit1->SetValue(12);
    Form6->Edit1->setText(qs("cm"));
    Form6->Edit2->setText(qs("人"));
    Form6->Edit3->setText(qs("30"));
    Form6->CheckBox1->setChecked(true);
    Form6->Button2->click();
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(Form6->SpinEdit1->Value(), 5);
    EXPECT_TRUE(Form6->Edit1->text().isEmpty());
    EXPECT_TRUE(Form6->Edit2->text().isEmpty());
    EXPECT_TRUE(Form6->Edit3->text().isEmpty());
    // The check box has no place in the snapshot.
    EXPECT_TRUE(Form6->CheckBox1->isChecked());
}

TEST_F(OptionsWindow, CancelKeepsEditsMadeBeforeTheWindowWasLastActivated) {
    open();
    Form6->SpinEdit1->SetValue(12);
    Form6->Edit1->setText(qs("cm"));
    activate(Form2);
    activate(Form6);
    Form6->Edit2->setText(qs("人"));
    Form6->Button2->click();
    EXPECT_EQ(Form6->SpinEdit1->Value(), 12);
    EXPECT_EQ(Form6->Edit1->text(), qs("cm"));
    EXPECT_TRUE(Form6->Edit2->text().isEmpty());
}

TEST_F(OptionsWindow, OkHidesAndKeepsTheEntriesWithATypedValueClamped) {
    open();
    typeIntoSpin(qs("25"));
    Form6->Edit1->setText(qs("kg"));
    // While the field is not left, the value is what its text holds.
    EXPECT_EQ(Form6->SpinEdit1->Value(), 25);
    Form6->Button1->click();
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(Form6->SpinEdit1->Value(), 20);
    EXPECT_EQ(spinText(), qs("20"));
    EXPECT_EQ(Form6->Edit1->text(), qs("kg"));
}

TEST_F(OptionsWindow, TheTitleBarCloseHidesAndKeepsTheEntries) {
    open();
    Form6->SpinEdit1->SetValue(9);
    Form6->Edit3->setText(qs("40"));
    EXPECT_TRUE(Form6->close());
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(Form6->SpinEdit1->Value(), 9);
    EXPECT_EQ(Form6->Edit3->text(), qs("40"));
    // Opened again, Cancel goes back to the kept entries.
    open();
    Form6->Edit3->setText(qs("50"));
    Form6->Button2->click();
    EXPECT_EQ(Form6->Edit3->text(), qs("40"));
    EXPECT_EQ(Form6->SpinEdit1->Value(), 9);
}

TEST_F(OptionsWindow, SpinFieldStaysWithin0And20) {
    open();
    struct Row {
        const char *typed;
        int whileTyping; // the value before the field is left
        int afterLeaving;
    };
    const Row rows[] = {{"25", 25, 20}, {"-4", -4, 0}, {"13", 13, 13},
                        {"", 0, 0},     {"-", 0, 0},   {"abc", 0, 0}};
    for (const Row &r : rows) {
        typeIntoSpin(qs(r.typed));
        EXPECT_EQ(Form6->SpinEdit1->Value(), r.whileTyping) << r.typed;
        Form6->Edit1->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(Form6->SpinEdit1->Value(), r.afterLeaving) << r.typed;
    }

    // Letters cannot be typed at all.
    typeIntoSpin(qs("7x"));
    EXPECT_EQ(spinText(), qs("7"));

    // Arrows step within the bounds; values set from code are clamped.
    Form6->SpinEdit1->SetValue(20);
    key(Form6->SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(Form6->SpinEdit1->Value(), 20);
    Form6->SpinEdit1->SetValue(0);
    key(Form6->SpinEdit1, Qt::Key_Down);
    EXPECT_EQ(Form6->SpinEdit1->Value(), 0);
    key(Form6->SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(Form6->SpinEdit1->Value(), 1);
    Form6->SpinEdit1->SetValue(99);
    EXPECT_EQ(Form6->SpinEdit1->Value(), 20);
    Form6->SpinEdit1->SetValue(-3);
    EXPECT_EQ(Form6->SpinEdit1->Value(), 0);
    // Cancel sets the snapshot from code, so it is clamped too.
    SavedYStep = 35;
    Form6->Button2->click();
    EXPECT_EQ(Form6->SpinEdit1->Value(), 20);
}

TEST_F(OptionsWindow, ControlsStandWhereTheLayoutPutsThemInTabOrder) {
    struct Row {
        QWidget *w;
        QRect r;
    };
    const Row rows[] = {{Form6->Label3, {56, 8, 193, 19}},     {Form6->Label1, {56, 51, 73, 13}},
                        {Form6->SpinEdit1, {144, 48, 57, 21}}, {Form6->Label2, {56, 75, 60, 13}},
                        {Form6->Edit1, {144, 72, 57, 20}},     {Form6->Label4, {56, 99, 60, 13}},
                        {Form6->Edit2, {144, 96, 57, 20}},     {Form6->Label5, {56, 126, 73, 13}},
                        {Form6->Edit3, {144, 122, 57, 20}},    {Form6->CheckBox1, {56, 161, 177, 25}},
                        {Form6->Button1, {56, 192, 73, 25}},   {Form6->Button2, {168, 192, 81, 25}}};
    for (const Row &row : rows)
        EXPECT_EQ(row.w->geometry(), row.r) << row.w->objectName().toStdString();
    QWidget *expected[] = {Form6->SpinEdit1, Form6->Edit1,     Form6->Edit2, Form6->Button1,
                           Form6->Button2,   Form6->CheckBox1, Form6->Edit3};
    // The next of these controls along the focus chain (labels and inner widgets lie between them).
    const auto next = [&](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (std::find(std::begin(expected), std::end(expected), w) == std::end(expected));
        return w;
    };
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_EQ(next(expected[i]), expected[i + 1]) << i;
}

} // namespace
