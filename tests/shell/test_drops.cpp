// Files dropped on the main window: one data file or table is loaded as after the load's file dialog;
// anything else is refused before the drop, without a box.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <memory>

using platform::qs;

namespace {

// Plays a drag by sending the events to a widget directly, without a real pointer. Both groups of
// cases, the files that load and those refused, go through the same helper.
class DropTest : public WindowFixture {
  protected:
    // The events keep only a pointer to the data, so the caller has to hold the result until the
    // last event has been sent.
    static std::unique_ptr<QMimeData> files(const QList<QUrl> &urls) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(urls);
        return data;
    }
    // A drag that enters `target` and, when it is taken, drops there; true when the drop was taken.
    static bool dragAndDrop(QWidget *target, const QMimeData &data, bool *entered = nullptr) {
        const QPoint at(target->width() / 2, target->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Enter, move and drop are sent in the order Qt delivers them in a real drag, and a
        // refused enter ends it: no move or drop follows.
        QApplication::sendEvent(target, &enter);
        // Lets the caller tell a drag refused at the edge from a drop refused at the end; the
        // return value is false for both.
        if (entered)
            *entered = enter.isAccepted();
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        EXPECT_TRUE(move.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        settle();
        return drop.isAccepted();
    }
    // One row of the data grid as five texts; cells without a value come out as empty strings.
    std::vector<std::string> gridRow(int row) const {
        std::vector<std::string> out;
        for (int c = 0; c < 5; ++c)
            out.push_back(app->mainWindow->dataGrid->CellText(c, row));
        return out;
    }
};

// `name` becomes the last part of the test's name, so it holds only letters and underscores.
struct DropCase {
    const char *name;
    const char *file;
    const char *target; // where the cursor is: the window itself or a control over it
};

// Any name other than the two controls, "window" among them, stands for the main window itself.
QWidget *targetWidget(const char *target) {
    const std::string t = target;
    if (t == "fileNameEdit")
        return app->mainWindow->fileNameEdit;
    if (t == "dataGrid")
        return app->mainWindow->dataGrid;
    return app->mainWindow;
}

class DropOneDataFile : public DropTest, public ::testing::WithParamInterface<DropCase> {};

// The same six values under different file names and drop targets. The outcome may depend neither
// on the case of the suffix nor on the control under the cursor.
TEST_P(DropOneDataFile, LoadsItAsTheFileDialogWould) {
    const QString path = writeFile(qs(GetParam().file), "3\n5\n5\n7\n10\n12\n");
    const auto data = files({QUrl::fromLocalFile(path)});
    EXPECT_TRUE(dragAndDrop(targetWidget(GetParam().target), *data));
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    // An empty list of filters shows that no file dialog was opened: the path came from the drop
    // alone.
    EXPECT_TRUE(scripted.fileFilters.empty()) << "no file dialog";
    EXPECT_EQ(app->mainWindow->fileNameEdit->text(), path);
    EXPECT_EQ(app->mainWindow->dataCountEdit->text(), qs("6"));
    // The values fill the grid row by row in the order of the file: five in the first row, the
    // sixth in the second, the rest empty.
    EXPECT_EQ(gridRow(0), (std::vector<std::string>{"3", "5", "5", "7", "10"}));
    EXPECT_EQ(gridRow(1), (std::vector<std::string>{"12", "", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(Drops, DropOneDataFile,
                         ::testing::Values(DropCase{"on_the_window", "heights.dat", "window"},
                                           DropCase{"upper_case_suffix", "HEIGHTS.DAT", "window"},
                                           DropCase{"on_the_file_name_field", "heights.Dat", "fileNameEdit"},
                                           DropCase{"on_the_data_grid", "heights.dat", "dataGrid"},
                                           DropCase{"a_table", "heights.csv", "window"},
                                           DropCase{"a_text_table", "heights.txt", "window"},
                                           DropCase{"a_table_on_the_data_grid", "heights.TSV", "dataGrid"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Loads the same broken file twice, by drop and by dialog, and compares the two outcomes. The
// wording of the box is not written here, so only a difference between the two ways fails.
TEST_F(DropTest, AFailingFileShowsTheLoadsOwnBoxOnce) {
    const QString path = writeFile(qs("bad.dat"), "1\n2\nabc\n4\n");
    const auto data = files({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(dragAndDrop(app->mainWindow, *data));
    // Copied before the list is cleared, because the second load writes its box into the same
    // list.
    const std::vector<platform::BoxRecord> dropped = scripted.boxes;
    const QString droppedName = app->mainWindow->fileNameEdit->text();
    const auto droppedRows = std::make_pair(gridRow(0), gridRow(1));

    scripted.boxes.clear();
    scripted.fileAnswers = {path};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(dropped.size(), 1u);
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(dropped[0].kind, scripted.boxes[0].kind);
    EXPECT_EQ(dropped[0].caption, scripted.boxes[0].caption);
    EXPECT_EQ(dropped[0].text, scripted.boxes[0].text);
    EXPECT_EQ(droppedName, app->mainWindow->fileNameEdit->text());
    EXPECT_EQ(droppedRows, std::make_pair(gridRow(0), gridRow(1)));
}

// Either `urls` or `text` is filled; a case with `text` and no URLs is a drag of words, not of a
// file.
struct RefusedCase {
    const char *name;
    std::vector<const char *> urls; // names in the temporary folder, or whole URLs
    const char *text;               // plain text dragged instead; nullptr: none
    const char *target;
};

class DropRefused : public DropTest, public ::testing::WithParamInterface<RefusedCase> {};

// Checks the refusal twice: at the enter event, where the cursor shows it, and for a drop sent
// without regard to it.
TEST_P(DropRefused, TheDragIsNotTakenAndNothingHappens) {
    const RefusedCase &c = GetParam();
    // The files really exist, so a refusal cannot come from a missing file.
    writeFile(qs("a.dat"), "1\n");
    writeFile(qs("b.dat"), "2\n");
    writeFile(qs("a.pdf"), "1\n");
    // A folder whose name ends like a data file: judging by the suffix alone would take it.
    QDir(tempDir.path()).mkdir(qs("folder.dat"));
    QList<QUrl> urls;
    // An entry with :// is used as a whole URL; any other is a name in the temporary folder and
    // becomes a local file's URL.
    for (const char *u : c.urls)
        urls << (qs(u).contains(qs("://")) ? QUrl(qs(u)) : QUrl::fromLocalFile(tempPath(qs(u))));
    auto data = files(urls);
    if (c.text)
        data->setText(qs(c.text));
    QWidget *target = targetWidget(c.target);

    // Starts as true, so the check below holds only if the helper has really written the refusal.
    bool entered = true;
    EXPECT_FALSE(dragAndDrop(target, *data, &entered));
    EXPECT_FALSE(entered) << "the cursor shows the drop refused";
    // A drop that arrives all the same (a drag source that ignores the refusal) does nothing either.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    settle();
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_TRUE(scripted.fileFilters.empty());
    EXPECT_EQ(app->mainWindow->fileNameEdit->text(), QString()) << "neither loaded nor typed into the field";
    // Five empty strings: the first row of the data grid is still blank.
    EXPECT_EQ(gridRow(0), std::vector<std::string>(5));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropRefused,
    ::testing::Values(
        RefusedCase{"two_data_files", {"a.dat", "b.dat"}, nullptr, "window"},
        RefusedCase{"two_data_files_on_the_file_name_field", {"a.dat", "b.dat"}, nullptr, "fileNameEdit"},
        RefusedCase{"a_document", {"a.pdf"}, nullptr, "window"},
        RefusedCase{"a_document_on_the_data_grid", {"a.pdf"}, nullptr, "dataGrid"},
        RefusedCase{"a_folder_named_like_a_data_file", {"folder.dat"}, nullptr, "window"},
        RefusedCase{"a_remote_file", {"https://example.org/a.dat"}, nullptr, "window"},
        RefusedCase{"a_file_name_as_plain_text", {}, "a.dat", "window"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
