// `kestrila summary`, run as the built program, against the windows: the box plot window shows each file's
// column and the comparison window all of them, cell for cell.
#include "BatchRun.h"
#include "GridLines.h"
#include "WindowFixture.h"

#include "data/ComparisonWindow.h"
#include "data/QuartilesWindow.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QPushButton>
#include <QTest>
#include <sstream>

namespace {

// Feeds the same data files to the built program and to the windows and compares both results as
// lines of text. Each file first goes alone through the load button into the box plot window; then
// all of them go together into the comparison window. Whole lines are compared, so a change in how
// a number is written on one side fails here just as a changed number does.
class SummaryMatchesWindows : public WindowFixture {};

TEST_F(SummaryMatchesWindows, TheSameNumbersForTheSameFiles) {
    const QStringList files = {
        testData(QStringLiteral("../../examples/sprint50m.dat")),
        testData(QStringLiteral("../../examples/books.dat")),
        writeFile(QStringLiteral("tenths.dat"), "0.1\n0.2\n0.7\n0.3\n"),
        writeFile(QStringLiteral("exponents and negatives.dat"), "1.5e2\n-3.5\n1e-7\n2\n2\n"),
    };
    for (const QString &file : files) {
        const batchtest::Outcome run = batchtest::runProgram({QStringLiteral("summary"), file});
        ASSERT_EQ(run.status, 0) << run.err;
        // The answer is queued before the click, because the load button asks for its file while
        // the click is handled.
        scripted.fileAnswers.push_back(file);
        QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
        chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->quartilesAction);
        EXPECT_EQ(gridLines(app->quartilesWindow->summaryGrid), lines(run.out)) << file.toStdString();
    }

    const batchtest::Outcome all = batchtest::runProgram(QStringList{QStringLiteral("summary")} + files);
    ASSERT_EQ(all.status, 0) << all.err;
    chooseMenuItem(app->mainWindow->analysisMenu, app->mainWindow->comparisonAction);
    // One answer carries the whole list, in the order given to the program, so that the columns
    // can match.
    scripted.filesAnswers.push_back(files);
    QTest::mouseClick(app->comparisonWindow->addButton, Qt::LeftButton);
    EXPECT_EQ(gridLines(app->comparisonWindow->summaryGrid), lines(all.out));
    EXPECT_TRUE(scripted.boxes.empty());
}

} // namespace
