// Printing to a PDF file through the print dialog: the whole window, and the table beside the last chart.
#include "WindowFixture.h"

#include "chart/core/PrintedChart.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using platform::qs;

namespace {

TEST(PrintedChartRect, TheWorkedExample) {
    const plot::ChartRect r = chart::PrintedChartRect(4800, 900, 289, 225, 150);
    EXPECT_EQ(r.left, 1290);
    EXPECT_EQ(r.width, 2340);
    EXPECT_EQ(r.height, 1821);
    EXPECT_EQ(r.top, 150);
}

class PrintTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        pdf = tempPath(QStringLiteral("page.pdf"));
        scripted.onPrint = [this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // Device pixels from the page's corner, so a rendered page maps back to them.
            printer.setFullPage(true);
            resolution = printer.resolution();
            pageWidth = printer.width();
        };
    }
    void fillTable() {
        auto *g = app->mainWindow->tableGrid;
        const char *cells[5][2] = {
            {"以上　未満", "度数"}, {"0～5", "1"}, {"5～10", "3"}, {"10～15", "2"}, {"合計", "6"}};
        g->SetRowCount(5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                g->SetCell(c, r, qs(cells[r][c]));
    }
    QString pdfText() const {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished();
        // The PDF's font maps the full-width tilde's glyph back to the wave dash.
        return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0x301C), QChar(0xFF5E));
    }
    // The page rendered at `dpi`, with the pixel at device coordinates (x, y) of the printer.
    // Without antialiasing, a hairline is a solid line of one pixel.
    // `asViewed`: smoothed as a PDF viewer shows the page, where a line much thinner than a pixel fades out.
    QImage renderPage(int dpi, bool asViewed = false) const {
        const QString prefix = tempPath(QStringLiteral("page"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                 QStringLiteral("-aaVector"), asViewed ? QStringLiteral("yes") : QStringLiteral("no"),
                 QStringLiteral("-singlefile"), pdf, prefix});
        p.waitForFinished();
        return QImage(prefix + QStringLiteral(".png"));
    }
    QString pdf;
    int resolution = 0;
    int pageWidth = 0;
};

TEST_F(PrintTest, ACancelledDialogBeginsNoDocument) {
    app->mainWindow->printChartAction->trigger();
    app->mainWindow->printWindowAction->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(PrintTest, TheChartPrintBeforeAnyChartHoldsTheTableAndTheTitle) {
    fillTable();
    scripted.printAnswers = {true};
    app->mainWindow->printChartAction->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText();
    for (const char *t : {"度数分布表", "以上", "未満", "度数", "0～5", "10～15", "合計", "ヒストグラム"})
        EXPECT_TRUE(text.contains(qs(t))) << t << "\n" << text.toStdString();
    EXPECT_TRUE(scripted.boxes.empty());
}

TEST_F(PrintTest, TheTitleFollowsTheChartKindAtPrintTime) {
    fillTable();
    app->mainWindow->chartKindGroup->SetItemIndex(1);
    scripted.printAnswers = {true};
    app->mainWindow->printChartAction->trigger();
    EXPECT_TRUE(pdfText().contains(qs("度数多角形")));
}

TEST_F(PrintTest, TheWholeWindowPrintsOnePage) {
    scripted.printAnswers = {true};
    app->mainWindow->printWindowAction->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardOutput()).contains(QRegularExpression(qs("Pages:\\s+1\\b"))));
}

// One pixel of the window is one printer dot (about 22 mm of an A4 page for the whole window); 用紙に合わせる
// fills the page's width between the margins of a tenth of it.
TEST_F(PrintTest, FitToPageScalesTheWholeWindowToThePagesWidth) {
    for (const bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "fitted" : "as is");
        if (app->mainWindow->fitToPageAction->isChecked() != fit)
            chooseMenuItem(app->mainWindow->printMenu, app->mainWindow->fitToPageAction);
        ASSERT_EQ(app->mainWindow->fitToPageAction->isChecked(), fit);
        scripted.printAnswers = {true};
        chooseMenuItem(app->mainWindow->printMenu, app->mainWindow->printWindowAction);
        ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
        const QImage page = renderPage(100);
        ASSERT_FALSE(page.isNull());
        int left = page.width(), right = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != QColor(Qt::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const double width = page.width();
        EXPECT_NEAR(left, width * 0.1, 2);
        if (fit) {
            EXPECT_NEAR(right + 1, width * 0.9, 2);
        } else {
            const double windowWidth = app->mainWindow->clientArea->width() * 100.0 / resolution;
            EXPECT_NEAR(right + 1 - left, windowWidth, 2);
        }
    }
}

TEST_F(PrintTest, TheLastChartIsPrintedAtTheComputedRectangle) {
    // One class: a single bar over the right half of the plot.
    scripted.fileAnswers = {writeFile(QStringLiteral("one.dat"), "1\n1\n2\n")};
    app->mainWindow->loadButton->click();
    app->mainWindow->classStartEdit->setText(qs("0"));
    app->mainWindow->drawChartButton->click();
    ASSERT_EQ(app->workspace.lastChartParams.classCount, 1);
    scripted.printAnswers = {true};
    app->mainWindow->printChartAction->trigger();
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    ASSERT_GT(resolution, 0);

    // The rectangle follows from the page width and the table's right edge R.
    EXPECT_EQ(app->workspace.printedChartRect.height,
              static_cast<int>(225.0 * app->workspace.printedChartRect.width / 289));
    // Left = trunc((PW - R) * 0.1) + R and Width = trunc((PW - R) * 0.6): some R satisfies both.
    bool found = false;
    for (int r = 0; r < pageWidth && !found; ++r)
        found = static_cast<int>((pageWidth - r) * 0.1) + r == app->workspace.printedChartRect.left &&
                static_cast<int>((pageWidth - r) * 0.6) == app->workspace.printedChartRect.width;
    EXPECT_TRUE(found);
    EXPECT_GT(app->workspace.printedChartRect.top, 30);

    const int dpi = 100;
    const QImage page = renderPage(dpi);
    ASSERT_FALSE(page.isNull());
    auto at = [&](double fx, double fy) {
        const double x = app->workspace.printedChartRect.left + fx * app->workspace.printedChartRect.width;
        const double y = app->workspace.printedChartRect.top + fy * app->workspace.printedChartRect.height;
        return page.pixelColor(static_cast<int>(x * dpi / resolution),
                               static_cast<int>(y * dpi / resolution));
    };
    EXPECT_EQ(at(0.6, 0.8), QColor(166, 202, 240)) << "inside the bar";
    EXPECT_EQ(at(0.3, 0.5), QColor(Qt::white)) << "the plot's background";
}

TEST_F(PrintTest, TheWholeWindowRunsTheChartCommandAgainWhileItIsPainted) {
    scripted.fileAnswers = {writeFile(QStringLiteral("d.dat"), "1\n6\n11\n")};
    app->mainWindow->loadButton->click();
    app->mainWindow->drawChartButton->click();
    EXPECT_EQ(app->workspace.lastChartParams.classWidth, 5);
    app->mainWindow->classWidthEdit->setText(qs("2"));
    app->mainWindow->classStartEdit->setText(qs("5"));
    scripted.printAnswers = {true};
    app->mainWindow->printWindowAction->trigger();
    EXPECT_EQ(app->workspace.lastChartParams.classWidth, 2)
        << "the chart was drawn again from the inputs as they stand";
    EXPECT_TRUE(scripted.boxes.empty()) << "the range warning waits until the document has ended";
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("度数分布表の範囲よりも小さなデータがあります"));
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintTest, TheTableKeepsItsLinesAfterAChartWithMarkers) {
    scripted.fileAnswers = {writeFile(QStringLiteral("d.dat"), "1\n2\n2\n7\n")};
    app->mainWindow->loadButton->click();
    app->mainWindow->markersCheck->setChecked(true);
    app->mainWindow->drawChartButton->click();
    // The first print ends with the markers, which leave the "none" pen on the printer's canvas.
    for (int print = 0; print < 2; ++print) {
        scripted.printAnswers = {true};
        app->mainWindow->printChartAction->trigger();
    }
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    const int dpi = 100;
    const QImage page = renderPage(dpi);
    ASSERT_FALSE(page.isNull());
    // A ruled line is a long dark run; no glyph of the table is 10 mm wide.
    const int left = 30 * dpi / resolution;
    const int right = app->workspace.printedChartRect.left * dpi / resolution;
    int ruledRows = 0;
    for (int y = 0; y < page.height() / 3; ++y) {
        int run = 0, longest = 0;
        for (int x = left; x < right; ++x) {
            run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        ruledRows += longest >= 40 ? 1 : 0;
    }
    EXPECT_GE(ruledRows, 3) << "the table of the second print is ruled";
}

// The mean's red dotted line, one printer dot wide, faded out of a page viewed at 100 dpi; a quarter of a
// millimetre shows. (Below the labels: only the line is red there.)
TEST_F(PrintTest, TheMarkerLinesShowOnAPageViewedOnAScreen) {
    scripted.fileAnswers = {writeFile(QStringLiteral("d.dat"), "1\n2\n2\n7\n9\n14\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    QTest::mouseClick(app->mainWindow->markersCheck, Qt::LeftButton);
    ASSERT_TRUE(app->mainWindow->markersCheck->isChecked());
    QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
    scripted.printAnswers = {true};
    chooseMenuItem(app->mainWindow->printMenu, app->mainWindow->printChartAction);
    ASSERT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();
    const int dpi = 100;
    const QImage page = renderPage(dpi, true);
    ASSERT_FALSE(page.isNull());
    const plot::ChartRect &rect = app->workspace.printedChartRect;
    int red = 0;
    for (int y = (rect.top + rect.height / 3) * dpi / resolution;
         y < (rect.top + rect.height) * dpi / resolution; ++y)
        for (int x = rect.left * dpi / resolution; x < (rect.left + rect.width) * dpi / resolution; ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_GT(red, 20);
}

TEST_F(PrintTest, AFailureWhileDrawingStillEndsTheDocumentThenShowsTheError) {
    fillTable();
    app->workspace.lastChartParams.classCount = 2;
    app->workspace.lastChartParams.classWidth = 5;
    app->workspace.lastChartParams.yStep = 0;
    app->workspace.lastFrequencies = {0, 1, 2};
    scripted.printAnswers = {true};
    app->mainWindow->printChartAction->trigger();
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, qs("0 による浮動小数点数除算."));
    EXPECT_TRUE(pdfText().contains(qs("度数分布表"))) << "what was drawn before the failure is printed";
}

} // namespace
