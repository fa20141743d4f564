// The data entry window: layout, saving the .dat / .prob pair byte for byte, and the failures of a save.
#include "PermissionsApply.h"
#include "WindowFixture.h"

#include "data/DataEntryWindow.h"
#include "platform/Text.h"
#include "runtime/Cp932.h"
#include "runtime/TextFile.h"
#include "shell/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::BoxKind;
using platform::qs;
using platform::ss;

namespace {

// Opens without text translation, so CR LF pairs come back as they lie on disk. A file that cannot
// be opened gives "<missing>" rather than an empty string, which keeps a file that was never
// written apart from the empty data file that the EmptyDataMemo case expects.
std::string fileBytes(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

// Types text into a memo at the start of its text, as a user clicking into the first line would.
void typeAtStart(platform::Memo *memo, const QString &text) {
    QTextCursor c = memo->textCursor();
    c.movePosition(QTextCursor::Start);
    // textCursor() hands out a copy, so moving it has no effect on the memo until it is set back.
    // Without this line the text would go in wherever the cursor stood before.
    memo->setTextCursor(c);
    memo->insertPlainText(text);
}

// Pastes text at the end of a memo (the clipboard's CR LF line ends included).
void pasteAtEnd(platform::Memo *memo, const QString &text) {
    QTextCursor c = memo->textCursor();
    c.movePosition(QTextCursor::End);
    memo->setTextCursor(c);
    memo->insertPlainText(text);
}

// Builds the expected box text for a file that could not be created: the absolute path in quotes,
// a fixed sentence, then the reason. It goes through errorBoxText, so the tests compare against
// the message in the form that function gives it.
std::string cannotCreate(const QString &path, const std::string &reason) {
    return ss(platform::errorBoxText(qs("ファイル \"") + QFileInfo(path).absoluteFilePath() +
                                     qs("\" を作成できません。") + qs(reason)));
}

} // namespace

// Shared base of the data entry tests. Each test starts with the window already showing, and works
// by queueing dialog answers, pressing the real buttons, and then checking the recorded boxes and
// the files in the temporary folder.
class DataEntryTest : public WindowFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the next line already reaches through app to the
        // main window.
        WindowFixture::SetUp();
        app->mainWindow->dataEntryAction->trigger(); // データの作成
    }
    // Answers the save dialog with `name` (in the temporary folder unless absolute) and presses 保存.
    void saveAs(const QString &name) {
        // The answer is queued before the click, since click() runs the whole save before it
        // returns and the dialog takes its answer during that time. For the same reason, boxes and
        // files can be checked right after saveAs.
        scripted.fileAnswers.push_back(QDir::isAbsolutePath(name) ? name : tempPath(name));
        app->dataEntryWindow->saveButton->click();
    }
    // Lists hidden entries and folders too, so a temporary file left behind under a dotted name
    // would show up in the counts. Sorting is by name with case respected, which puts capitals
    // before small letters.
    QStringList filesInTemp() const {
        return QDir(tempDir.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
};

TEST_F(DataEntryTest, LayoutAndStartState) {
    EXPECT_TRUE(app->dataEntryWindow->isVisible());
    EXPECT_EQ(app->dataEntryWindow->windowTitle(), qs("Form5"));
    EXPECT_EQ(app->dataEntryWindow->size(), clientSizeForOuter(619, 607));
    EXPECT_EQ(app->dataEntryWindow->font().pixelSize(), 11);
    struct Row {
        QWidget *w;
        QRect r;
        int fontPixels;
    };
    // Each rectangle is x, y, width and height relative to the parent. The save button at x 73
    // with width 137 ends before 210, well left of the cancel button at 264.
    const Row rows[] = {
        {app->dataEntryWindow->dataMemo, {32, 113, 225, 296}, 11},
        {app->dataEntryWindow->saveButton, {73, 496, 137, 33}, 11},
        {app->dataEntryWindow->instructionsMemo, {73, 8, 328, 57}, 19},
        {app->dataEntryWindow->cancelButton, {264, 496, 113, 33}, 11},
        {app->dataEntryWindow->excelHelpButton, {80, 71, 137, 25}, 11},
        {app->dataEntryWindow->problemMemo, {320, 128, 273, 81}, 16},
    };
    for (const Row &row : rows) {
        // The trace gives only the widget's class, so rows that share a class are told apart by
        // the expected values in the failure message.
        SCOPED_TRACE(row.w->metaObject()->className());
        EXPECT_EQ(row.w->geometry(), row.r);
        EXPECT_EQ(row.w->font().pixelSize(), row.fontPixels);
    }
    EXPECT_EQ(app->dataEntryWindow->saveButton->text(), qs("保存"));
    EXPECT_EQ(app->dataEntryWindow->cancelButton->text(), qs("キャンセル"));
    EXPECT_EQ(app->dataEntryWindow->excelHelpButton->text(), qs("Excelデータの使い方"));
    EXPECT_EQ(app->dataEntryWindow->problemLabel->text(), qs("このデータをつかって解決すべき問題"));
    // The label keeps its place and grows only when its caption would clip.
    EXPECT_EQ(app->dataEntryWindow->problemLabel->pos(), QPoint(336, 96));
    EXPECT_EQ(app->dataEntryWindow->problemLabel->height(), 19);
    EXPECT_GE(app->dataEntryWindow->problemLabel->width(), 225);
    EXPECT_GE(app->dataEntryWindow->problemLabel->width(),
              app->dataEntryWindow->problemLabel->sizeHint().width());
    EXPECT_EQ(app->dataEntryWindow->problemLabel->font().pixelSize(), 16);
    // Both instructions stay on their own line, visible in the disabled box.
    EXPECT_EQ(app->dataEntryWindow->instructionsMemo->document()->blockCount(), 2);
    // blockCount counts paragraphs and lineCount counts lines as laid out, so 2 for both shows
    // that neither instruction wraps at this width and font.
    EXPECT_EQ(app->dataEntryWindow->instructionsMemo->document()->lineCount(), 2);
    EXPECT_FALSE(app->dataEntryWindow->instructionsMemo->isEnabled());
    EXPECT_EQ(app->dataEntryWindow->instructionsMemo->Text(),
              qs("下の箱の中に，データを入力してください。\r\nデータは，1行に一つずつ入れてください。"));
    EXPECT_TRUE(app->dataEntryWindow->dataMemo->Text().isEmpty());
    // The problem memo starts as a single line break, not empty. That is why a save with an
    // untouched memo writes "\r\n" to the problem file, and why the line count is 2: an empty line
    // before the break and one after it.
    EXPECT_EQ(app->dataEntryWindow->problemMemo->Text(), qs("\r\n"));
    EXPECT_EQ(app->dataEntryWindow->problemMemo->LineCount(), 2);
    EXPECT_TRUE(app->dataEntryWindow->dataMemo->isEnabled());
    EXPECT_FALSE(app->dataEntryWindow->problemMemo->isReadOnly());
}

// One save, what the memos hold when it runs, and the exact bytes each file receives.
struct SaveCase {
    const char *name;
    const char *typedData;    // typed into the empty data memo (UTF-8, CR LF line ends)
    const char *typedProblem; // typed at the start of the problem memo, which starts as one line break
    const char *dialogAnswer; // the name given to the save dialog
    const char *dataFile;     // the files written
    const char *problemFile;
    // Both byte fields are compared as C strings, which end at the first zero byte, so an expected
    // content with a zero byte in it cannot be written here.
    const char *dataBytes; // CP932
    const char *problemBytes;
};

// In the first case the answer "test" has no extension and the files become test.dat and
// test.prob. Its four typed characters take eight bytes in CP932, and the final CR LF is the
// memo's own starting line break, which stays behind text typed at the start. The data file gets
// no such extra ending: "9" is its last byte.
const SaveCase kSaveCases[] = {
    {"ThreeValuesAndAQuestion", "12\r\n15\r\n9", "平均は？", "test", "test.dat", "test.prob", "12\r\n15\r\n9",
     "\x95\xBD\x8B\xCF\x82\xCD\x81\x48\r\n"},
    {"UntouchedProblemMemo", "1\r\n2", "", "a.dat", "a.dat", "a.prob", "1\r\n2", "\r\n"},
    {"EmptyDataMemo", "", "", "empty.dat", "empty.dat", "empty.prob", "", "\r\n"},
    {"PastedColumnEndsWithItsLineBreak", "3.5\r\n-2\r\n1E3\r\n", "", "col.dat", "col.dat", "col.prob",
     "3.5\r\n-2\r\n1E3\r\n", "\r\n"},
    {"TabsOfSeveralColumnsAreKept", "1\t2\r\n3\t4", "", "tabs.dat", "tabs.dat", "tabs.prob", "1\t2\r\n3\t4",
     "\r\n"},
    {"HalfWidthKanaAndWaveDash", "10", "ｶﾅ～\r\n二行目", "kana.dat", "kana.dat", "kana.prob", "10",
     "\xB6\xC5\x81\x60\r\n\x93\xF1\x8D\x73\x96\xDA\r\n"},
    {"EveryDatInThePathBecomesProb", "7", "", "x.dat.dat", "x.dat.dat", "x.prob.prob", "7", "\r\n"},
};

// Names the case in test output instead of dumping the record's bytes.
void PrintTo(const SaveCase &c, std::ostream *os) {
    *os << c.name;
}

// WithParamInterface adds GetParam without a second ::testing::Test base. TestWithParam would
// bring one, and it would clash with the base that already comes through DataEntryTest.
class DataEntrySaveTest : public DataEntryTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(DataEntrySaveTest, WritesBothFilesByteForByteAndHides) {
    const SaveCase &c = GetParam();
    pasteAtEnd(app->dataEntryWindow->dataMemo, qs(c.typedData));
    typeAtStart(app->dataEntryWindow->problemMemo, qs(c.typedProblem));
    // Both texts are taken after the typing and before the save, so the comparison at the end
    // shows whether saving, hiding or showing the window again changed a memo.
    const QString dataText = app->dataEntryWindow->dataMemo->Text();
    const QString problemText = app->dataEntryWindow->problemMemo->Text();

    saveAs(qs(c.dialogAnswer));

    EXPECT_TRUE(scripted.boxes.empty()) << ss(boxTexts().join(qs(" | ")));
    EXPECT_EQ(fileBytes(tempPath(qs(c.dataFile))), std::string(c.dataBytes));
    EXPECT_EQ(fileBytes(tempPath(qs(c.problemFile))), std::string(c.problemBytes));
    // Exactly the data file and the problem file may remain; a leftover temporary file, hidden or
    // not, would raise the count.
    EXPECT_EQ(filesInTemp().size(), 2);
    EXPECT_FALSE(app->dataEntryWindow->isVisible());
    // The texts stay for the next showing.
    app->mainWindow->dataEntryAction->trigger();
    EXPECT_EQ(app->dataEntryWindow->dataMemo->Text(), dataText);
    EXPECT_EQ(app->dataEntryWindow->problemMemo->Text(), problemText);
}

INSTANTIATE_TEST_SUITE_P(Examples, DataEntrySaveTest, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<SaveCase> &info) {
                             // This becomes the last part of the test's name, so each case name
                             // must be unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(DataEntryTest, DialogUsesTheFilterAndProposesTheLastChosenName) {
    app->dataEntryWindow->dataMemo->SetText(qs("1"));
    saveAs(qs("first"));
    // A finished or cancelled save hides the window, so it is shown again before each further
    // press of the save button.
    app->mainWindow->dataEntryAction->trigger();
    // An answer of nullopt stands for a dialog that the user cancelled.
    scripted.fileAnswers.push_back(std::nullopt);
    app->dataEntryWindow->saveButton->click();
    app->mainWindow->dataEntryAction->trigger();
    saveAs(qs("second.dat"));

    ASSERT_EQ(scripted.proposedNames.size(), 3u);
    EXPECT_TRUE(scripted.proposedNames[0].isEmpty());
    // The name is remembered as the full path with ".dat" added, not as the bare "first" that was
    // answered.
    EXPECT_EQ(scripted.proposedNames[1], tempPath(qs("first.dat")));
    EXPECT_EQ(scripted.proposedNames[2], tempPath(qs("first.dat"))); // a cancelled dialog chose nothing
    EXPECT_EQ(scripted.fileFilters, std::vector<QString>(3, qs("dataファイル|*.dat")));
    EXPECT_EQ(app->dataEntryWindow->lastSavedFileName(), tempPath(qs("second.dat")));
}

TEST_F(DataEntryTest, CancelledDialogWritesNothingAndHidesWithTheTextsKept) {
    app->dataEntryWindow->dataMemo->SetText(qs("5\r\n6"));
    typeAtStart(app->dataEntryWindow->problemMemo, qs("問題"));
    scripted.fileAnswers.push_back(std::nullopt);
    app->dataEntryWindow->saveButton->click();
    EXPECT_FALSE(app->dataEntryWindow->isVisible());
    EXPECT_TRUE(filesInTemp().isEmpty());
    EXPECT_TRUE(scripted.boxes.empty());
    EXPECT_EQ(app->dataEntryWindow->dataMemo->Text(), qs("5\r\n6"));
    // The line break that the memo started with still follows the typed text, so nothing was
    // trimmed on the way.
    EXPECT_EQ(app->dataEntryWindow->problemMemo->Text(), qs("問題\r\n"));
}

TEST_F(DataEntryTest, CancelButtonAndTitleBarHideWithoutWriting) {
    app->dataEntryWindow->dataMemo->SetText(qs("5"));
    app->dataEntryWindow->cancelButton->click();
    EXPECT_FALSE(app->dataEntryWindow->isVisible());
    app->mainWindow->dataEntryAction->trigger();
    // Closing by the title bar must hide this window only; the main window is checked to be still
    // showing.
    app->dataEntryWindow->close();
    EXPECT_FALSE(app->dataEntryWindow->isVisible());
    EXPECT_TRUE(app->mainWindow->isVisible());
    // A filter is recorded for every file dialog that opens, so an empty list shows that neither
    // way of leaving opened one.
    EXPECT_TRUE(scripted.fileFilters.empty());
    EXPECT_EQ(app->dataEntryWindow->dataMemo->Text(), qs("5"));
}

TEST_F(DataEntryTest, ExcelButtonShowsThePlainBox) {
    app->dataEntryWindow->excelHelpButton->click();
    // This is an ASSERT because the following lines index the first box; with no box recorded,
    // that access would be out of range. The other tests guard their box checks in the same way.
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, BoxKind::Plain);
    EXPECT_EQ(scripted.boxes[0].caption, qs("Excelデータの活用"));
    EXPECT_EQ(scripted.boxes[0].text,
              qs("データがすでにExcelファイルに入っている場合には，Excelの縦1列をコピーして，"
                 "入力部分に貼り付けることでデータを作成できます。"));
    EXPECT_TRUE(app->dataEntryWindow->isVisible());
}

TEST_F(DataEntryTest, ReplacesExistingFilesWholeWithoutAsking) {
    // The old contents are longer than the new ones, 18 bytes against 1 and 21 against 2, so a
    // file overwritten without being shortened would keep a visible tail.
    writeFile(qs("old.dat"), "1000\r\n2000\r\n3000\r\n");
    writeFile(qs("old.prob"), "a long old question\r\n");
    app->dataEntryWindow->dataMemo->SetText(qs("1"));
    saveAs(qs("old.dat"));
    EXPECT_TRUE(scripted.boxes.empty());
    EXPECT_EQ(fileBytes(tempPath(qs("old.dat"))), "1");
    EXPECT_EQ(fileBytes(tempPath(qs("old.prob"))), "\r\n");
    EXPECT_EQ(filesInTemp().size(), 2); // no temporary file left behind
}

// A name without ".dat" in exact case would give the problem file the data file's path.
TEST_F(DataEntryTest, NameWithoutExactDatKeepsTheDataAndSaysTheProblemWasNotSaved) {
    for (const char *name : {"UPPER.DAT", "other.txt", "mixed.Dat"}) {
        SCOPED_TRACE(name);
        // Boxes pile up over the passes of the loop, so they are cleared to let the count of 1
        // speak for this name alone.
        scripted.boxes.clear();
        app->mainWindow->dataEntryAction->trigger();
        app->dataEntryWindow->dataMemo->SetText(qs("4\r\n8"));
        // The memo keeps its text between showings, so this adds up to "Q", "QQ" and "QQQ" over
        // the three passes. It does not matter here, as no problem file is written.
        typeAtStart(app->dataEntryWindow->problemMemo, qs("Q"));
        saveAs(qs(name));
        // The data file is complete although a box came up: the message is a notice about the
        // problem text, not a failed save, and the window hides as after a success.
        EXPECT_EQ(fileBytes(tempPath(qs(name))), "4\r\n8");
        ASSERT_EQ(scripted.boxes.size(), 1u);
        EXPECT_EQ(scripted.boxes[0].kind, BoxKind::Information);
        EXPECT_EQ(scripted.boxes[0].caption, qs("情報"));
        EXPECT_TRUE(scripted.boxes[0].text.contains(qs("問題文は保存しませんでした")));
        EXPECT_TRUE(scripted.boxes[0].text.contains(qs("\".dat\"")));
        EXPECT_FALSE(app->dataEntryWindow->isVisible());
    }
    // Only the three data files exist, with no .prob among them. The capital U sorts before the
    // small letters.
    EXPECT_EQ(filesInTemp(), (QStringList{qs("UPPER.DAT"), qs("mixed.Dat"), qs("other.txt")}));
}

// Files that cannot be created: the error box with the full path and the system's reason, the window stays.
TEST_F(DataEntryTest, DataFileThatCannotBeCreatedWritesNothing) {
    writeFile(qs("plain"), "x");
    ASSERT_TRUE(QDir(tempDir.path()).mkdir(qs("folder.dat")));
    struct Case {
        const char *name;
        const char *chosen;
        const char *reason;
    };
    // A missing parent folder and a parent that is really a file give the same reason, while a
    // folder standing at the chosen path has a reason of its own.
    const Case cases[] = {
        {"MissingFolder", "nofolder/test.dat", "指定されたパスが見つかりません。"},
        {"ParentIsAFile", "plain/test.dat", "指定されたパスが見つかりません。"},
        {"TargetIsAFolder", "folder.dat", "指定されたパスはフォルダーです。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        scripted.boxes.clear();
        app->mainWindow->dataEntryAction->trigger();
        app->dataEntryWindow->dataMemo->SetText(qs("1"));
        saveAs(qs(c.chosen));
        ASSERT_EQ(scripted.boxes.size(), 1u);
        EXPECT_EQ(scripted.boxes[0].kind, BoxKind::Error);
        EXPECT_EQ(scripted.boxes[0].caption, qs("Kestrila"));
        EXPECT_EQ(ss(scripted.boxes[0].text), cannotCreate(tempPath(qs(c.chosen)), c.reason));
        EXPECT_TRUE(app->dataEntryWindow->isVisible());
    }
    // Only the two entries made at the start remain: the missing folder was not created for the
    // user, and the next check shows that nothing was put inside folder.dat either.
    EXPECT_EQ(filesInTemp(), (QStringList{qs("folder.dat"), qs("plain")}));
    EXPECT_TRUE(QDir(tempPath(qs("folder.dat"))).isEmpty());
}

TEST_F(DataEntryTest, AFolderThatTakesNoNewFileStillLetsAWritableFileBeReplaced) {
    // Permission bits do not hold back a privileged user such as root, so the test goes on only
    // where active() reports that they count. The object must live through the saves below.
    const PermissionsApply permissions;
    if (!permissions.active())
        GTEST_SKIP() << "cannot make permissions apply here";
    const QString folder = tempPath(qs("protected"));
    ASSERT_TRUE(QDir().mkdir(folder));
    writeFile(qs("protected/old.dat"), "1\r\n2\r\n");
    // Without write permission on the folder, no entry can be added, renamed or removed, but a
    // writable file already in it can still be opened and changed. This has to follow the
    // writeFile above, which creates such an entry.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // A new file cannot be made there at all.
    app->mainWindow->dataEntryAction->trigger();
    app->dataEntryWindow->dataMemo->SetText(qs("9"));
    saveAs(qs("protected/test.dat"));
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(ss(scripted.boxes[0].text),
              cannotCreate(folder + qs("/test.dat"), "アクセスが拒否されました。"));
    // The writable file is written in place, as no temporary file can stand beside it; its problem file
    // would be a new file, which the folder refuses.
    scripted.boxes.clear();
    app->dataEntryWindow->dataMemo->SetText(qs("9"));
    saveAs(qs("protected/old.dat"));
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(ss(scripted.boxes[0].text),
              cannotCreate(folder + qs("/old.prob"), "アクセスが拒否されました。"));
    // Write permission is given back so that the file inside can be deleted again when the
    // temporary folder is cleared away.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The data file is written before the problem file is tried, so it already holds the new value
    // when the box reports old.prob.
    EXPECT_EQ(fileBytes(folder + qs("/old.dat")), "9");
}

// The same save in place on a full disk: refused before anything is written, the old content whole (not cut
// to the page the disk still had).
TEST_F(DataEntryTest, AFullDiskInSuchAFolderLeavesTheOldFileWhole) {
    const QString folder = tempPath(qs("full"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // One page of room, which the old file takes.
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    // The destructor unmounts on every way out, including a failed ASSERT or a skip, both of which
    // return from the function. As a local object it goes before the fixture is torn down, and
    // MNT_DETACH lets the unmount succeed even while something still uses the folder.
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(folder)};
    writeFile(qs("full/keep.dat"), "1\r\n2\r\n");
    // This comes after the mount, so it applies to the root of the small file system and not to
    // the folder hidden beneath it, and after writeFile, which needs to create the file. It leaves
    // writing in place as the only way to save.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        // Mounting needs privileges, so this object is made only afterwards. The inner block ends
        // its life before the file is read back and the folder is unmounted.
        const PermissionsApply permissions;
        if (!permissions.active())
            GTEST_SKIP() << "cannot make permissions apply here";
        app->mainWindow->dataEntryAction->trigger();
        app->dataEntryWindow->dataMemo->SetText(QString());
        // 700 lines: 4 900 bytes with CR LF, two pages.
        for (int i = 0; i < 700; ++i) {
            QTest::keyClicks(app->dataEntryWindow->dataMemo, qs("12345"));
            QTest::keyClick(app->dataEntryWindow->dataMemo, Qt::Key_Return);
        }
        saveAs(qs("full/keep.dat"));
    }
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(ss(scripted.boxes[0].text),
              cannotCreate(folder + qs("/keep.dat"), "ディスクに十分な空き領域がありません。"));
    // A write that simply began would have filled the one page with 4 096 bytes and failed on the
    // other 804. The six old bytes show that this did not happen.
    EXPECT_EQ(fileBytes(folder + qs("/keep.dat")), "1\r\n2\r\n");
}

TEST_F(DataEntryTest, ADeviceOrFifoIsNeverReplacedByTheSave) {
    const QString fifo = tempPath(qs("pipe.dat"));
    // An ordinary open of a FIFO for writing waits until a reader appears, and there is none here,
    // so a save that tried it would hang instead of showing a box.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, tempPath(qs("linked.dat"))));
    for (const char *name : {"pipe.dat", "linked.dat"}) {
        SCOPED_TRACE(name);
        scripted.boxes.clear();
        app->mainWindow->dataEntryAction->trigger();
        app->dataEntryWindow->dataMemo->SetText(qs("9"));
        saveAs(qs(name));
        ASSERT_EQ(scripted.boxes.size(), 1u);
        EXPECT_EQ(ss(scripted.boxes[0].text), cannotCreate(tempPath(qs(name)), "アクセスが拒否されました。"));
    }
    // Putting a new file in place by renaming would turn the link or the FIFO into a regular file,
    // so the kind of each is checked as well as the message.
    EXPECT_TRUE(QFileInfo(tempPath(qs("linked.dat"))).isSymLink()) << "the link stays a link";
    struct stat st;
    ASSERT_EQ(::stat(fifo.toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO stays a FIFO";
}

// A link in a sticky folder open to everyone (as /tmp) is followed only when this user or the folder's owner
// made it, as the system follows links there: one that someone else left would turn the save onto a file of
// ours.
TEST_F(DataEntryTest, ALinkSomeoneElseLeftInAStickyFolderIsNotFollowed) {
    const uid_t other = 65534; // nobody
    struct Case {
        const char *name;
        bool linkByOther;
        bool folderByOther;
        bool refused;
    };
    // A link is refused when its owner is neither this user nor the folder's owner. In the first
    // case the other user owns only the link, so the save is refused; in the third that user owns
    // the folder too, so the link is followed.
    const Case cases[] = {
        {"SomeoneElsesLink", true, false, true},
        {"OwnLink", false, false, false},
        {"TheFolderOwnersLink", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = tempPath(qs(c.name));
        ASSERT_TRUE(QDir().mkdir(folder));
        // The mode is set apart from mkdir, whose result is narrowed by the umask. The leading 1
        // is the sticky bit, and 777 lets everyone write.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        const QString victim = writeFile(qs(c.name) + qs("-victim.dat"), "1\r\n2\r\n");
        const QString link = folder + qs("/link.dat");
        ASSERT_TRUE(QFile::link(victim, link));
        // lchown changes the owner of the link itself, whereas chown would follow it and give away
        // the victim file. Giving files away needs privileges, hence the skip.
        if ((c.linkByOther && ::lchown(QFile::encodeName(link).constData(), other, other) != 0) ||
            (c.folderByOther && ::chown(QFile::encodeName(folder).constData(), other, other) != 0))
            GTEST_SKIP() << "cannot give a file to another user here";
        scripted.boxes.clear();
        app->mainWindow->dataEntryAction->trigger();
        app->dataEntryWindow->dataMemo->setFocus();
        // The text of the pass before is still in the memo, so it is selected first and the typed
        // 9 replaces it.
        QTest::keyClick(app->dataEntryWindow->dataMemo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(app->dataEntryWindow->dataMemo, qs("9"));
        scripted.fileAnswers.push_back(link);
        QTest::mouseClick(app->dataEntryWindow->saveButton, Qt::LeftButton);
        if (c.refused) {
            ASSERT_EQ(scripted.boxes.size(), 1u);
            EXPECT_EQ(ss(scripted.boxes[0].text), cannotCreate(link, "アクセスが拒否されました。"));
            EXPECT_EQ(fileBytes(victim), "1\r\n2\r\n");
            EXPECT_TRUE(app->dataEntryWindow->isVisible());
        } else {
            // No box also means that link.prob could be created in the folder, since a problem
            // file that fails brings up an error box.
            EXPECT_TRUE(scripted.boxes.empty()) << ss(boxTexts().join(qs(" | ")));
            EXPECT_EQ(fileBytes(victim), "9");
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    }
}

// The rule turns "a.dat" in a folder name into "a.prob": that folder does not exist.
TEST_F(DataEntryTest, ProblemFileInAMissingFolderAfterTheDataWasWritten) {
    ASSERT_TRUE(QDir(tempDir.path()).mkdir(qs("a.dat")));
    app->dataEntryWindow->dataMemo->SetText(qs("12\r\n15"));
    saveAs(qs("a.dat/test.dat"));
    EXPECT_EQ(fileBytes(tempPath(qs("a.dat/test.dat"))), "12\r\n15");
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(ss(scripted.boxes[0].text),
              cannotCreate(tempPath(qs("a.prob/test.prob")), "指定されたパスが見つかりません。"));
    // The window stays open even though the data file is already on disk, so the texts can be
    // saved again under another path.
    EXPECT_TRUE(app->dataEntryWindow->isVisible());
}

// A character the files' code page cannot hold is never dropped: the save stops naming the memo and line.
TEST_F(DataEntryTest, UnsavableCharacterStopsTheSaveNamingItsLine) {
    struct Case {
        const char *name;
        const char *data;
        const char *problem;
        const char *message;
    };
    const Case cases[] = {
        {"DataLine3", "1\r\n2\r\n3😀\r\n4", "\r\n",
         "データの 3 行目の文字 \"😀\" "
         "はファイルに保存できません。この文字を消すか，別の文字に置き換えてください."},
        {"ProblemLine2", "1", "問題\r\n🍣を数える",
         "問題文の 2 行目の文字 \"🍣\" "
         "はファイルに保存できません。この文字を消すか，別の文字に置き換えてください."},
        {"DataLine1AfterKanji", "平均😀", "\r\n",
         "データの 1 行目の文字 \"😀\" "
         "はファイルに保存できません。この文字を消すか，別の文字に置き換えてください."},
        // Characters that show as nothing are named by their code points.
        {"InvisibleTagCharacter", "1\r\n2\U000E0001", "\r\n",
         "データの 2 行目の文字 U+E0001 "
         "はファイルに保存できません。この文字を消すか，別の文字に置き換えてください."},
        {"ZeroWidthSpaceInTheProblem", "1", "問題\u200Bです",
         "問題文の 1 行目の文字 U+200B "
         "はファイルに保存できません。この文字を消すか，別の文字に置き換えてください."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        scripted.boxes.clear();
        app->mainWindow->dataEntryAction->trigger();
        app->dataEntryWindow->dataMemo->SetText(qs(c.data));
        app->dataEntryWindow->problemMemo->SetText(qs(c.problem));
        saveAs(qs("emoji.dat"));
        ASSERT_EQ(scripted.boxes.size(), 1u);
        EXPECT_EQ(scripted.boxes[0].kind, BoxKind::Error);
        EXPECT_EQ(ss(scripted.boxes[0].text), std::string(c.message));
        EXPECT_TRUE(app->dataEntryWindow->isVisible());
        // Both texts have to pass before the first file is created. In ProblemLine2 the data "1"
        // could be saved by itself, yet no emoji.dat may appear.
        EXPECT_TRUE(filesInTemp().isEmpty());
    }
}

// What the save writes reads back through the load's line reader and code page as the same values and text.
TEST_F(DataEntryTest, SavedFilesReadBackAsTheTypedTexts) {
    app->dataEntryWindow->dataMemo->SetText(qs("12\r\n15.5\r\n-9\r\n"));
    typeAtStart(app->dataEntryWindow->problemMemo, qs("身長の分布は？ ～ｱｲｳ\r\n二行目"));
    saveAs(qs("round"));

    rt::TextReader data(platform::pathBytes(tempPath(qs("round.dat"))));
    std::vector<std::string> lines;
    while (!data.atEnd())
        lines.push_back(data.readLine());
    // The line break after the last value ends that line and does not begin a fourth, empty one.
    EXPECT_EQ(lines, (std::vector<std::string>{"12", "15.5", "-9"}));

    const std::string problem = rt::ReadWholeFile(platform::pathBytes(tempPath(qs("round.prob"))));
    // The text comes back with the full-width tilde and the half-width kana unchanged, followed by
    // the line break that the memo held from the start.
    EXPECT_EQ(qs(rt::Cp932ToUtf8(problem)), qs("身長の分布は？ ～ｱｲｳ\r\n二行目\r\n"));
}

TEST_F(DataEntryTest, ASavedDataSetLoadsBackIntoTheMainWindow) {
    app->dataEntryWindow->dataMemo->SetText(qs("12\r\n15.5\r\n-9"));
    typeAtStart(app->dataEntryWindow->problemMemo, qs("身長の分布は？ ～"));
    saveAs(qs("back"));
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();

    // The load takes its file name from the same scripted answers as the save, so the list is
    // replaced by the one path to open.
    scripted.fileAnswers = {tempPath(qs("back.dat"))};
    app->mainWindow->loadButton->click();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    // The first index runs over the values and the second stays 0, so the three values lie side by
    // side in file order.
    EXPECT_EQ(app->mainWindow->dataGrid->Cells(0, 0), qs("12"));
    EXPECT_EQ(app->mainWindow->dataGrid->Cells(1, 0), qs("15.5"));
    EXPECT_EQ(app->mainWindow->dataGrid->Cells(2, 0), qs("-9"));
    EXPECT_EQ(app->mainWindow->dataCountEdit->text(), qs("3"));
    // The class start shows -9, the smallest of the three values, although it stands last in the
    // file.
    EXPECT_EQ(app->mainWindow->classStartEdit->text(), qs("-9"));
    // Only back.dat was chosen; the problem text was found through the path derived from it,
    // back.prob.
    EXPECT_EQ(app->mainWindow->problemMemo->Text(), qs("身長の分布は？ ～\r\n"));
}
