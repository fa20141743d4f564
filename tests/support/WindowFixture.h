#pragma once
// A fixture with the application's windows built offscreen and the scripted dialogs in place, plus a
// temporary folder for real files.
#include "ScriptedDialogs.h"
#include "shell/Application.h"

#include <QString>

class QAction;
class QWidget;
class QMenu;
class QRadioButton;
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// The application under test: built by WindowFixture::SetUp, gone after its TearDown.
extern Application *app;

class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the temporary folder (bytes as given) and returns its full path.
    QString writeFile(const QString &name, const std::string &bytes);
    QString tempPath(const QString &name) const;
    // Texts of the boxes shown so far, in order.
    QStringList boxTexts() const;

    platform::ScriptedDialogs scripted;
    QTemporaryDir tempDir;
};

// Readable failure output for Qt texts.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

// Clicks a radio item as a user does: on its circle (the empty rest of its row takes no click).
void clickRadioItem(QRadioButton *item);

// Clicks into a field, selects its text with Ctrl+A and types `text` over it, as a user does.
void typeOver(QWidget *field, const QString &text);

// Chooses `item` of `menu` as a user does: a click on the menu's title in the main window's menu bar, then a
// click on the item. A menu still open afterwards (the item was disabled) is closed with Escape.
void chooseMenuItem(QMenu *menu, QAction *item);

// Path of a fixture file under tests/fixtures.
QString testData(const QString &relative);
