#include "shell/Kestrila.h"

#include "chart/Unit5.h"
#include "data/Finput.h"
#include "guide/Unit1.h"
#include "guide/Unit4.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "runtime/Messages.h"
#include "shell/Emblem.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPixmap>
#include <QPointer>

void InitApplication() {
    QApplication::setApplicationName(platform::qs(msg::AppTitle));
    // No display name: Qt would append it to every window's caption.
    platform::initFonts();
    // Qt's own dialogs (file, print, message box buttons) speak Japanese like the rest of the program,
    // whatever the system's locale.
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(kestrilaEmblem())));
}

void CreateForms() {
    Form2 = new TForm2;
    Form1 = new TForm1;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Dhist = new TDhist;
    ConnectChartRepaints();
}

void DestroyForms() {
    // The globals go first, so nothing reached during the teardown uses a window being deleted.
    Form2 = nullptr;
    Form1 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Dhist = nullptr;
    // Chart copy windows have no owner; they go with the top-level windows.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    ResetUnit2Variables();
    ResetUnit6Variables();
}
