/*
 * Answers the program's file, print and message dialogs without a user. Each file or print call
 * takes its answer from the front of a queue, so a test fills the queues before the action that
 * asks. openFile and saveFile share one queue, and their answers must stand in the order in which
 * the dialogs come up. File requests and message boxes are also recorded for the test to check
 * afterwards.
 */
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace platform {

std::optional<QString> ScriptedDialogs::openFile(QWidget *, const QString &filter, const QString &folder) {
    fileFilters.push_back(filter);
    folders.push_back(folder);
    return nextFileAnswer(QString());
}

QStringList ScriptedDialogs::openFiles(QWidget *, const QString &filter, const QString &folder) {
    fileFilters.push_back(filter);
    folders.push_back(folder);
    if (filesAnswers.empty())
        return {};
    QStringList answer = filesAnswers.front();
    filesAnswers.pop_front();
    return answer;
}

std::optional<SaveChoice> ScriptedDialogs::saveFile(QWidget *, const QString &filter,
                                                    const QStringList &defaultSuffixes,
                                                    const QString &proposedName, const QString &folder) {
    fileFilters.push_back(filter);
    folders.push_back(folder);
    proposedNames.push_back(proposedName);
    int index = 0;
    // The filter choice is used up even if the save is then cancelled.
    if (!filterAnswers.empty()) {
        index = filterAnswers.front();
        filterAnswers.pop_front();
    }
    const std::optional<QString> path = nextFileAnswer(defaultSuffixFor(defaultSuffixes, index));
    if (!path)
        return std::nullopt;
    return SaveChoice{*path, index};
}

std::optional<QString> ScriptedDialogs::nextFileAnswer(const QString &defaultSuffix) {
    // An empty queue and a queued nullopt both cancel, but only the second has an entry to remove.
    if (fileAnswers.empty() || !fileAnswers.front().has_value()) {
        if (!fileAnswers.empty())
            fileAnswers.pop_front();
        return std::nullopt;
    }
    // With the suffix "png", "chart" becomes "chart.png", while "chart.v2" stays as it is because
    // "v2" already counts as a suffix.
    QString path = *fileAnswers.front();
    fileAnswers.pop_front();
    // The real dialog adds the default extension to a name typed without one.
    if (!defaultSuffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defaultSuffix;
    return path;
}

bool ScriptedDialogs::print(QWidget *, QPrinter &printer) {
    if (printAnswers.empty())
        return false;
    bool ok = printAnswers.front();
    printAnswers.pop_front();
    if (ok && onPrint)
        onPrint(printer);
    return ok;
}

void ScriptedDialogs::messageBox(BoxKind kind, const QString &caption, const QString &text) {
    // A QPointer, because the window may be deleted before the timer below fires.
    QPointer<QWidget> before;
    std::unique_ptr<QWidget> box;
    if (takesActivation) {
        before = QApplication::activeWindow();
        box = std::make_unique<QWidget>();
        box->setWindowTitle(caption);
        box->show();
        box->activateWindow();
        QApplication::processEvents();
    }
    // Recorded before onBox runs, so the callback already finds this box in the list.
    boxes.push_back({kind, caption, text});
    if (onBox)
        onBox(boxes.back());
    if (box) {
        box->hide();
        // The window system activates the previous window once the box is gone, after the box's loop.
        QTimer::singleShot(0, [before] {
            if (before)
                before->activateWindow();
        });
    }
}

} // namespace platform
