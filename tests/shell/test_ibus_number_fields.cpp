// The number fields under a live Japanese input method (IBus with Anthy), with the keys typed on the X
// server: once Anthy is switched on in a text field, it stays on for the whole desktop, and a number field
// the user moves to must still get plain digits and points.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "data/ComparisonWindow.h"
#include "data/DataEntryWindow.h"
#include "platform/Controls.h"
#include "platform/SpinField.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "table/DetailedTableWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using platform::qs;

namespace {

class InputMethodTest : public WindowFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        if (qEnvironmentVariable("KESTRILA_IBUS_ENGINE") != QLatin1String("anthy"))
            GTEST_SKIP() << "needs an IBus session with Anthy (ibus, ibus-anthy)";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs xdotool";
        WindowFixture::SetUp();
    }

    // xdotool, with the event loop running meanwhile: the input method answers the keys over D-Bus.
    static void xdotool(const QStringList &args) {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_TRUE(waitUntil([&] { return p.state() == QProcess::NotRunning; }, 20000));
        QTest::qWait(300);
    }
    static void type(const QString &text) {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    }
    static void key(const QString &keys) { xdotool({QStringLiteral("key"), keys}); }
    // A click of the real pointer in the middle of the widget, whose window is made the active one first.
    static void click(QWidget *w) {
        QWidget *window = w->window();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == window; }));
        const QPoint at = w->mapToGlobal(w->rect().center());
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
    }
    static QString textOf(QWidget *w) {
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            return spin->text();
        if (auto *memo = qobject_cast<platform::Memo *>(w))
            return memo->Text();
        return {};
    }
    // Anthy on in the main window's problem memo: its hiragana mode, as a pupil switches it on to write the
    // question.
    void switchAnthyOnInTheProblemMemo() {
        platform::Memo *memo = app->mainWindow->problemMemo;
        click(memo);
        // On a loaded machine the application's input context may reach the daemon only seconds after the
        // window is shown, and keys typed before are lost: a plain letter must arrive before Anthy is
        // switched on, or the switch itself may be the key that is lost.
        bool ready = false;
        for (int attempt = 0; attempt < 6 && !ready; ++attempt) {
            type(QStringLiteral("x"));
            ready = waitUntil([&] { return memo->Text().contains(QLatin1Char('x')); }, 5000);
        }
        ASSERT_TRUE(ready) << "no key reached the memo through the input method";
        key(QStringLiteral("ctrl+a"));
        key(QStringLiteral("BackSpace"));
        ASSERT_TRUE(waitUntil([&] { return memo->Text().isEmpty(); }));
        key(QStringLiteral("Zenkaku_Hankaku"));
        type(QStringLiteral("a"));
        key(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return memo->Text().contains(qs("あ")); }, 15000))
            << "Anthy did not switch on: " << memo->Text().toStdString();
    }
};

TEST_F(InputMethodTest, NumberFieldsTakePlainDigitsWhileAnthyIsOn) {
    scripted.fileAnswers = {writeFile(qs("d.dat"), "1\n6\n11\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    switchAnthyOnInTheProblemMemo();
    if (HasFatalFailure())
        return;
    MainWindow *main = app->mainWindow;

    // Reached by a click, and by Tab from the field before.
    click(main->classStartEdit);
    key(QStringLiteral("ctrl+a"));
    type(qs("154.2"));
    EXPECT_EQ(main->classStartEdit->text(), qs("154.2"));
    key(QStringLiteral("Tab"));
    ASSERT_EQ(QApplication::focusWidget(), main->classWidthEdit);
    type(qs("2.5"));
    EXPECT_EQ(main->classWidthEdit->text(), qs("2.5"));

    chooseMenuItem(main->fileMenu, main->dataEntryAction);
    chooseMenuItem(main->chartMenu, main->optionsAction);
    chooseMenuItem(main->analysisMenu, main->detailedTableAction);
    chooseMenuItem(main->analysisMenu, main->comparisonAction);
    settle();
    struct Row {
        QWidget *field;
        QString typed, expected;
    } rows[] = {
        {main->dataCountEdit, qs("40"), qs("40")},
        {app->dataEntryWindow->dataMemo, qs("154.2"), qs("154.2")},
        {app->optionsWindow->yStepSpin, qs("12"), qs("12")},
        {app->optionsWindow->xMaxEdit, qs("154.2"), qs("154.2")},
        {app->detailedTableWindow->placesSpin, qs("3"), qs("3")},
        {app->comparisonWindow->classStartEdit, qs("154.2"), qs("154.2")},
        {app->comparisonWindow->classWidthEdit, qs("2.5"), qs("2.5")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.field->accessibleName().toStdString());
        ASSERT_TRUE(r.field->isVisible());
        click(r.field);
        key(QStringLiteral("ctrl+a"));
        type(r.typed);
        EXPECT_EQ(textOf(r.field), r.expected);
    }

    // The text fields keep the input method: Anthy is still on where the pupil switched it on.
    click(main->problemMemo);
    key(QStringLiteral("ctrl+End"));
    type(QStringLiteral("ka"));
    key(QStringLiteral("Return"));
    EXPECT_TRUE(waitUntil([&] { return main->problemMemo->Text().endsWith(qs("か")); }))
        << main->problemMemo->Text().toStdString();
}

} // namespace
