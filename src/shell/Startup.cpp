#include "shell/Startup.h"

#include "platform/Fonts.h"
#include "platform/Text.h"
#include "runtime/Messages.h"
#include "shell/Emblem.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void initApplication() {
    QApplication::setApplicationName(platform::qs(msg::AppTitle));
    // The dock finds the menu entry's icon and name by this (Wayland's app id; X11 matches the window's
    // class, the application name, with the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrila.Kestrila"));
    // No display name: Qt would append it to every window's caption.
    platform::initFonts();
    // Qt's own dialogs (file, print, message box buttons) speak Japanese like the rest of the program,
    // whatever the system's locale.
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QApplication::setWindowIcon(applicationIcon());
}
