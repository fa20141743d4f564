// The real save dialog: the file type chosen in it decides the suffix a name typed without one gets, and is
// reported back.
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using platform::qs;

namespace {

struct SaveCase {
    const char *name;
    int downs; // presses of the down key on the file type list
    const char *typed;
    const char *expected;
};

void PrintTo(const SaveCase &c, std::ostream *os) {
    *os << c.name;
}

class SaveDialog : public ::testing::TestWithParam<SaveCase> {};

// Answers the next real save dialog as a user does: `downs` presses of the down key on the file type list,
// then `typed` over the proposed name and Enter; in `folder` when one is given (as if the user went there).
void answerSaveDialog(int downs, const QString &typed, const QString &folder = QString()) {
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, downs, typed, folder] {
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
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    timer->start();
}

TEST_P(SaveDialog, TheChosenFileTypeGivesItsSuffix) {
    const SaveCase &c = GetParam();
    QTemporaryDir dir;
    answerSaveDialog(c.downs, qs(c.typed));
    platform::QtDialogs dialogs;
    const std::optional<platform::SaveChoice> chosen =
        dialogs.saveFile(nullptr, qs("PNG 画像|*.png|SVG 画像|*.svg|PDF 文書|*.pdf"),
                         {qs("png"), qs("svg"), qs("pdf")}, qs("chart.png"), dir.path());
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

struct TypedCase {
    const char *name;
    int downs;
    const char *typed;
    int fileType; // 0 PNG, 1 SVG, 2 PDF
};

void PrintTo(const TypedCase &c, std::ostream *os) {
    *os << c.name;
}

class TypedSuffix : public ::testing::TestWithParam<TypedCase> {};

// The file type the windows write: a typed suffix of one of the types wins over the type list; a name
// without one, or with another suffix, takes the list's type.
TEST_P(TypedSuffix, DecidesTheFileTypeOverTheList) {
    const TypedCase &c = GetParam();
    QTemporaryDir dir;
    answerSaveDialog(c.downs, qs(c.typed), dir.path());
    const std::optional<platform::SaveChoice> chosen =
        platform::chooseFileToSaveAs(nullptr, qs("PNG 画像|*.png|SVG 画像|*.svg|PDF 文書|*.pdf"),
                                     {qs("png"), qs("svg"), qs("pdf")}, qs("chart.png"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->path.startsWith(dir.filePath(qs(c.typed)))) << chosen->path.toStdString();
    EXPECT_EQ(chosen->filterIndex, c.fileType);
}

INSTANTIATE_TEST_SUITE_P(Names, TypedSuffix,
                         ::testing::Values(TypedCase{"svg_typed_list_on_png", 0, "x.svg", 1},
                                           TypedCase{"pdf_typed_in_capitals_list_on_svg", 1, "x.PDF", 2},
                                           TypedCase{"png_typed_list_on_pdf", 2, "x.png", 0},
                                           TypedCase{"no_suffix_list_on_svg", 1, "x", 1},
                                           TypedCase{"other_suffix_list_on_pdf", 2, "x.graph", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// The open dialog lists the sample data sets among its places: a click there and a typed name open one.
// Run from the build folder, as the tests are, the samples are the source tree's examples/.
TEST(OpenDialog, OffersTheSamplesAmongItsPlaces) {
    const QString samples = QDir::cleanPath(qs(KESTRILA_TEST_DATA "/../../examples"));
    QTemporaryDir elsewhere;
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, samples] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        auto *places = dialog->findChild<QListView *>(qs("sidebar"));
        auto *name = dialog->findChild<QLineEdit *>(qs("fileNameEdit"));
        const QModelIndexList rows =
            places ? places->model()->match(places->model()->index(0, 0), Qt::UserRole + 1,
                                            QUrl::fromLocalFile(samples), 1, Qt::MatchExactly)
                   : QModelIndexList();
        if (rows.isEmpty() || !name) {
            dialog->reject();
            return;
        }
        QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, places->visualRect(rows.front()).center());
        QTest::keyClicks(name, qs("heights.dat"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    timer->start();
    platform::QtDialogs dialogs;
    const std::optional<QString> chosen =
        dialogs.openFile(nullptr, qs("データファイル|*.dat|すべてのファイル|*.*"), elsewhere.path());
    ASSERT_TRUE(chosen.has_value()) << "no samples place in the dialog";
    EXPECT_EQ(*chosen, samples + qs("/heights.dat"));
}

} // namespace
