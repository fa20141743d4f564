// Makes the pictures of docs/ from a data file: the windows as a pupil meets them, driven with real mouse
// and key events, grabbed offscreen. The same build and data give the same bytes, so a change that must
// not change what users see can be checked by comparing the pictures of two builds.
//
//   kestrila_screenshots DATA_FILE OUTPUT_FOLDER
#include "chart/Unit5.h"
#include "data/Finput.h"
#include "guide/Unit1.h"
#include "guide/Unit4.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "shell/Kestrila.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace {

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
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestrila_screenshots DATA_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    InitApplication();
    platform::ScriptedDialogs scripted;
    platform::setDialogs(&scripted);
    CreateForms();
    Form2->show();
    QApplication::processEvents();

    // As given: the file name field shows it, and the pictures must not depend on where the tree lies.
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    bool ok = true;

    scripted.fileAnswers.push_back(data);
    click(Form2->Button1);
    ok = save(Form2, out, "loaded.png") && ok;

    typeInto(Form2->Edit4, QStringLiteral("145"));
    typeInto(Form2->Edit5, QStringLiteral("5"));
    click(Form2->CheckBox1);
    click(Form2->Button2);
    click(Form2->Button5);
    click(Form2->CheckBox2);
    click(Form2->Button3);
    ok = save(Form2, out, "main-window.png") && ok;

    click(Form2->Button7);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *copy = qobject_cast<TDhist *>(w); copy && copy != Dhist && copy->isVisible())
            ok = save(copy, out, "chart-copy.png") && ok;

    click(Form2->RadioGroup1->Item(1));
    click(Form2->Button3);
    ok = save(Form2, out, "main-window-polygon.png") && ok;

    // The printed table and chart, as a PDF for pdftoppm.
    scripted.printAnswers.push_back(true);
    scripted.onPrint = [&out](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(out).filePath(QStringLiteral("print-chart.pdf")));
    };
    click(Form2->RadioGroup1->Item(0));
    click(Form2->Button3);
    Form2->N12->trigger();
    QApplication::processEvents();

    Form2->N3->trigger();
    ok = save(Form5, out, "data-entry.png") && ok;
    Form5->hide();

    Form2->NGuide->trigger();
    click(Form1->RadioGroup1->Item(0));
    ok = save(Form1, out, "guide-menu.png") && ok;
    click(Form1->BitBtn1);
    ok = save(Form4, out, "guide-topic.png") && ok;

    for (const platform::BoxRecord &box : scripted.boxes)
        std::fprintf(stderr, "box: %s\n", box.text.toUtf8().constData());
    DestroyForms();
    platform::setDialogs(nullptr);
    return ok && scripted.boxes.empty() ? 0 : 1;
}
