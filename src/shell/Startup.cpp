#include "shell/Startup.h"

#include "chart/ChartCopyWindow.h"
#include "data/ComparisonWindow.h"
#include "data/DataEntryWindow.h"
#include "data/QuartilesWindow.h"
#include "guide/GuideTopicWindow.h"
#include "guide/GuideWindow.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "runtime/Messages.h"
#include "shell/Emblem.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "table/DetailedTableWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPixmap>
#include <QPointer>

void initApplication() {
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
    QApplication::setWindowIcon(applicationIcon());
}

void createWindows() {
    mainWindow = new MainWindow;
    guideWindow = new GuideWindow;
    guideTopicWindow = new GuideTopicWindow;
    dataEntryWindow = new DataEntryWindow;
    optionsWindow = new OptionsWindow;
    chartCopyWindow = new ChartCopyWindow;
    detailedTableWindow = new DetailedTableWindow;
    quartilesWindow = new QuartilesWindow;
    comparisonWindow = new ComparisonWindow;
}

void destroyWindows() {
    // The globals go first, so nothing reached during the teardown uses a window being deleted.
    mainWindow = nullptr;
    guideWindow = nullptr;
    guideTopicWindow = nullptr;
    dataEntryWindow = nullptr;
    optionsWindow = nullptr;
    chartCopyWindow = nullptr;
    detailedTableWindow = nullptr;
    quartilesWindow = nullptr;
    comparisonWindow = nullptr;
    // Chart copy windows have no owner; they go with the top-level windows.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    resetMainWindowState();
    resetOptionsSnapshot();
}
