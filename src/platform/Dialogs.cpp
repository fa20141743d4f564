#include "platform/Dialogs.h"

#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <deque>

namespace platform {

namespace {
QtDialogs g_qtDialogs;
Dialogs *g_dialogs = nullptr;

int g_deferDepth = 0;
int g_deferralId = 0; // the outermost deferral running now
int g_queuedFrom = 0; // the deferral whose boxes wait in the queue
int g_openBoxes = 0;
bool g_flushScheduled = false;
std::deque<BoxRecord> g_queue;

// The window that was active when the last box opened, until it is active again after the box.
QPointer<QWidget> g_returnTo;
QElapsedTimer g_sinceBoxClosed;

// Forgets the window to return to as soon as the user presses a key or a mouse button: an activation after
// that is the user's. (A window manager may pass the activation through another window on the way back.)
class ReturnWatcher : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        if (!g_returnTo || g_openBoxes > 0)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            g_returnTo.clear();
            break;
        default:
            break;
        }
        return false;
    }
};

// Without a window manager nobody gives the activation back when a box or a file dialog closes, and Tab and
// the keys do nothing until a click: the window that had it takes it again. (A window manager that hands it
// back first leaves nothing to do.)
void handBackActivation(const QPointer<QWidget> &to) {
    QTimer::singleShot(0, [to] {
        if (to && to->isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget())
            to->activateWindow();
    });
}

void showNow(BoxKind kind, const QString &caption, const QString &text) {
    static ReturnWatcher *watcher = nullptr;
    if (!watcher && qApp) {
        watcher = new ReturnWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
    QPointer<QWidget> active = QApplication::activeWindow();
    // Known before the box opens: on a busy machine the window system may hand the activation back while the
    // box's own event loop is still ending.
    g_returnTo = active;
    {
        struct Open {
            Open() { ++g_openBoxes; }
            ~Open() { --g_openBoxes; }
        } open;
        dialogs().messageBox(kind, caption, text);
    }
    g_returnTo = active;
    g_sinceBoxClosed.start();
    handBackActivation(active);
}

void flushQueue() {
    // A box must not come up in the middle of a click: the release would land on the box, not the button.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(50, [] { flushQueue(); });
        return;
    }
    g_flushScheduled = false;
    while (!g_queue.empty()) {
        BoxRecord b = g_queue.front();
        g_queue.pop_front();
        // Keep the queue's owner while its boxes are shown, so repaints meanwhile add none.
        showNow(b.kind, b.caption, b.text);
    }
    g_queuedFrom = 0;
}

void deliver(BoxKind kind, const QString &caption, const QString &text) {
    if (g_deferDepth == 0) {
        showNow(kind, caption, text);
        return;
    }
    if (g_openBoxes > 0 || (g_queuedFrom != 0 && g_queuedFrom != g_deferralId))
        return;
    g_queuedFrom = g_deferralId;
    g_queue.push_back({kind, caption, text});
    if (!g_flushScheduled) {
        g_flushScheduled = true;
        QTimer::singleShot(0, [] { flushQueue(); });
    }
}
} // namespace

BoxDeferral::BoxDeferral() {
    if (g_deferDepth++ == 0) {
        static int nextId = 0;
        g_deferralId = ++nextId;
    }
}

BoxDeferral::~BoxDeferral() {
    --g_deferDepth;
}

int openBoxCount() {
    return g_openBoxes;
}

bool isReturnFromBox(const QWidget *window) {
    if (!g_returnTo || g_returnTo.data() != window)
        return false;
    g_returnTo.clear();
    if (g_openBoxes > 0)
        return true; // handed back as the box closes, before its loop has ended
    // The window system hands the activation back at once, even on a slow machine; much later, it is the
    // user's.
    return g_sinceBoxClosed.isValid() && g_sinceBoxClosed.elapsed() < 5000;
}
int pendingBoxCount() {
    return static_cast<int>(g_queue.size());
}
void discardPendingBoxes() {
    g_queue.clear();
    g_queuedFrom = 0;
}

Dialogs &dialogs() {
    return g_dialogs ? *g_dialogs : g_qtDialogs;
}

namespace {
QString g_lastFolder;

QString dialogFolder() {
    return g_lastFolder.isEmpty() ? QDir::homePath() : g_lastFolder;
}

std::optional<QString> remembered(std::optional<QString> chosen) {
    if (chosen)
        g_lastFolder = QFileInfo(*chosen).absolutePath();
    return chosen;
}

// Whether this process can create a file in `folder`: tried, because the permission bits and access() know
// nothing of read-only mounts, nor of root without the capabilities that override them.
bool canWriteIn(const QString &folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.kestrila-XXXXXX"));
    return probe.open();
}

// A save dialog opens where the last file was chosen, unless nothing can be saved there (the installed
// samples, say): then in the user's Pictures folder for images, Documents for anything else, else at home.
QString saveFolder(const QStringList &defaultSuffixes) {
    const QString last = dialogFolder();
    if (canWriteIn(last))
        return last;
    static const QStringList imageSuffixes = {QStringLiteral("png"), QStringLiteral("svg"),
                                              QStringLiteral("bmp"), QStringLiteral("jpg")};
    const bool image =
        !defaultSuffixes.isEmpty() && imageSuffixes.contains(defaultSuffixes.front().toLower());
    for (const QStandardPaths::StandardLocation location :
         {image ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation,
          QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (canWriteIn(folder))
            return folder;
    }
    return last;
}

#if !defined(KESTRILA_BUILD_FOLDER) || !defined(KESTRILA_SOURCE_FOLDER)
#error "KESTRILA_BUILD_FOLDER and KESTRILA_SOURCE_FOLDER must be defined by the build"
#endif

// The sample data sets: installed beside the program (share/kestrila/examples), or the source tree's
// examples/ while the program runs from its build folder. Empty when there are none.
QString samplesFolder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/kestrila/examples"));
    if (QFileInfo(installed).isDir())
        return installed;
    const QString build = QStringLiteral(KESTRILA_BUILD_FOLDER);
    const QString source = QStringLiteral(KESTRILA_SOURCE_FOLDER "/examples");
    if ((programFolder == build || programFolder.startsWith(build + QLatin1Char('/'))) &&
        QFileInfo(source).isDir())
        return source;
    return QString();
}

// The open dialogs list the samples among the places on their left, so a teacher finds them at once.
void offerSamples(QFileDialog &dlg) {
    const QString samples = samplesFolder();
    if (samples.isEmpty())
        return;
    QList<QUrl> places = dlg.sidebarUrls();
    const QUrl url = QUrl::fromLocalFile(samples);
    if (!places.contains(url)) {
        places.append(url);
        dlg.setSidebarUrls(places);
    }
}
} // namespace

QString defaultSuffixFor(const QStringList &suffixes, int index) {
    if (suffixes.isEmpty())
        return QString();
    return suffixes.size() == 1 ? suffixes.front() : suffixes.value(index);
}

std::optional<QString> chooseFileToOpen(QWidget *parent, const QString &filter) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    std::optional<QString> chosen = dialogs().openFile(parent, filter, dialogFolder());
    handBackActivation(active);
    return remembered(std::move(chosen));
}

QStringList chooseFilesToOpen(QWidget *parent, const QString &filter) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QStringList chosen = dialogs().openFiles(parent, filter, dialogFolder());
    handBackActivation(active);
    if (!chosen.isEmpty())
        remembered(chosen.front());
    return chosen;
}

std::optional<QString> chooseFileToSave(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                                        const QString &proposedName) {
    const std::optional<SaveChoice> chosen =
        chooseFileToSaveAs(parent, filter, {defaultSuffix}, proposedName);
    return chosen ? std::optional<QString>(chosen->path) : std::nullopt;
}

std::optional<SaveChoice> chooseFileToSaveAs(QWidget *parent, const QString &filter,
                                             const QStringList &defaultSuffixes,
                                             const QString &proposedName) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    std::optional<SaveChoice> chosen =
        dialogs().saveFile(parent, filter, defaultSuffixes, proposedName, saveFolder(defaultSuffixes));
    handBackActivation(active);
    if (!chosen)
        return chosen;
    remembered(chosen->path);
    // A name typed with the suffix of one of the file types is that type, whatever the type list still says:
    // "x.svg" holds SVG even while the list shows PNG.
    if (defaultSuffixes.size() > 1) {
        const QString typed = QFileInfo(chosen->path).suffix();
        for (int i = 0; i < defaultSuffixes.size(); ++i)
            if (typed.compare(defaultSuffixes[i], Qt::CaseInsensitive) == 0)
                chosen->filterIndex = i;
    }
    return chosen;
}

void forgetDialogFolder() {
    g_lastFolder.clear();
}
void setDialogs(Dialogs *d) {
    g_dialogs = d;
}

QStringList nameFilters(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return out;
}

QString errorBoxText(const QString &message) {
    return qs(rt::errorBoxText(ss(message)));
}

void showError(const QString &message) {
    deliver(BoxKind::Error, qs(msg::AppTitle), errorBoxText(message));
}
void showWarning(const QString &text) {
    deliver(BoxKind::Warning, qs(msg::WarningCaption), text);
}
void showInformation(const QString &text) {
    deliver(BoxKind::Information, qs(msg::InformationCaption), text);
}
void showPlain(const QString &caption, const QString &text) {
    deliver(BoxKind::Plain, caption, text);
}

std::optional<QString> QtDialogs::openFile(QWidget *parent, const QString &filter, const QString &folder) {
    QFileDialog dlg(parent, QString(), folder);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setNameFilters(nameFilters(filter));
    offerSamples(dlg);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

QStringList QtDialogs::openFiles(QWidget *parent, const QString &filter, const QString &folder) {
    QFileDialog dlg(parent, QString(), folder);
    dlg.setFileMode(QFileDialog::ExistingFiles);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setNameFilters(nameFilters(filter));
    offerSamples(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

std::optional<SaveChoice> QtDialogs::saveFile(QWidget *parent, const QString &filter,
                                              const QStringList &defaultSuffixes, const QString &proposedName,
                                              const QString &folder) {
    QFileDialog dlg(parent, QString(), folder);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = nameFilters(filter);
    dlg.setNameFilters(filters);
    dlg.setDefaultSuffix(defaultSuffixFor(defaultSuffixes, 0));
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&](const QString &chosen) {
        dlg.setDefaultSuffix(defaultSuffixFor(defaultSuffixes, static_cast<int>(filters.indexOf(chosen))));
    });
    // Replacing an existing file asks no question.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!proposedName.isEmpty())
        dlg.selectFile(proposedName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{dlg.selectedFiles().first(),
                      std::max(0, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())))};
}

bool QtDialogs::print(QWidget *parent, QPrinter &printer) {
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

void QtDialogs::messageBox(BoxKind kind, const QString &caption, const QString &text) {
    QMessageBox box;
    box.setWindowTitle(caption);
    box.setText(text);
    switch (kind) {
    case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case BoxKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case BoxKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case BoxKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(qs(msg::ButtonOK));
    box.exec();
}

} // namespace platform
