// Makes the pictures of docs/ from a data file: the windows as a pupil meets them, driven with real mouse
// and key events, grabbed offscreen. The same build and data give the same bytes, so a change that must
// not change what users see can be checked by comparing the pictures of two builds.
//
//   kestrila_screenshots DATA_FILE OUTPUT_FOLDER [COMPARED_FILE...]
#include "ScriptedDialogs.h"
#include "chart/ChartCopyWindow.h"
#include "data/ComparisonWindow.h"
#include "data/DataEntryWindow.h"
#include "data/DeviationWindow.h"
#include "data/DotPlotWindow.h"
#include "data/QuartilesWindow.h"
#include "data/ScatterWindow.h"
#include "guide/GuideTopicWindow.h"
#include "guide/GuideWindow.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/Startup.h"
#include "table/DetailedTableWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace {

Application *windows = nullptr;

bool save(QWidget *w, const QString &folder, const char *name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromUtf8(name));
    if (!w->grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

void click(QWidget *w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// A radio item takes a click on its circle or its text, not on the empty rest of its row.
void choose(QRadioButton *item) {
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QApplication::processEvents();
}

// Replaces a field's text by typing, as a user selecting all and typing over it.
void typeInto(QLineEdit *edit, const QString &text) {
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kestrila_screenshots DATA_FILE OUTPUT_FOLDER [COMPARED_FILE...]\n");
        return 2;
    }
    // Offscreen, on a screen of 1920 x 1080 (the platform's own is 800 x 600, where the comparison window
    // would shrink to fit).
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" KESTRILA_SCREENSHOT_SCREEN, 1);
    QApplication app(argc, argv);
    initApplication();
    platform::ScriptedDialogs scripted;
    platform::setDialogs(&scripted);
    windows = new Application;
    windows->mainWindow->show();
    QApplication::processEvents();

    // As given: the file name field shows it, and the pictures must not depend on where the tree lies.
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    bool ok = true;

    scripted.fileAnswers.push_back(data);
    click(windows->mainWindow->loadButton);
    ok = save(windows->mainWindow, out, "loaded.png") && ok;

    typeInto(windows->mainWindow->classStartEdit, QStringLiteral("145"));
    typeInto(windows->mainWindow->classWidthEdit, QStringLiteral("5"));
    click(windows->mainWindow->relativeCheck);
    click(windows->mainWindow->buildTableButton);
    click(windows->mainWindow->statisticsButton);
    click(windows->mainWindow->markersCheck);
    click(windows->mainWindow->drawChartButton);
    ok = save(windows->mainWindow, out, "main-window.png") && ok;

    click(windows->mainWindow->chartCopyButton);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *copy = qobject_cast<ChartCopyWindow *>(w);
            copy && copy != windows->chartCopyWindow && copy->isVisible())
            ok = save(copy, out, "chart-copy.png") && ok;

    choose(windows->mainWindow->chartKindGroup->Item(1));
    click(windows->mainWindow->drawChartButton);
    ok = save(windows->mainWindow, out, "main-window-polygon.png") && ok;

    // The printed table and chart, as a PDF for pdftoppm.
    scripted.printAnswers.push_back(true);
    scripted.onPrint = [&out](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(out).filePath(QStringLiteral("print-chart.pdf")));
    };
    choose(windows->mainWindow->chartKindGroup->Item(0));
    click(windows->mainWindow->drawChartButton);
    windows->mainWindow->printChartAction->trigger();
    QApplication::processEvents();

    windows->mainWindow->dataEntryAction->trigger();
    ok = save(windows->dataEntryWindow, out, "data-entry.png") && ok;
    windows->dataEntryWindow->hide();

    windows->mainWindow->guideAction->trigger();
    choose(windows->guideWindow->topicGroup->Item(0));
    ok = save(windows->guideWindow, out, "guide-menu.png") && ok;
    click(windows->guideWindow->runButton);
    ok = save(windows->guideTopicWindow, out, "guide-topic.png") && ok;

    // The analysis menu's windows on the same data and classes.
    windows->mainWindow->detailedTableAction->trigger();
    ok = save(windows->detailedTableWindow, out, "detailed-table.png") && ok;
    choose(windows->detailedTableWindow->chartKindGroup->Item(1));
    ok = save(windows->detailedTableWindow, out, "detailed-table-cumulative.png") && ok;
    windows->detailedTableWindow->hide();

    windows->mainWindow->quartilesAction->trigger();
    click(windows->quartilesWindow->outliersCheck);
    ok = save(windows->quartilesWindow, out, "quartiles.png") && ok;
    windows->quartilesWindow->hide();

    if (argc > 3) {
        QStringList compared{data};
        for (int i = 3; i < argc; ++i)
            compared << QString::fromLocal8Bit(argv[i]);
        scripted.filesAnswers.push_back(compared);
        windows->mainWindow->comparisonAction->trigger();
        click(windows->comparisonWindow->addButton);
        ok = save(windows->comparisonWindow, out, "comparison.png") && ok;
        windows->comparisonWindow->hide();
    }

    // The dot plot of the heights in their unit, and their working table of deviations.
    windows->mainWindow->optionsAction->trigger();
    typeInto(windows->optionsWindow->xUnitEdit, QStringLiteral("cm"));
    click(windows->optionsWindow->okButton);
    windows->mainWindow->dotPlotAction->trigger();
    ok = save(windows->dotPlotWindow, out, "dotplot.png") && ok;
    windows->dotPlotWindow->hide();
    windows->mainWindow->deviationAction->trigger();
    ok = save(windows->deviationWindow, out, "deviation.png") && ok;
    windows->deviationWindow->hide();

    // The scatter plot of the pairs kept beside the heights, when there are any.
    const QString pairs = QFileInfo(data).dir().filePath(QStringLiteral("heights_handspan.csv"));
    if (QFileInfo::exists(pairs)) {
        windows->mainWindow->scatterAction->trigger();
        scripted.fileAnswers.push_back(pairs);
        click(windows->scatterWindow->openFileButton);
        ok = save(windows->scatterWindow, out, "scatter.png") && ok;
        windows->scatterWindow->hide();
    }

    for (const platform::BoxRecord &box : scripted.boxes)
        std::fprintf(stderr, "box: %s\n", box.text.toUtf8().constData());
    delete windows;
    platform::setDialogs(nullptr);
    return ok && scripted.boxes.empty() ? 0 : 1;
}
