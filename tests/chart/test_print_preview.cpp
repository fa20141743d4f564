// The print previews of the print menu: each shows the page its print command prints, and printing from the
// preview prints that page.
#include "EventLoop.h"
#include "WindowFixture.h"

#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::qs;

namespace {

struct PreviewCase {
    const char *name;
    QAction *MainWindow::*print;
    QAction *MainWindow::*preview;
    const char *caption;
    bool ruledOnShow; // the page drawn on the printer (not a picture of the window) shows its ruled lines
};

void PrintTo(const PreviewCase &c, std::ostream *os) {
    *os << c.name;
}

// Answers the next modal dialog of type T once it is open (its own event loop runs the timer).
template <typename T, typename F> void whenOpen(F answer) {
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

class PrintPreview : public WindowFixture, public ::testing::WithParamInterface<PreviewCase> {
  protected:
    // The page of a PDF file as pixels; without antialiasing a hairline is one solid pixel.
    QImage renderPdf(const QString &pdf, const QString &name) const {
        QProcess p;
        p.start(qs("pdftoppm"), {qs("-r"), qs("75"), qs("-png"), qs("-aaVector"), qs("no"), qs("-singlefile"),
                                 pdf, tempPath(name)});
        p.waitForFinished();
        return QImage(tempPath(name) + qs(".png"));
    }
};

TEST_P(PrintPreview, ShowsAndPrintsThePageOfItsPrintCommand) {
    const PreviewCase &c = GetParam();
    scripted.fileAnswers = {writeFile(qs("d.dat"), "3\n5\n5\n7\n10\n12\n")};
    QTest::mouseClick(app->mainWindow->loadButton, Qt::LeftButton);
    QTest::mouseClick(app->mainWindow->buildTableButton, Qt::LeftButton);
    QTest::mouseClick(app->mainWindow->drawChartButton, Qt::LeftButton);
    settle();

    // The print command's own page, printed to a PDF file through its print dialog.
    const QString printed = tempPath(qs("printed.pdf"));
    scripted.onPrint = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
    };
    scripted.printAnswers = {true};
    chooseMenuItem(app->mainWindow->printMenu, app->mainWindow->*c.print);
    ASSERT_TRUE(QFile::exists(printed));

    // The preview, and printing from it to another PDF file through Qt's print dialog.
    const QString fromPreview = tempPath(qs("preview.pdf"));
    QString title;
    int pages = -1;
    bool printDialogShown = false;
    QImage shown;
    whenOpen<QPrintPreviewDialog>([&](QPrintPreviewDialog *preview) {
        title = preview->windowTitle();
        if (auto *widget = preview->findChild<QPrintPreviewWidget *>()) {
            pages = widget->pageCount();
            preview->resize(700, 900);
            settle();
            widget->fitInView();
            settle();
            shown = widget->grab().toImage();
        }
        preview->printer()->setOutputFileName(fromPreview);
        whenOpen<QPrintDialog>([&](QPrintDialog *dialog) {
            printDialogShown = true;
            dialog->accept();
        });
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction *a : preview->findChildren<QAction *>())
            if (a->text() == print) {
                a->trigger();
                return;
            }
        preview->reject();
    });
    chooseMenuItem(app->mainWindow->printMenu, app->mainWindow->*c.preview);
    settle();
    EXPECT_EQ(title, qs(c.caption));
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(printDialogShown);
    ASSERT_TRUE(QFile::exists(fromPreview)) << "printing from the preview prints";
    EXPECT_TRUE(scripted.boxes.empty()) << boxTexts().join(qs("|")).toStdString();

    const QImage a = renderPdf(printed, qs("a"));
    const QImage b = renderPdf(fromPreview, qs("b"));
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b) << "the preview prints what the print command prints";
    // The page on show holds the chart: its bars' colour.
    bool bars = false;
    for (int y = 0; y < shown.height() && !bars; ++y)
        for (int x = 0; x < shown.width() && !bars; ++x)
            bars = shown.pixelColor(x, y) == QColor(166, 202, 240);
    EXPECT_TRUE(bars) << "the preview shows the chart";
    // The table's ruled lines, as the printout has them: a long dark run on some row of the page shown.
    int longest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0, run = 0; x < shown.width(); ++x) {
            run = qGray(shown.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    if (c.ruledOnShow) {
        EXPECT_GE(longest, 40) << "the preview shows the ruled lines";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PrintPreview,
    ::testing::Values(PreviewCase{"whole_window", &MainWindow::printWindowAction,
                                  &MainWindow::previewWindowAction, "フォーム全体の印刷プレビュー", false},
                      PreviewCase{"table_and_chart", &MainWindow::printChartAction,
                                  &MainWindow::previewChartAction, "ヒストグラムの印刷プレビュー", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
