#pragma once
// One interface for every dialog and message box, so tests can answer them from a script.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QPrinter;

namespace platform {

enum class BoxKind { Error, Warning, Information, Plain };

struct BoxRecord {
    BoxKind kind;
    QString caption;
    QString text;
};

// What a save dialog returned: the file, and which pair of the filter was chosen (0 for the first).
struct SaveChoice {
    QString path;
    int filterIndex = 0;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // `filter` in the form "dat|*.dat|すべてのファイル|*.*"; the dialog opens in `folder`. Empty optional
    // when cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &filter,
                                            const QString &folder) = 0;
    // The same for several existing files chosen at once; an empty list when cancelled.
    virtual QStringList openFiles(QWidget *parent, const QString &filter, const QString &folder) = 0;
    // `defaultSuffixes`: what a name typed without an extension gets, one per pair of `filter` (the suffix of
    // the pair chosen at the end), or one for all.
    virtual std::optional<SaveChoice> saveFile(QWidget *parent, const QString &filter,
                                               const QStringList &defaultSuffixes,
                                               const QString &proposedName, const QString &folder) = 0;
    // Shows the print dialog for `printer`; true when the user confirmed.
    virtual bool print(QWidget *parent, QPrinter &printer) = 0;
    // A modal box with one OK button.
    virtual void messageBox(BoxKind kind, const QString &caption, const QString &text) = 0;
};

Dialogs &dialogs();

// The file dialogs as the windows use them: they open in the folder of the last file chosen in either of
// them during this run, else in the home folder (never the process's working folder). A save dialog never
// opens where nothing can be saved: it goes to Pictures for images, Documents for data, else home. The open
// dialogs list the sample data sets among their places.
std::optional<QString> chooseFileToOpen(QWidget *parent, const QString &filter);
QStringList chooseFilesToOpen(QWidget *parent, const QString &filter);
std::optional<QString> chooseFileToSave(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                                        const QString &proposedName);
// The same, where the chosen pair of the filter decides what is written (a file type).
std::optional<SaveChoice> chooseFileToSaveAs(QWidget *parent, const QString &filter,
                                             const QStringList &defaultSuffixes, const QString &proposedName);
// The suffix a save dialog gives a name typed without one while pair `index` of the filter is chosen: that
// pair's own of `suffixes`, or the one given for all.
QString defaultSuffixFor(const QStringList &suffixes, int index);
// Forgets the last folder (tests, between windows' lifetimes).
void forgetDialogFolder();
// Replaces the dialogs (tests); nullptr puts the real ones back.
void setDialogs(Dialogs *d);

// "dat|*.dat|すべてのファイル|*.*" as Qt's name filters: "dat (*.dat)", "すべてのファイル (*)".
QStringList nameFilters(const QString &filter);

// The default error box: the application title as caption, "." appended when the message's last character
// sorts after ".".
void showError(const QString &message);
QString errorBoxText(const QString &message);
void showWarning(const QString &text);
void showInformation(const QString &text);
void showPlain(const QString &caption, const QString &text);

// While a BoxDeferral lives (a paint event is running), boxes are not shown at once: Qt may not open a modal
// box inside a paint event. They come up one at a time once the event loop is back. Boxes raised while an
// earlier box is open, or while boxes of another deferral are still waiting, are dropped: a repaint that
// arrives while its own box is open can never stack boxes without end.
class BoxDeferral {
  public:
    BoxDeferral();
    ~BoxDeferral();
    BoxDeferral(const BoxDeferral &) = delete;
    BoxDeferral &operator=(const BoxDeferral &) = delete;
};
// Number of boxes open right now (shown through showError, showWarning, ...).
int openBoxCount();

// True once when `window` becomes active again because one of our boxes, opened while it was the active
// window, has just closed: the window system handing activation back, not the user bringing the window up.
// A key or mouse button pressed, or five seconds, end that.
bool isReturnFromBox(const QWidget *window);
// Boxes waiting to be shown after a paint.
int pendingBoxCount();
// Forgets boxes still waiting (tests, between windows' lifetimes).
void discardPendingBoxes();

// Real dialogs.
class QtDialogs : public Dialogs {
  public:
    std::optional<QString> openFile(QWidget *parent, const QString &filter, const QString &folder) override;
    QStringList openFiles(QWidget *parent, const QString &filter, const QString &folder) override;
    std::optional<SaveChoice> saveFile(QWidget *parent, const QString &filter,
                                       const QStringList &defaultSuffixes, const QString &proposedName,
                                       const QString &folder) override;
    bool print(QWidget *parent, QPrinter &printer) override;
    void messageBox(BoxKind kind, const QString &caption, const QString &text) override;
};

} // namespace platform
