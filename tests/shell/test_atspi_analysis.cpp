// The windows of the menu 分析 and the other secondary windows as a screen reader reads them through the
// accessibility bus (AT-SPI, read by another process with pyatspi): the detailed table's results as texts
// labelled by their captions, every chart area's description (and none for a blank one), the windows as
// windows or dialogs with meaningful names, and the current cell read as Tab enters a grid.
#include "AtspiFixture.h"

#include "chart/ChartCopyWindow.h"
#include "data/ComparisonWindow.h"
#include "data/DataEntryWindow.h"
#include "data/QuartilesWindow.h"
#include "guide/GuideWindow.h"
#include "platform/Controls.h"
#include "platform/PaintBox.h"
#include "table/DetailedTableWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using platform::qs;

namespace {

// The main window's name as the bus gives it. It is compared both with the entries of `windows`
// and with the `window` that each single node carries.
const QString kMainWindowName = qs("Kestrila");

// Gives the name back when a window in the tree has it and an empty string when none has, so the
// caller can compare the result with the name itself. `role` is written only on a match: after a
// miss the caller's string stays as it was. Of several windows with one name the first decides.
QString windowNamed(const QJsonObject &tree, const QString &name, QString *role = nullptr) {
    for (const QJsonValue &v : tree.value(QStringLiteral("windows")).toArray()) {
        const QJsonObject w = v.toObject();
        if (w.value(QStringLiteral("name")).toString() == name) {
            if (role)
                *role = w.value(QStringLiteral("role")).toString();
            return name;
        }
    }
    return {};
}

// The expected captions and values come from the window's own widgets, and the same words are then
// sought in the tree the other process read. No value is written out here, so a change of the
// sample data does not touch this test.
TEST_F(AtspiTest, TheDetailedTablesResultsAreReadAsTextsLabelledByTheirCaptions) {
    loadAndBuild();
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->detailedTableAction);
    settle();
    // An unexpected message box stops the test here with its text in the failure, before the tree
    // is searched for a window that may not have opened.
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    const QJsonObject tree = readFromTheBus();
    const QString window = qs("詳しい度数分布表");
    const DetailedTableWindow &w = *app->detailedTableWindow;
    // A caption and its value belong together by index: `lineLabels[i]` labels `lineValues[i]`.
    for (int i = 0; i < 3; ++i) {
        const QString caption = w.lineLabels[i]->text();
        const QString value = w.lineValues[i]->text(); // no value here is cut
        // Neither may be empty: an empty caption would search for nodes without a name, and an
        // empty value would match a text that says nothing.
        ASSERT_FALSE(caption.isEmpty());
        ASSERT_FALSE(value.isEmpty());
        // The value is looked up by its caption, so it is found only if the label really names it
        // on the bus. The size is asserted before `texts[0]` is used.
        const QList<QJsonObject> texts = nodes(tree, window, qs("text"), caption);
        ASSERT_EQ(texts.size(), 1) << caption.toStdString() << " is no text";
        EXPECT_EQ(texts[0].value(QStringLiteral("text")).toString(), value);
        // The array must hold the caption and nothing else: a second label on the same text would
        // fail here.
        EXPECT_EQ(texts[0].value(QStringLiteral("labelledBy")).toArray(), QJsonArray{caption});
        EXPECT_TRUE(texts[0].value(QStringLiteral("states")).toArray().contains(qs("read only")));
        // The caption is read once as a label: the value no longer calls itself a label of that name.
        EXPECT_EQ(nodes(tree, window, qs("label"), caption).size(), 1) << caption.toStdString();
    }
    EXPECT_EQ(w.lineLabels[0]->text(), qs("範囲"));
    // The spin box has to be found under the name that says what it counts. The next line makes
    // sure that no spin box goes by the wording with the letter P.
    EXPECT_EQ(nodes(tree, window, qs("spin button"), qs("相対度数の小数の桁数")).size(), 1);
    EXPECT_TRUE(nodes(tree, window, qs("spin button"), qs("小数第 P 位まで")).isEmpty());
}

// Opens the secondary windows side by side and reads them all in one tree. Two rules are then
// checked: one for every window on the bus, whatever it is, and one for the nine that are known by
// name.
TEST_F(AtspiTest, EverySecondaryWindowIsAWindowOrADialogWithAMeaningfulName) {
    loadAndBuild();
    // The chart is drawn before the copy button is pressed, because the copy window shows the
    // chart as it stands at that moment.
    QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
    QTest::mouseClick(app->mainWindow->chartCopyButton, Qt::LeftButton);
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->detailedTableAction);
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->quartilesAction);
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    app->mainWindow->dataEntryAction->trigger();
    app->mainWindow->optionsAction->trigger();
    app->mainWindow->guideAction->trigger();
    // A topic is chosen first and run afterwards. The guide adds two entries to the list below,
    // its contents and the guide window itself.
    clickRadioItem(app->guideWindow->topicGroup->Item(0));
    QTest::mouseClick(app->guideWindow->runButton, Qt::LeftButton);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();

    const QJsonObject tree = readFromTheBus();
    const QJsonArray windows = tree.value(QStringLiteral("windows")).toArray();
    // Nine is the length of the list `expected` further down. More windows are allowed, but each
    // of them has to pass the checks in the loop too.
    ASSERT_GE(windows.size(), 9);
    for (const QJsonValue &v : windows) {
        const QString role = v.toObject().value(QStringLiteral("role")).toString();
        const QString name = v.toObject().value(QStringLiteral("name")).toString();
        EXPECT_TRUE(role == qs("frame") || role == qs("dialog"))
            << name.toStdString() << ": " << role.toStdString();
        // Some windows carry captions such as Form1 on the screen. A name on the bus that starts
        // with Form means that the caption got through in place of a proper name.
        EXPECT_FALSE(name.isEmpty() || name.startsWith(qs("Form"))) << name.toStdString();
    }
    // The captions stay as they are on the screen.
    EXPECT_EQ(app->dataEntryWindow->windowTitle(), qs("Form5"));
    EXPECT_EQ(app->guideWindow->windowTitle(), qs("Form1"));
    // Two of the windows are dialogs, the data entry and the chart options; the other seven are
    // frames.
    const std::pair<QString, QString> expected[] = {
        {kMainWindowName, qs("frame")},
        {qs("データの作成"), qs("dialog")},
        {qs("ヒストグラムのオプション"), qs("dialog")},
        {qs("使い方ガイドの目次"), qs("frame")},
        {qs("使い方ガイド"), qs("frame")},
        {qs("詳しい度数分布表"), qs("frame")},
        {qs("箱ひげ図と四分位数"), qs("frame")},
        {qs("データの比較"), qs("frame")},
        {qs("ヒストグラム1（グラフのコピー）"), qs("frame")},
    };
    for (const auto &[name, role] : expected) {
        // Fresh for each window and left empty when the name is missing, so a missing window fails
        // the role check as well and cannot pass with the role of the one before.
        QString found;
        EXPECT_EQ(windowNamed(tree, name, &found), name) << "no window named " << name.toStdString();
        EXPECT_EQ(found, role) << name.toStdString();
    }
}

// The expected description is put together from the cells of the summary grid and of the frequency
// table. The chart therefore has to tell the numbers in the same form as the grids show them.
TEST_F(AtspiTest, TheBoxPlotWindowsChartTellsTheFiveNumbersTheOutliersAndTheHistogram) {
    loadAndBuild();
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->quartilesAction);
    settle();
    const QString window = qs("箱ひげ図と四分位数");
    const QString area = qs("箱ひげ図とヒストグラム");
    // Column 0 of the summary holds the names of the rows and column 1 the values. `Cells` takes
    // the column first and the row second.
    const platform::StringGrid &summary = *app->quartilesWindow->summaryGrid;
    // Rows of the summary: 2 最小値, 3 第1四分位数, 4 中央値, 5 第3四分位数, 6 最大値, 9 平均値.
    QString numbers = qs("箱ひげ図、h：");
    // The rows are not consecutive, so they are listed. Each pair is joined as name, space, value,
    // with a 、 before every pair except the first, which is row 2.
    for (int row : {2, 3, 4, 5, 6, 9})
        numbers +=
            (row == 2 ? QString() : qs("、")) + summary.Cells(0, row) + qs(" ") + summary.Cells(1, row);
    // Row 0 of the frequency table is its heading, so the first class stands in row 1: its label
    // in column 0, its frequency in column 1.
    const platform::StringGrid &table = *app->mainWindow->tableGrid;
    const QString firstClass =
        qs("。ヒストグラム、階級 ") + table.Cells(0, 1) + qs(" 度数 ") + table.Cells(1, 1);

    // Only the beginning is compared, up to the first class of the histogram; the classes after it
    // may follow in the text.
    QString description = descriptionOf(readFromTheBus(), window, QString(), area);
    EXPECT_TRUE(description.startsWith(numbers + firstClass)) << description.toStdString();
    // The outliers are not marked yet, so the description must not mention them, not even to say
    // that there are none.
    EXPECT_FALSE(description.contains(qs("外れ値")));
    // What arrives in the other process is the whole description of the widget, neither cut nor
    // changed on the way.
    EXPECT_EQ(description, app->quartilesWindow->chartArea->accessibleDescription());

    // The click goes to the left edge at half the height, where the box to tick is. A click
    // without a position would go to the centre of the widget, which can lie beyond the box and
    // its text when the widget is wide.
    QTest::mouseClick(app->quartilesWindow->outliersCheck, Qt::LeftButton, {},
                      QPoint(8, app->quartilesWindow->outliersCheck->height() / 2));
    settle();
    description = descriptionOf(readFromTheBus(), window, QString(), area);
    // With the outliers marked, their part stands between the five numbers with the mean and the
    // histogram, and it is there even when there are no outliers.
    EXPECT_TRUE(description.startsWith(numbers + qs("、外れ値なし") + firstClass))
        << description.toStdString();
}

// Goes through three states of one window: empty, two files with valid classes, and a class width
// that is no number. The main window has no data here; the comparison reads its own files.
TEST_F(AtspiTest, TheComparisonsChartsTellEachSetsNumbersAndShares) {
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    ComparisonWindow &w = *app->comparisonWindow;
    const QString window = qs("データの比較");
    // An empty window: the request in the box plots' area, nothing in the polygons'.
    QJsonObject tree = readFromTheBus();
    EXPECT_EQ(descriptionOf(tree, window, QString(), qs("箱ひげ図")),
              qs("「データを追加…」でデータファイルを選んでください"));
    // An area without polygons and without a reason to show describes itself with nothing, so a
    // reader is not told of a chart that is not there.
    EXPECT_EQ(descriptionOf(tree, window, QString(), qs("相対度数の折れ線")), QString());

    // One answer with two paths, as when both files are marked in a single file dialog.
    scripted.filesAnswers.push_back({writeFile(QStringLiteral("a.dat"), "1\n2\n3\n4\n"),
                                     writeFile(QStringLiteral("b.dat"), "2\n2\n3\n")});
    QTest::mouseClick(w.addButton, Qt::LeftButton);
    settle();
    // Boxes shown while the files were added are not the matter here. They are dropped so that the
    // check below speaks for the class width alone.
    scripted.boxes.clear();
    // The new width counts only once it is confirmed with the Return key that follows.
    typeOver(w.classWidthEdit, qs("2"));
    QTest::keyClick(w.classWidthEdit, Qt::Key_Return);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    // The start was not typed by this test. From 1 with width 2 the classes are 1～3 and 3～5, which
    // hold all values from 1 to 4; the expected texts below rest on this.
    ASSERT_EQ(w.classStartEdit->text(), qs("1"));

    tree = readFromTheBus();
    // Built as the chart should tell it: for each set a 。, its name from row 0 and a ：, then the
    // pairs of row name and value. Column 0 has the row names, columns 1 and 2 the two files.
    QString boxes = qs("箱ひげ図");
    for (int col : {1, 2}) {
        boxes += qs("。") + w.summaryGrid->Cells(col, 0) + qs("：");
        for (int row : {2, 3, 4, 5, 6, 9})
            boxes += (row == 2 ? QString() : qs("、")) + w.summaryGrid->Cells(0, row) + qs(" ") +
                     w.summaryGrid->Cells(col, row);
    }
    EXPECT_EQ(descriptionOf(tree, window, QString(), qs("箱ひげ図")), boxes);
    // The same text written out for the first file, so that wrong cells could not confirm
    // themselves. For 1, 2, 3, 4 the median is (2+3)/2 = 2.5, the quartiles are the medians of the
    // halves, 1.5 and 3.5, and the mean is 10/4 = 2.5.
    EXPECT_TRUE(boxes.startsWith(
        qs("箱ひげ図。a：最小値 1、第1四分位数 1.5、中央値 2.5、第3四分位数 3.5、最大値 4、平均値 2.5。b：")))
        << boxes.toStdString();
    // A class takes its lower limit and leaves its upper one to the next. In a, 1 and 2 fall in
    // 1～3 and 3 and 4 in 3～5: 2/4 = 0.50 each. In b, 2 and 2 of three values give 0.67 and the
    // single 3 gives 0.33.
    EXPECT_EQ(descriptionOf(tree, window, QString(), qs("相対度数の折れ線")),
              qs("相対度数の折れ線。a：階級 1～3 0.50、階級 3～5 0.50。b：階級 1～3 0.67、階級 3～5 0.33"));

    // The outliers, once marked; the reason for no classes in place of the polygons.
    QTest::mouseClick(w.outliersCheck, Qt::LeftButton, {}, QPoint(8, w.outliersCheck->height() / 2));
    typeOver(w.classWidthEdit, qs("x"));
    QTest::keyClick(w.classWidthEdit, Qt::Key_Return);
    settle();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    tree = readFromTheBus();
    // The remark on outliers belongs to each set: it follows the mean of a and comes before b
    // begins.
    EXPECT_TRUE(
        descriptionOf(tree, window, QString(), qs("箱ひげ図")).contains(qs("平均値 2.5、外れ値なし。b：")));
    // The area shows the box's message (the box ends it with a full stop).
    const QString reason = descriptionOf(tree, window, QString(), qs("相対度数の折れ線"));
    // Both halves are needed: `startsWith` holds for an empty reason too, and the typed 'x' proves
    // that the area really says something.
    EXPECT_TRUE(reason.contains(qs("'x'")) && scripted.boxes[0].text.startsWith(reason))
        << reason.toStdString();
}

// The description of the chart is taken from the main window's widget and compared with that of
// the picture in the copy window, as read over the bus.
TEST_F(AtspiTest, AChartCopyTellsWhatWasCopied) {
    loadAndBuild();
    QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
    QTest::mouseClick(app->mainWindow->chartCopyButton, Qt::LeftButton);
    settle();
    const QString copied = app->mainWindow->chartArea->accessibleDescription();
    // Asserted before the comparison, because two empty descriptions would be equal as well.
    ASSERT_TRUE(copied.startsWith(qs("ヒストグラム、階級 "))) << copied.toStdString();
    // The copy window (named after its caption ヒストグラム1) holds the picture, described as the chart was.
    const QJsonObject tree = readFromTheBus();
    // The nodes are searched by hand since only the beginning of the window's name is compared;
    // the name on the bus goes on after ヒストグラム1.
    QStringList descriptions;
    for (const QJsonValue &v : tree.value(QStringLiteral("nodes")).toArray()) {
        const QJsonObject node = v.toObject();
        if (node.value(QStringLiteral("window")).toString().startsWith(qs("ヒストグラム1")) &&
            node.value(QStringLiteral("name")).toString() == qs("グラフ"))
            descriptions << node.value(QStringLiteral("description")).toString();
    }
    // Comparing whole lists also checks the number: exactly one node named グラフ in the copy window,
    // with exactly this description.
    EXPECT_EQ(descriptions, QStringList{copied});
}

// The chart is drawn for one set of data, then another file is loaded without drawing again. The
// old description must go with the old chart, or a reader would hear classes of data no longer
// loaded.
TEST_F(AtspiTest, ABlankChartAreaTellsNothingAfterANewLoad) {
    loadAndBuild();
    QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
    settle();
    // The chart must be described before the load; otherwise the empty description at the end
    // would prove nothing.
    EXPECT_TRUE(descriptionOf(readFromTheBus(), kMainWindowName, QString(), qs("グラフ"))
                    .startsWith(qs("ヒストグラム、階級 ")));
    // Assigned, not appended: the next file dialog gets this file, whatever answers were left.
    scripted.fileAnswers = {writeFile(QStringLiteral("other.dat"), "1\n2\n3\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    EXPECT_EQ(descriptionOf(readFromTheBus(), kMainWindowName, QString(), qs("グラフ")), QString());
}

// Two walks with the Tab key: the first counts the steps into the grid, the second stops one
// short. Only then does a second process start listening, so that the last Tab is the one it
// hears.
TEST_F(AtspiTest, EnteringAGridByTabReadsItsCurrentCell) {
    loadAndBuild();
    platform::StringGrid *grid = app->mainWindow->dataGrid;
    app->mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->mainWindow));
    // To the control from which Tab enters the grid: so many Tabs from the load button less one.
    int tabs = 0;
    app->mainWindow->loadButton->setFocus(Qt::OtherFocusReason);
    // `tabs` counts the key presses including the one that enters the grid. The limit of 40 ends
    // the loop if the grid is never reached, and the assertion after it reports that.
    for (; tabs < 40 && !grid->hasFocus(); ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(grid->hasFocus());
    app->mainWindow->loadButton->setFocus(Qt::OtherFocusReason);
    // Sends `tabs` − 1 presses: if the grid was reached with the fifth, the focus stops after
    // four, on the control just before it.
    for (int i = 0; i + 1 < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    // If the focus were in the grid already, the last Tab would leave it instead of entering it.
    ASSERT_FALSE(grid->hasFocus());

    QProcess watcher;
    watcher.start(kPython, {QStringLiteral(KESTRILA_A11Y_DUMP), QStringLiteral("--app"),
                            QCoreApplication::applicationName(), QStringLiteral("--watch-focus"),
                            QStringLiteral("3")});
    // The watcher writes a line when it is listening. A Tab pressed earlier would go unheard.
    ASSERT_TRUE(waitUntil([&] { return watcher.canReadLine(); }, 30000))
        << watcher.readAllStandardError().toStdString();
    // Reading the line also takes it out of the output, so that what is left for the parser
    // further down is the JSON alone.
    ASSERT_EQ(watcher.readLine().trimmed(), QByteArray("ready"));
    QTest::qWait(300); // the bridge hears of the new listener
    // With a listener on the bus the bridge hands each key to the accessibility registry first: the Tab
    // arrives a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return grid->hasFocus(); }));
    // The output is read only after the process has ended, when the JSON is complete.
    ASSERT_TRUE(waitUntil([&] { return watcher.state() == QProcess::NotRunning; }, 30000));
    ASSERT_EQ(watcher.exitCode(), 0) << watcher.readAllStandardError().toStdString();
    const QJsonArray heard = QJsonDocument::fromJson(watcher.readAllStandardOutput())
                                 .object()
                                 .value(QStringLiteral("focus"))
                                 .toArray();
    // Checked before `last()`, which needs a list that is not empty.
    ASSERT_FALSE(heard.isEmpty());
    // More than one focus event may be heard on the way; what counts is where the reader ends up.
    const QJsonObject last = heard.last().toObject();
    // The focus has to be told for the cell, not for the grid as a whole: a reader would otherwise
    // say the name of the table and no value.
    EXPECT_EQ(last.value(QStringLiteral("role")).toString(), qs("table cell"))
        << QJsonDocument(heard).toJson().toStdString();
    EXPECT_EQ(last.value(QStringLiteral("parentName")).toString(), qs("データ"));
    EXPECT_EQ(last.value(QStringLiteral("name")).toString(), grid->Cells(grid->Col(), grid->Row()));
    // An empty cell would have an empty name, and the comparison above would then hold without
    // anything being read.
    EXPECT_FALSE(grid->Cells(grid->Col(), grid->Row()).isEmpty());
}

// Loads a table with several columns, which makes both windows offer a choice of column, and
// checks what names these combo boxes and the count of missing values.
TEST_F(AtspiTest, TheColumnChoicesOfATableAreReadByTheirNames) {
    scripted.fileAnswers.push_back(testData(qs("../../examples/class_survey.csv")));
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    settle();
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    settle();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    const QJsonObject tree = readFromTheBus();
    // On the bus a combo box's name is its current item and its label names it, as a screen reader reads
    // it: 「分析する列、コンボボックス、50m走（秒）（38）」.
    const auto labelsOfComboBoxes = [&tree](const QString &window) {
        // Gathers the labels of all combo boxes of one window in the order of the tree. A combo
        // box without a label adds nothing, so the lists below would come out too short.
        QStringList labels;
        for (const QJsonValue &v : tree.value(QStringLiteral("nodes")).toArray()) {
            const QJsonObject node = v.toObject();
            if (node.value(QStringLiteral("window")).toString() == window &&
                node.value(QStringLiteral("role")).toString() == qs("combo box"))
                for (const QJsonValue &label : node.value(QStringLiteral("labelledBy")).toArray())
                    labels << label.toString();
        }
        return labels;
    };
    // The main window has one choice; the comparison has a second one for the groups. The order of
    // the two labels is part of the check.
    EXPECT_EQ(labelsOfComboBoxes(kMainWindowName), QStringList{qs("分析する列")});
    EXPECT_EQ(labelsOfComboBoxes(qs("データの比較")),
              (QStringList{qs("分析する列"), qs("グループに分ける列")}));
    // The missing values beside the count, read as a text named by its label.
    const QList<QJsonObject> missing = nodes(tree, kMainWindowName, qs("text"), qs("欠測値の数"));
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing[0].value(QStringLiteral("text")).toString(), qs("0"));
}

} // namespace
