// The chart area's chart saved as an image from the file menu: only once a chart is drawn, PNG pixel for
// pixel as the area shows it, SVG and PDF by the chosen file type, nothing left behind by a failed write.
#include "EventLoop.h"
#include "PermissionsApply.h"
#include "WindowFixture.h"

#include "ErrorOf.h"

#include "chart/ChartImage.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

using platform::qs;

namespace {

// hasBarColour compares with this exactly, so a pixel blended at a bar's edge does not count; the
// picture must hold at least one solid bar pixel.
const QColor kBar(166, 202, 240);

// The helpers work the real widgets with mouse and keys while `scripted` answers the dialogs. A
// test goes load, then any typeOver, then drawChart, then save; save asks no dialog while no chart
// is shown.
class SaveImageTest : public WindowFixture {
  protected:
    // Assigning the answers, not appending to them, drops any that an earlier step left unused. A
    // second load in one test passes another `name`, so it writes a file of its own.
    void load(const std::string &values, const QString &name = qs("d.dat")) {
        scripted.fileAnswers = {writeFile(name, values)};
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        settle();
    }
    // Ctrl+A selects what the field holds, so the typed keys replace it instead of being added to
    // it.
    static void typeOver(QLineEdit *field, const QString &text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    static void drawChart() {
        QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
        settle();
    }
    // Saves through the menu item: the dialog answers `name` in the temporary folder with file type `filter`.
    QString save(const QString &name, int filter) {
        scripted.fileAnswers = {tempPath(name)};
        // The index into the dialog's list of file types: 0 is PNG, 1 is SVG and 2 is PDF.
        scripted.filterAnswers = {filter};
        chooseMenuItem(app->mainWindow->fileMenu, app->mainWindow->saveChartImageAction);
        // An answer still waiting means that no dialog was asked, and the result is then empty.
        // Otherwise it is the path as typed: for "chart" it ends in "chart" even when the file
        // written is chart.png.
        return scripted.fileAnswers.empty() ? tempPath(name) : QString();
    }
    // Whether the image holds the bars' colour somewhere.
    static bool hasBarColour(const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == kBar)
                    return true;
        return false;
    }
};

TEST_F(SaveImageTest, TheItemFollowsTheDataEntryAndWorksOnlyWhileAChartIsShown) {
    const QList<QAction *> items = app->mainWindow->fileMenu->actions();
    ASSERT_EQ(items.indexOf(app->mainWindow->saveChartImageAction),
              items.indexOf(app->mainWindow->dataEntryAction) + 1);
    EXPECT_EQ(app->mainWindow->saveChartImageAction->text(), qs("グラフを画像で保存…"));

    EXPECT_FALSE(app->mainWindow->saveChartImageAction->isEnabled()) << "at start";
    load("1\n6\n11\n");
    EXPECT_FALSE(app->mainWindow->saveChartImageAction->isEnabled()) << "after a load";
    // Tries the disabled item. Had it opened a dialog, fileFilters would hold two entries below
    // instead of the one from the load.
    save(qs("before"), 0);
    EXPECT_TRUE(scripted.fileFilters.size() == 1u) << "only the load's dialog was asked";

    drawChart();
    EXPECT_TRUE(app->mainWindow->saveChartImageAction->isEnabled()) << "once a chart is drawn";
    // An answer without a value cancels the dialog: it is asked and recorded, but no file may
    // follow.
    scripted.fileAnswers = {std::nullopt};
    chooseMenuItem(app->mainWindow->fileMenu, app->mainWindow->saveChartImageAction);
    ASSERT_EQ(scripted.fileFilters.size(), 2u) << "the save dialog was asked";
    EXPECT_EQ(scripted.fileFilters.back(), qs("PNG 画像|*.png|SVG 画像|*.svg|PDF 文書|*.pdf"));
    EXPECT_EQ(scripted.proposedNames.back(), qs("ヒストグラム.png"));
    EXPECT_TRUE(QDir(tempDir.path()).entryList({qs("*.png"), qs("*.svg"), qs("*.pdf")}).isEmpty())
        << "cancelled";

    load("2\n3\n");
    EXPECT_FALSE(app->mainWindow->saveChartImageAction->isEnabled()) << "a load clears the chart";
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
}

// What is done in the window before saving: inputs typed, the chart drawn (perhaps more than once).
struct PixelCase {
    const char *name;
    const char *values;
    // Typed into the class start field before the chart is drawn.
    const char *start;
    bool polygon;
    bool markers;
    // After the chart: the chart kind changed without drawing again, or a load and a chart of no class.
    const char *afterwards;
};

// GoogleTest finds this by argument-dependent lookup to show the case in messages, so it has to
// stay in the namespace of its type.
void PrintTo(const PixelCase &c, std::ostream *os) {
    *os << c.name;
}

class SavedPng : public SaveImageTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(SavedPng, IsTheChartAreaPixelForPixel) {
    const PixelCase &c = GetParam();
    load(c.values);
    typeOver(app->mainWindow->classStartEdit, qs(c.start));
    // Item 1 of the chart kinds is the polygon and item 0 the histogram; a case without `polygon`
    // keeps the kind the window starts with.
    if (c.polygon)
        clickRadioItem(app->mainWindow->chartKindGroup->Item(1));
    // The click goes 6 pixels from the left edge at half height, onto the box itself, since the
    // middle of a wide check box may lie beyond its label.
    if (c.markers)
        QTest::mouseClick(app->mainWindow->markersCheck, Qt::LeftButton, {},
                          QPoint(6, app->mainWindow->markersCheck->height() / 2));
    drawChart();
    // Copied into a std::string so that the comparisons below compare text, not pointers.
    const std::string afterwards = c.afterwards;
    if (afterwards == "draw_again")
        drawChart();
    // Picks the other kind without drawing again: a polygon case goes to item 0. The file must
    // match what the area then shows, whatever the chosen kind says.
    if (afterwards == "switch_kind")
        clickRadioItem(app->mainWindow->chartKindGroup->Item(c.polygon ? 0 : 1));
    // A start of 100 lies above the largest value, 12, so no class holds a value. The second load
    // uses again.dat and leaves d.dat alone.
    if (afterwards == "load_then_no_class") {
        load(c.values, qs("again.dat"));
        typeOver(app->mainWindow->classStartEdit, qs("100"));
        drawChart();
    }
    // One box is allowed because the chart of no class may bring a message; a second one fails the
    // test.
    ASSERT_TRUE(scripted.boxes.size() <= 1u) << boxTexts().join(qs("|")).toStdString();
    const QString path = save(qs("chart"), 0);
    ASSERT_EQ(path, tempPath(qs("chart")));
    const QImage written(tempPath(qs("chart.png")));
    ASSERT_FALSE(written.isNull());
    // QImage's equality also looks at the pixel format, so both pictures are brought to RGB32 and
    // only their size and colours can differ.
    const QImage shown = app->mainWindow->chartArea->Pixels().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), QSize(289, 225));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), shown);
}

// The last argument names each test after its case, so the names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Charts, SavedPng,
    ::testing::Values(PixelCase{"histogram", "3\n5\n5\n7\n10\n12\n", "0", false, false, ""},
                      PixelCase{"polygon_with_markers", "3\n5\n5\n7\n10\n12\n", "0", true, true, ""},
                      PixelCase{"histogram_with_markers_drawn_twice", "12.5\n-3\n40\n7.25\n19\n33\n", "-5",
                                false, true, "draw_again"},
                      PixelCase{"kind_changed_but_not_drawn", "3\n5\n5\n7\n10\n12\n", "0", true, false,
                                "switch_kind"},
                      PixelCase{"a_load_then_a_chart_of_no_class", "3\n5\n5\n7\n10\n12\n", "0", false, false,
                                "load_then_no_class"}),
    [](const auto &info) { return std::string(info.param.name); });

struct FormatCase {
    const char *name;
    int filter;
    const char *suffix;
};

void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << c.name;
}

class SavedFormat : public SaveImageTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SavedFormat, TheChosenFileTypeIsWrittenAndReadsBack) {
    const FormatCase &c = GetParam();
    load("1\n1\n2\n");
    typeOver(app->mainWindow->classStartEdit, qs("0"));
    drawChart();
    save(qs("chart"), c.filter);
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    const QString file = tempPath(qs("chart.") + qs(c.suffix));
    ASSERT_TRUE(QFile::exists(file)) << "the file type's suffix is added to a name typed without one";
    // The pattern has no suffix, so a leftover whose name starts with "chart" would be counted
    // too.
    EXPECT_EQ(QDir(tempDir.path()).entryList({qs("chart*")}).size(), 1) << "one file, no temporary left";

    QImage picture;
    if (c.filter == 0) {
        picture = QImage(file);
    } else if (c.filter == 1) {
        QSvgRenderer svg(file);
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, 289, 225));
        picture = QImage(QSize(289, 225), QImage::Format_RGB32);
        // A QImage made from a size starts with undefined pixels, and the SVG need not paint all
        // of them.
        picture.fill(Qt::white);
        QPainter p(&picture);
        svg.render(&p);
    } else {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5) == "%PDF-");
        QProcess p;
        // With -singlefile the output is page.png, without a page number. Turning off vector
        // antialiasing keeps the bar in its exact colour, which hasBarColour needs.
        p.start(qs("pdftoppm"), {qs("-r"), qs("50"), qs("-png"), qs("-aaVector"), qs("no"), qs("-singlefile"),
                                 file, tempPath(qs("page"))});
        ASSERT_TRUE(p.waitForFinished());
        picture = QImage(tempPath(qs("page.png")));
    }
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(hasBarColour(picture)) << "the bar is drawn";
}

INSTANTIATE_TEST_SUITE_P(Formats, SavedFormat,
                         ::testing::Values(FormatCase{"png", 0, "png"}, FormatCase{"svg", 1, "svg"},
                                           FormatCase{"pdf", 2, "pdf"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SaveImageTest, ATypedSuffixDecidesTheBytesWhateverTheTypeListSays) {
    load("1\n1\n2\n");
    drawChart();
    const struct {
        const char *name;
        int filter;
        QByteArray start;
    } cases[] = {
        {"x.svg", 0, "<?xml"}, {"x.PDF", 0, "%PDF-"}, {"x.png", 1, "\x89PNG"}, {"x.chart", 2, "%PDF-"}};
    // A known suffix wins over the list, in capitals too: x.PDF with type 0 (PNG) starts with
    // %PDF-. The suffix of x.chart is not a known one, so type 2 makes it a PDF, and the name
    // stays as typed, since the file is opened under that very path.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(save(qs(c.name), c.filter));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(c.start.size()), c.start);
    }
}

// A teacher opens an installed sample (a folder nobody may write to) and saves the chart: the dialog opens
// in the user's Pictures folder, and the save there succeeds.
TEST_F(SaveImageTest, FromAFolderThatTakesNoFilesTheSaveGoesToPictures) {
    const PermissionsApply permissions;
    // Root, for one, may write to a folder whatever its permission bits say, and the save beside
    // the sample would then succeed.
    if (!permissions.active())
        GTEST_SKIP() << "cannot make permissions apply here";
    // The user's folders as xdg-user-dirs names them, with Pictures in the temporary folder.
    const QString pictures = tempPath(qs("写真"));
    const QString config = tempPath(qs("config"));
    ASSERT_TRUE(QDir().mkpath(pictures) && QDir().mkpath(config));
    // Qt looks up the Pictures folder in user-dirs.dirs under XDG_CONFIG_HOME, so the variable is
    // pointed at this folder before the save dialog is opened.
    writeFile(qs("config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"" + pictures.toStdString() + "\"\n");
    // A null result means the variable was not set, which differs from set but empty; the restore
    // below relies on that to unset it again.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString samples = tempPath(qs("samples"));
    ASSERT_TRUE(QDir().mkpath(samples));
    const QString sample = writeFile(qs("samples/heights.dat"), "1\n6\n11\n");
    // Done after the sample is written, because the folder takes no new files from here on. The
    // execute bits stay, as without them the sample inside could not be opened.
    QFile::setPermissions(samples, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

    scripted.fileAnswers = {sample};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    drawChart();
    const QString saved = save(qs("写真/ヒストグラム.png"), 0);

    // The folder and the environment are put back before the checks, so a failing check cannot
    // leave them changed for cleanup or later tests.
    QFile::setPermissions(samples, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    EXPECT_EQ(scripted.folders.back(), pictures);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(scripted.boxes.empty()) << scripted.boxes.front().text.toStdString();
    EXPECT_TRUE(QImage(saved).size() == QSize(289, 225)) << saved.toStdString();
}

TEST_F(SaveImageTest, AFailedWriteShowsTheErrorAndLeavesNoFile) {
    load("1\n6\n11\n");
    drawChart();
    // Drops boxes from the load and the drawing, so the count below is the save's alone.
    scripted.boxes.clear();
    save(qs("no such folder/chart.png"), 0);
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].kind, platform::BoxKind::Error);
    EXPECT_EQ(scripted.boxes[0].caption, qs("Kestrila"));
    // Only the start is compared, so a reason may follow the sentence that names the file.
    EXPECT_TRUE(scripted.boxes[0].text.startsWith(
        qs("ファイル \"") + tempPath(qs("no such folder/chart.png")) + qs("\" を作成できません。")))
        << scripted.boxes[0].text.toStdString();
    // d.dat from the load is all that may remain: neither the absent folder nor a temporary file
    // has been made.
    EXPECT_EQ(QDir(tempDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{qs("d.dat")});
}

// A picture that cannot be made (a null image, as an allocation refused under a memory limit gives) is an
// error naming the file, and the good file of that name stays as it was: not replaced by an empty one.
TEST_F(SaveImageTest, AnImageThatCannotBeMadeLeavesTheOldFile) {
    const QString path = writeFile(qs("many.png"), "the good picture");
    const std::string error = errorOf([&] {
        // At four bytes a pixel this picture would take 70,000,000 × 10 × 4 bytes, about 2.8 GB.
        // The drawing function is empty because the failure has to come from making the picture,
        // not from its content.
        chart::saveChartImageFile(path, chart::ImageFormat::Png, 70'000'000, 10,
                                  [](plot::Canvas &, const plot::ChartRect &) {});
    });
    EXPECT_EQ(error, "ファイル \"" + platform::ss(path) +
                         "\" を作成できません。画像を作成するためのメモリが不足しています。");
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the good picture"));
}

} // namespace
