/*
 * Builds a fresh application for each test and drives it with simulated mouse and key events.
 * SetUp installs the scripted dialogs before the application exists and TearDown removes them
 * last, so they cover its whole life. The input helpers process events before they return, so a
 * test can check the effect straight away.
 */
#include "WindowFixture.h"

#include "shell/Application.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

Application *app = nullptr;

void WindowFixture::SetUp() {
    platform::setDialogs(&scripted);
    app = new Application;
    app->mainWindow->show();
    QApplication::processEvents();
}

void WindowFixture::TearDown() {
    platform::discardPendingBoxes();
    platform::forgetDialogFolder();
    delete app;
    // Cleared so that nothing can reach the deleted application through the global.
    app = nullptr;
    // Chart copy windows have no owner; they go with the application.
    QList<QPointer<QWidget>> windows;
    // Only windows without a parent are collected, since a parent deletes its children itself.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    // Deleting one window may delete another in the list; its QPointer is then null and the delete
    // does nothing.
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    // The scripted dialogs are a member of the fixture, so the pointer must not outlast it.
    platform::setDialogs(nullptr);
}

QString WindowFixture::tempPath(const QString &name) const {
    return tempDir.filePath(name);
}

QString WindowFixture::writeFile(const QString &name, const std::string &bytes) {
    const QString path = tempPath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    // The size is passed along, so zero bytes in the data are written too.
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

QStringList WindowFixture::boxTexts() const {
    QStringList out;
    for (const auto &b : scripted.boxes)
        out << b.text;
    return out;
}

QString testData(const QString &relative) {
    return QString::fromUtf8(KESTRILA_TEST_DATA) + QLatin1Char('/') + relative;
}

void clickRadioItem(QRadioButton *item) {
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QApplication::processEvents();
}

void typeOver(QWidget *field, const QString &text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QApplication::processEvents();
}

void chooseMenuItem(QMenu *menu, QAction *item) {
    QMenuBar *bar = app->mainWindow->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    // A failed assertion leaves only this helper; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(menu->isVisible()) << "the menu opens";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    if (menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
}
