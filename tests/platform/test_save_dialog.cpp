// The real save dialog: the file type chosen in it decides the suffix a name typed without one gets, and is
// reported back.
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::qs;

namespace {

struct SaveCase {
    const char *name;
    int downs; // presses of the down key on the file type list
    const char *typed;
    const char *expected;
};

void PrintTo(const SaveCase &c, std::ostream *os) { *os << c.name; }

class SaveDialog : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveDialog, TheChosenFileTypeGivesItsSuffix) {
    const SaveCase &c = GetParam();
    QTemporaryDir dir;
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &c] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        auto *types = dialog->findChild<QComboBox *>(qs("fileTypeCombo"));
        auto *name = dialog->findChild<QLineEdit *>(qs("fileNameEdit"));
        if (!types || !name) {
            dialog->reject();
            return;
        }
        for (int i = 0; i < c.downs; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, qs(c.typed));
        QTest::keyClick(name, Qt::Key_Return);
    });
    timer->start();
    platform::QtDialogs dialogs;
    const std::optional<platform::SaveChoice> chosen =
        dialogs.saveFile(nullptr, qs("PNG 画像|*.png|SVG 画像|*.svg|PDF 文書|*.pdf"), {qs("png"), qs("svg"), qs("pdf")},
                         qs("chart.png"), dir.path());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, dir.filePath(qs(c.expected)));
    EXPECT_EQ(chosen->filterIndex, c.downs);
}

INSTANTIATE_TEST_SUITE_P(Types, SaveDialog,
                         ::testing::Values(SaveCase{"png", 0, "graph", "graph.png"},
                                           SaveCase{"svg", 1, "graph", "graph.svg"},
                                           SaveCase{"pdf", 2, "graph", "graph.pdf"},
                                           SaveCase{"typed_suffix_kept", 1, "graph.svg", "graph.svg"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
