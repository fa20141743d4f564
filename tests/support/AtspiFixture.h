#pragma once
// The windows as a screen reader reads them: the application on the X server, in a D-Bus session of its
// own with the accessibility bus (tests named test_atspi_*), read by another process with pyatspi through
// scripts/a11y-dump.py.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class AtspiTest : public WindowFixture {
  protected:
    static inline const QString kPython = QStringLiteral("/usr/bin/python3");

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        QProcess probe;
        probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            GTEST_SKIP() << "needs python3-pyatspi";
        WindowFixture::SetUp();
        app->mainWindow->show();
        settle();
        // The bridge finds the accessibility bus on its own, shortly after start.
        QElapsedTimer t;
        t.start();
        while (!QAccessible::isActive() && t.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!QAccessible::isActive())
            GTEST_SKIP() << "needs the accessibility bus (a D-Bus session with at-spi2-core)";
    }
    // Runs the dump script with `arguments` while this process keeps answering the bus; its output.
    static QByteArray runDump(const QStringList &arguments) {
        QProcess p;
        p.start(kPython, QStringList{QStringLiteral(KESTRILA_A11Y_DUMP), QStringLiteral("--app"),
                                     QCoreApplication::applicationName()} +
                             arguments);
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (p.state() != QProcess::NotRunning)
            loop.exec();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }
    // The tree as the dump script reads it from the bus.
    static QJsonObject readFromTheBus() {
        return QJsonDocument::fromJson(runDump({QStringLiteral("--json")})).object();
    }
    // The nodes of the window named `window` (its accessible name) with the role (any when empty) and name
    // given.
    static QList<QJsonObject> nodes(const QJsonObject &tree, const QString &window, const QString &role,
                                    const QString &name) {
        QList<QJsonObject> found;
        for (const QJsonValue &v : tree.value(QStringLiteral("nodes")).toArray()) {
            const QJsonObject node = v.toObject();
            if (node.value(QStringLiteral("window")).toString() == window &&
                (role.isEmpty() || node.value(QStringLiteral("role")).toString() == role) &&
                node.value(QStringLiteral("name")).toString() == name)
                found << node;
        }
        return found;
    }
    // The one such node's description (a failure when there is not exactly one).
    static QString descriptionOf(const QJsonObject &tree, const QString &window, const QString &role,
                                 const QString &name) {
        const QList<QJsonObject> found = nodes(tree, window, role, name);
        EXPECT_EQ(found.size(), 1) << window.toStdString() << " " << role.toStdString() << " "
                                   << name.toStdString();
        return found.isEmpty() ? QString() : found.front().value(QStringLiteral("description")).toString();
    }
    // The data of 23 heights, loaded with the main window's button, and its table built with relative
    // frequencies.
    void loadAndBuild() {
        std::string values;
        for (int i = 0; i < 23; ++i)
            values += std::to_string(140 + (i * 37) % 31) + "." + std::to_string(i % 10) + "\n";
        scripted.fileAnswers = {writeFile(QStringLiteral("h.dat"), values)};
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        QTest::mouseClick(app->mainWindow->relativeCheck, Qt::LeftButton);
        QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
        settle();
        ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(platform::qs("|")).toStdString();
    }
    static void expectSameCells(const QJsonObject &tables, const platform::StringGrid *g) {
        const QJsonObject t = tables.value(g->accessibleName()).toObject();
        ASSERT_FALSE(t.isEmpty()) << "no table named " << g->accessibleName().toStdString();
        ASSERT_EQ(t.value(QStringLiteral("rows")).toInt(), g->RowCount());
        ASSERT_EQ(t.value(QStringLiteral("columns")).toInt(), g->ColCount());
        const QJsonArray rows = t.value(QStringLiteral("cells")).toArray();
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                EXPECT_EQ(rows[r].toArray()[c].toString(), g->Cells(c, r))
                    << g->accessibleName().toStdString() << " " << r << "," << c;
        if (g->FixedRows() > 0) {
            EXPECT_EQ(t.value(QStringLiteral("columnDescriptions")).toArray()[0].toString(), g->Cells(0, 0));
        }
    }
};
